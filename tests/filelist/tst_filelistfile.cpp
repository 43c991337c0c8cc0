/*
 * Checks how the file list is kept between runs: a .lst file of paths, a journal of files
 * converted since the list was saved, an .origins file of folders, and an older [Files] section in
 * the INI file. In FileListFile, save writes the whole list, fileConverted adds to the journal,
 * and savedPaths puts the stored parts together again. The tests read and write these files
 * directly as bytes, so line endings are part of what is checked.
 */
#include "apperror.h"
#include "filelistfile.h"
#include "files.h"
#include "inifile.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readAll;
using TestSupport::writeAll;

class TestFileListFile : public QObject
{
    Q_OBJECT

private slots:
    void listFileName_keepsLetterCase();
    void save_writesCrLfLinesAndErasesOldSection();
    void unchangedList_isNotWrittenAgain();
    void savedPaths_oldSectionFirstThenListFile();
    void failedSave_raisesAndKeepsOldSection();
    void originFolders_besideTheListOnlyWhileAnyRowHasOne();
    void journal_takesConvertedFilesOffTheList_data();
    void journal_takesConvertedFilesOffTheList();
    void journal_foldedIntoTheListAndGoneBySave();
};

void TestFileListFile::journal_takesConvertedFilesOffTheList_data()
{
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("none") << QByteArray() << QStringList{"/a/x.wav", "/a/y.wav", "/b/x.wav"};
    QTest::newRow("one") << QByteArray("/a/y.wav\r\n") << QStringList{"/a/x.wav", "/b/x.wav"};
    QTest::newRow("letter case counts") << QByteArray("/A/x.wav\r\n")
                                        << QStringList{"/a/x.wav", "/a/y.wav", "/b/x.wav"};
    // A crash in the middle of a line leaves a path cut short, which names another file or none.
    QTest::newRow("last line cut short") << QByteArray("/a/y.wav\r\n/b/x.wav") << QStringList{"/a/x.wav", "/b/x.wav"};
    QTest::newRow("only a line cut short") << QByteArray("/a/x.wa") << QStringList{"/a/x.wav", "/a/y.wav", "/b/x.wav"};
    // The journal need not follow the order of the list; with every path taken off, the result is
    // an empty list.
    QTest::newRow("every file") << QByteArray("/b/x.wav\r\n/a/x.wav\r\n/a/y.wav\r\n") << QStringList{};
}

void TestFileListFile::journal_takesConvertedFilesOffTheList()
{
    QFETCH(QByteArray, journal);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    list.save({"/a/x.wav", "/a/y.wav", "/b/x.wav"});
    // The empty row stands for no journal file at all, not for an empty one.
    if (!journal.isEmpty())
        QVERIFY(writeAll(list.journalFileName(), journal));
    QCOMPARE(list.savedPaths(), listed);
    // The list file itself keeps its lines for a build that knows no journal.
    QCOMPARE(readAll(list.fileName()), QByteArray("/a/x.wav\r\n/a/y.wav\r\n/b/x.wav\r\n"));
}

void TestFileListFile::journal_foldedIntoTheListAndGoneBySave()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    list.save({"/a/x.wav", "/a/y.wav", "/a/z.wav"});
    list.fileConverted("/a/x.wav");
    list.fileConverted("/a/z.wav");
    QCOMPARE(readAll(list.journalFileName()), QByteArray("/a/x.wav\r\n/a/z.wav\r\n"));
    QCOMPARE(list.savedPaths(), QStringList{"/a/y.wav"});
    // Folding carries the journal's effect into the list file, leaving y.wav alone there, and
    // removes the journal. What savedPaths gives is the same before and after.
    list.foldJournal();
    QCOMPARE(readAll(list.fileName()), QByteArray("/a/y.wav\r\n"));
    QVERIFY(!QFileInfo::exists(list.journalFileName()));
    list.foldJournal(); // nothing to fold: the list stays
    QCOMPARE(readAll(list.fileName()), QByteArray("/a/y.wav\r\n"));

    // A whole list saved stands for itself, also when it holds what it held before the journal began.
    list.fileConverted("/a/y.wav");
    // The list file already holds just y.wav, yet the journal must still go: left in place, it
    // would take y.wav off again and savedPaths would be empty.
    list.save({"/a/y.wav"});
    QVERIFY(!QFileInfo::exists(list.journalFileName()));
    QCOMPARE(list.savedPaths(), QStringList{"/a/y.wav"});
}

void TestFileListFile::listFileName_keepsLetterCase()
{
    QCOMPARE(FileListFile::listFileName("/home/Ann/Apps/Tolvane"), QString("/home/Ann/Apps/Tolvane.lst"));
}

