#include "apperror.h"
#include "filelistfile.h"
#include "files.h"
#include "inifile.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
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
};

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
    writeAll(list.fileName(), "/A/y.wav\r\n/A/z.wav\n/A/v.wav\r");
    QCOMPARE(list.savedPaths(), (QStringList{"/A/x.wav", "/A/y.wav", "", "/A/y.wav", "/A/z.wav", "/A/v.wav"}));
}

void TestFileListFile::failedSave_raisesAndKeepsOldSection()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    writeAll(ini.fileName(), "[Files]\n1=/a/x.wav\n");
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    QVERIFY(QDir().mkpath(list.fileName()));
    try {
        list.save({"/a/x.wav"});
        QFAIL("the save did not raise");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), "Cannot create file " + list.fileName());
    }
    QVERIFY(ini.sectionExists("Files"));
}

void TestFileListFile::originFolders_besideTheListOnlyWhileAnyRowHasOne()
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("tolvane.ini"));
    FileListFile list(UserFolders(dir.filePath("Tolvane")), ini);
    QCOMPARE(list.originsFileName(), dir.filePath("Tolvane.origins"));
    list.save({"/m/Album/01.wav", "/x/single.wav"}, {{"/m/Album/01.wav", "/m/"}, {"/gone.wav", "/"}});
    QCOMPARE(readAll(list.fileName()), QByteArray("/m/Album/01.wav\r\n/x/single.wav\r\n"));
    QCOMPARE(readAll(list.originsFileName()), QByteArray("/m/Album/01.wav\r\n/m/\r\n"));
    QCOMPARE(list.savedOriginFolders(), (QHash<QString, QString>{{"/m/Album/01.wav", "/m/"}}));
    // Edited by hand: a folder that is not above its path is no origin, and a last line without its pair goes.
    writeAll(list.originsFileName(), "/m/Album/01.wav\r\n/elsewhere/\r\n/x/single.wav\r\n/x/\r\n/odd.wav\r\n");
    QCOMPARE(list.savedOriginFolders(), (QHash<QString, QString>{{"/x/single.wav", "/x/"}}));
    list.save({"/x/single.wav"});
    QVERIFY(!QFile::exists(list.originsFileName()));
}

QTEST_GUILESS_MAIN(TestFileListFile)
#include "tst_filelistfile.moc"