void TestFileListFile::save_writesCrLfLinesAndErasesOldSection()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    writeAll(ini.fileName(), "[General]\nDelete=0\n[Files]\n1=/a/x.wav\n");
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);

    list.save({"/A/x.wav", "/D/b.wav"});
    QCOMPARE(readAll(list.fileName()), QByteArray("/A/x.wav\r\n/D/b.wav\r\n"));
    // Once the paths are in the list file the [Files] section must go, because savedPaths reads
    // both and would bring the old entries back. Other sections stay.
    QCOMPARE(readAll(ini.fileName()), QByteArray("[General]\nDelete=0\n"));
    list.save({});
    QCOMPARE(readAll(list.fileName()), QByteArray());
}

void TestFileListFile::unchangedList_isNotWrittenAgain()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    list.save({"/a/x.wav"});
    // A mark of the same size that only a new write would replace.
    QVERIFY(writeAll(list.fileName(), "/a/X.WAV\r\n"));
    // Equal to the list last saved, so nothing is written and the mark survives; a changed path in
    // the file does not cause a new write.
    list.save({"/a/x.wav"});
    QCOMPARE(readAll(list.fileName()), QByteArray("/a/X.WAV\r\n"));
    list.save({"/a/y.wav"});
    QCOMPARE(readAll(list.fileName()), QByteArray("/a/y.wav\r\n"));
    QVERIFY(QFile::remove(list.fileName()));
    list.save({"/a/y.wav"}); // gone meanwhile: written again
    QCOMPARE(readAll(list.fileName()), QByteArray("/a/y.wav\r\n"));
}

void TestFileListFile::savedPaths_oldSectionFirstThenListFile()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    // Keys by number: the third key is "5", so key 3 is missing and gives an empty line.
    writeAll(ini.fileName(), "[Files]\n2=/A/y.wav\n1=/A/x.wav\n5=/A/w.wav\n");
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    // The three lines end in CR LF, LF and a lone CR, and each of these is taken as a line end.
    writeAll(list.fileName(), "/A/y.wav\r\n/A/z.wav\n/A/v.wav\r");
    // Three keys mean that numbers 1 to 3 are read: x.wav, y.wav and an empty line come first, and
    // w.wav under 5 is not reached. y.wav appears twice, as duplicates between section and file
    // are kept.
    QCOMPARE(list.savedPaths(), (QStringList{"/A/x.wav", "/A/y.wav", "", "/A/y.wav", "/A/z.wav", "/A/v.wav"}));
}

void TestFileListFile::failedSave_raisesAndKeepsOldSection()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    writeAll(ini.fileName(), "[Files]\n1=/a/x.wav\n");
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    // A folder standing where the list file belongs makes creating the file fail.
    QVERIFY(QDir().mkpath(list.fileName()));
    try {
        list.save({"/a/x.wav"});
        QFAIL("the save did not raise");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), "Cannot create file " + list.fileName());
    }
    // The section may be erased only after the list file is written; erased earlier, a failed save
    // would lose the stored list.
    QVERIFY(ini.sectionExists("Files"));
}

void TestFileListFile::originFolders_besideTheListOnlyWhileAnyRowHasOne()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    QCOMPARE(list.originsFileName(), dir.filePath("Tolvane.origins"));
    // Origins are given by path. single.wav has none and gone.wav is not in the list, so the
    // origins file gets one pair of lines: the path, then its folder.
    list.save({"/m/Album/01.wav", "/x/single.wav"}, {{"/m/Album/01.wav", "/m/"}, {"/gone.wav", "/"}});
    QCOMPARE(readAll(list.fileName()), QByteArray("/m/Album/01.wav\r\n/x/single.wav\r\n"));
    QCOMPARE(readAll(list.originsFileName()), QByteArray("/m/Album/01.wav\r\n/m/\r\n"));
    QCOMPARE(list.savedOriginFolders(), (QHash<QString, QString>{{"/m/Album/01.wav", "/m/"}}));
    // Edited by hand: a folder that is not above its path is no origin, and a last line without its pair goes.
    writeAll(list.originsFileName(), "/m/Album/01.wav\r\n/elsewhere/\r\n/x/single.wav\r\n/x/\r\n/odd.wav\r\n");
    // The five lines are read in twos: /elsewhere/ is not above 01.wav, /x/ is above single.wav,
    // and odd.wav has no second line.
    QCOMPARE(list.savedOriginFolders(), (QHash<QString, QString>{{"/x/single.wav", "/x/"}}));
    list.save({"/x/single.wav"});
    QVERIFY(!QFile::exists(list.originsFileName()));
}

QTEST_GUILESS_MAIN(TestFileListFile)
#include "tst_filelistfile.moc"
