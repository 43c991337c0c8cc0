/*
 * Checks what SettingsFile reads from and writes to the ini file beside the executable, for the
 * encoder (tolvane) and the decoder (mirrosk). Most tests take one path: write a file, set
 * defaults, load over them, save, then compare the file or load it again through a new Start. Two
 * kinds of key are told apart: those that a save writes in any case, and Jobs, VBR, VBRQuality and
 * KeepFolders, which enter a file only once their value has been changed and are kept up to date
 * from then on.
 */
#include "apperror.h"
#include "files.h"
#include "programdescription.h"
#include "settingsfile.h"
#include "tglobalvars.h"
#include "tmp3settings.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

/** One program start: defaults, then the settings file. */
struct Start
{
    TGlobalVars globals;
    TMP3Settings mp3;
    // What LoadSettings returned: false when there was no settings file. Such a start leaves a
    // file with the defaults behind, so the next one finds it.
    bool existed = false;

    Start(const ProgramDescription &program, const QString &executable)
    {
        // The SettingsFile lives only as long as this constructor, so two Starts share nothing but
        // the file on disk.
        SettingsFile settings(program, UserFolders(executable));
        // Defaults come before the load, which may find keys missing or unreadable.
        settings.assignDefaults(globals, mp3);
        existed = settings.LoadSettings(globals, mp3);
    }
};

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void settingsFileName_data();
    void settingsFileName();
    void firstStart_writesDefaults_data();
    void firstStart_writesDefaults();
    void reading_data();
    void reading();
    void save_updatesInPlaceAndKeepsUnknownLines();
    void failedSave_raisesAndKeepsValues();
    void jobs_readWithinTheCoresAndWrittenOnlyOnceChanged_data();
    void jobs_readWithinTheCoresAndWrittenOnlyOnceChanged();
    void vbr_readWithinItsRangeAndWrittenOnlyOnceChanged_data();
    void vbr_readWithinItsRangeAndWrittenOnlyOnceChanged();
    void vbr_notTheDecodersSetting();
    void keepFolders_bothPrograms_writtenOnceChosen_data();
    void keepFolders_bothPrograms_writtenOnceChosen();
};

void TestSettingsFile::settingsFileName_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");
    // Only the file name is lower-cased. Folders keep their case, since /home/Ann and /home/ann
    // are different folders on a case-sensitive file system.
    QTest::newRow("folders keep their case") << "/home/Ann/Apps/Tolvane"
                                             << "/home/Ann/Apps/tolvane.ini";
    QTest::newRow("extension replaced") << "/opt/MIRROSK.Bin"
                                        << "/opt/mirrosk.ini";
    // The extension has to be looked for after the last slash; cutting at the last dot of the
    // whole path would give /a.ini.
    QTest::newRow("dot in a folder") << "/a.b/Tolvane"
                                     << "/a.b/tolvane.ini";
    // Lower-casing touches ASCII letters only: T becomes t, while Ä stays as it is.
    QTest::newRow("non-ASCII kept") << "/x/ÄTolvane"
                                    << "/x/Ätolvane.ini";
}

void TestSettingsFile::settingsFileName()
{
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(SettingsFile::settingsFileName(executable), settings);
}

void TestSettingsFile::firstStart_writesDefaults_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstConverter");

    // The bytes fix the order of the keys, the LF line ends and the sections of each program:
    // Options for the encoder, System for the decoder. Jobs, VBR and KeepFolders are absent
    // because they stand at their defaults. PlaySound starts as 0 here and as 1 for mirrosk.
    QTest::newRow("tolvane") << true
                             << QByteArray("[General]\nOutDir=\ntmpOutDir=\nExitWhenDone=0\nPlaySound=0\nStayontop=0\n"
                                           "AutoOpen=0\nDelete=0\n[Options]\nMode=1\nBitrate=128\n")
                             << "Lame";
    QTest::newRow("mirrosk") << false
                             << QByteArray("[General]\nOutDir=\ntmpOutDir=\nExitWhenDone=0\nPlaySound=1\nStayontop=0\n"
                                           "AutoOpen=0\nDelete=0\n[System]\nLastOpenDir=\n")
                             << "utils";
}

void TestSettingsFile::firstStart_writesDefaults()
{
    QFETCH(bool, encoder);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstConverter);
    QTemporaryDir dir;
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    const QString executable = dir.filePath(encoder ? "Tolvane" : "Mirrosk");
    const QString folder = dir.path() + '/';

    const Start first(program, executable);
    QVERIFY(!first.existed);
    QCOMPARE(readAll(dir.filePath(encoder ? "tolvane.ini" : "mirrosk.ini")), bytes);
    QCOMPARE(first.globals.ConverterPath, folder + firstConverter);

    const Start second(program, executable);
    QVERIFY(second.existed);
    // The file has no line for the converter, yet its mere presence changes the encoder's path
    // from Lame to utils. For mirrosk both starts give utils.
    QCOMPARE(second.globals.ConverterPath, folder + "utils");
    // Read back from the file the first start wrote: 0 for the encoder, 1 for the decoder.
    QCOMPARE(second.globals.PlaySound, !encoder);
}

void TestSettingsFile::reading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<bool>("deleteSource");
    QTest::addColumn<QString>("outDir");

    const QByteArray longValue(3000, 'a');
    // Mode keeps the low 8 bits of the number: 257 is 256 + 1 and gives 1, and -1 in the next row
    // gives 255.
    QTest::newRow("mode 257") << QByteArray("[Options]\nMode=257\n") << 1 << 128 << false << "";
    QTest::newRow("mode -1") << QByteArray("[Options]\nMode=-1\n") << 255 << 128 << false << "";
    QTest::newRow("bitrate 0x80") << QByteArray("[Options]\nBitrate=0x80\n") << 1 << 128 << false << "";
    // $C0 is 12 * 16 = 192, which differs from the default of 128, so the value must come from the
    // file.
    QTest::newRow("bitrate $80") << QByteArray("[Options]\nBitrate=$C0\n") << 1 << 192 << false << "";
    QTest::newRow("bitrate word") << QByteArray("[Options]\nBitrate=fast\n") << 1 << 128 << false << "";
    QTest::newRow("bool word keeps default") << QByteArray("[General]\nDelete=yes\n") << 1 << 128 << false << "";
    // A non-zero integer counts as true, even a negative one, while the word in the row above is
    // no integer and leaves the default.
    QTest::newRow("bool any integer") << QByteArray("[General]\nDelete=-3\n") << 1 << 128 << true << "";
    QTest::newRow("missing keys") << QByteArray("[General]\n") << 1 << 128 << false << "";
    QTest::newRow("quoted value") << QByteArray("[General]\nOutDir=\"/my music/\"\n") << 1 << 128 << false
                                  << "/my music/";
    // Of the 3000 characters the first 2047 are kept; a longer value is shortened, not refused.
    QTest::newRow("value cut at 2047") << "[General]\nOutDir=" + longValue + "\n"
                                       << 1 << 128 << false << QString(2047, 'a');
}

void TestSettingsFile::reading()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(int, bitrate);
    QFETCH(bool, deleteSource);
    QFETCH(QString, outDir);
    QTemporaryDir dir;
    writeAll(dir.filePath("tolvane.ini"), content);

    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::tolvane(), UserFolders(dir.filePath("Tolvane")));
    settings.assignDefaults(globals, mp3);
    globals.LastOpenDir = "/was/set/"; // a missing LastOpenDir reads as empty, not as the value before
    // True because the file exists, also in the rows where the keys looked for are missing from
    // it.
    QVERIFY(settings.LoadSettings(globals, mp3));
    QCOMPARE(int(mp3.Mode), mode);
    QCOMPARE(mp3.Bitrate, bitrate);
    QCOMPARE(globals.Delete, deleteSource);
    QCOMPARE(globals.OutDir, outDir);
    QCOMPARE(globals.LastOpenDir, QString());
}

void TestSettingsFile::save_updatesInPlaceAndKeepsUnknownLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mirrosk.ini");
    // The sections stand in another order than in a newly written file, and the note, Theme and
    // the Files section are nothing that SaveSettings writes. All of that has to survive the save.
    writeAll(path, "[System]\r\nLastOpenDir=/old/\r\n; note\r\n[General]\r\nDelete=1\r\nPlaySound=0\r\nTheme=dark\r\n"
                   "[Files]\r\n1=/a.mp3\r\n");
    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::mirrosk(), UserFolders(dir.filePath("Mirrosk")));
    settings.assignDefaults(globals, mp3);
    QVERIFY(settings.LoadSettings(globals, mp3));
    QVERIFY(globals.Delete);
    QVERIFY(!globals.PlaySound);
    globals.LastOpenDir = "/new/";
    globals.AutoOpen = true;
    settings.SaveSettings(globals, mp3);
    // Keys already there change in place. The missing ones follow Theme at the end of General in
    // their usual order: OutDir, tmpOutDir, ExitWhenDone, Stayontop, AutoOpen. No Options section
    // appears, since the decoder has no mode or bitrate to store.
    QCOMPARE(readAll(path), QByteArray("[System]\r\nLastOpenDir=/new/\r\n; note\r\n[General]\r\nDelete=1\r\n"
                                       "PlaySound=0\r\nTheme=dark\r\nOutDir=\r\ntmpOutDir=\r\nExitWhenDone=0\r\n"
                                       "Stayontop=0\r\nAutoOpen=1\r\n[Files]\r\n1=/a.mp3\r\n"));
}

void TestSettingsFile::failedSave_raisesAndKeepsValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    // A folder at the path of the settings file makes the write fail for any user, root included.
    QVERIFY(QDir().mkpath(path));
    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::tolvane(), UserFolders(dir.filePath("Tolvane")));
    settings.assignDefaults(globals, mp3);
    globals.OutDir = "/out/";
    try {
        settings.SaveSettings(globals, mp3);
        QFAIL("the save did not raise");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), "Unable to write to " + path);
    }
    // A failed save must not cost the user the values in memory, so that they can still be used or
    // saved again.
    QCOMPARE(globals.OutDir, QString("/out/"));
}

void TestSettingsFile::jobs_readWithinTheCoresAndWrittenOnlyOnceChanged_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("jobs");
    // The limit depends on the machine running the test, so the expected values are computed from
    // it and not written as numbers.
    const int cores = TSettings::maxJobs();
    // A null array stands for a file with no Jobs line at all; the test tells it from a present
    // value with isNull.
    QTest::newRow("missing") << QByteArray() << 1;
    QTest::newRow("one") << QByteArray("1") << 1;
    // On a machine with a single core even two is out of range and reads as 1.
    QTest::newRow("two") << QByteArray("2") << std::min(2, cores);
    // Numbers below the range go up to 1, since a batch with no jobs would never get anywhere. The
    // word further down is no number and gives the default, also 1.
    QTest::newRow("zero") << QByteArray("0") << 1;
    QTest::newRow("negative") << QByteArray("-4") << 1;
    QTest::newRow("more than the cores") << QByteArray("9999") << cores;
    QTest::newRow("word") << QByteArray("many") << 1;
}

void TestSettingsFile::jobs_readWithinTheCoresAndWrittenOnlyOnceChanged()
{
    QFETCH(QByteArray, value);
    QFETCH(int, jobs);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    const QByteArray general = "[General]\r\nDelete=0\r\n";
    writeAll(path, value.isNull() ? general : general + "Jobs=" + value + "\r\n");
    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::tolvane(), UserFolders(dir.filePath("Tolvane")));
    settings.assignDefaults(globals, mp3);
    QVERIFY(settings.LoadSettings(globals, mp3));
    QCOMPARE(globals.Jobs, jobs);

    settings.SaveSettings(globals, mp3);
    const QByteArray saved = readAll(path);
    // Written in place once the file has the key; a file that never had it gets none for the default count.
    QCOMPARE(saved.contains("Jobs=" + QByteArray::number(jobs) + "\r\n"), !value.isNull());
    // Looks for the bare name too, so that a Jobs line with some other number would be noticed
    // when the file had none. With a stored 9999 on four cores the saved line is Jobs=4.
    QCOMPARE(saved.contains("Jobs"), !value.isNull());
    globals.Jobs = TSettings::maxJobs();
    settings.SaveSettings(globals, mp3);
    // A new Start does the reading, so the count must have gone through the file and not just
    // stayed in globals.
    const Start next(ProgramDescription::tolvane(), dir.filePath("Tolvane"));
    QCOMPARE(next.globals.Jobs, TSettings::maxJobs());
}

void TestSettingsFile::vbr_readWithinItsRangeAndWrittenOnlyOnceChanged_data()
{
    QTest::addColumn<QByteArray>("stored"); // lines of the Options section after Mode and Bitrate
    QTest::addColumn<bool>("vbr");
    QTest::addColumn<int>("quality");
    QTest::newRow("missing") << QByteArray() << false << 2;
    QTest::newRow("on, best") << QByteArray("VBR=1\r\nVBRQuality=0\r\n") << true << 0;
    QTest::newRow("off, smallest kept") << QByteArray("VBR=0\r\nVBRQuality=9\r\n") << false << 9;
    // VBR is limited to 0 and 1 and the quality to 0 and 9, so 7 reads as on and 12 as 9.
    QTest::newRow("above the range") << QByteArray("VBR=7\r\nVBRQuality=12\r\n") << true << 9;
    // Here -1 is raised to 0 and reads as off, unlike the plain switches such as Delete, where -3
    // reads as true.
    QTest::newRow("below the range") << QByteArray("VBR=-1\r\nVBRQuality=-3\r\n") << false << 0;
    QTest::newRow("words") << QByteArray("VBR=yes\r\nVBRQuality=high\r\n") << false << 2;
    // The two keys are independent: a quality is read and kept even when the file doesn't mention
    // VBR.
    QTest::newRow("only the quality") << QByteArray("VBRQuality=5\r\n") << false << 5;
}

void TestSettingsFile::vbr_readWithinItsRangeAndWrittenOnlyOnceChanged()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, vbr);
    QFETCH(int, quality);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    // The stored lines follow Bitrate directly, which puts them in the Options section.
    writeAll(path, "[General]\r\nDelete=0\r\n[Options]\r\nMode=1\r\nBitrate=128\r\n" + stored);
    const QString executable = dir.filePath("Tolvane");
    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::tolvane(), UserFolders(executable));
    settings.assignDefaults(globals, mp3);
    QVERIFY(settings.LoadSettings(globals, mp3));
    QCOMPARE(mp3.VBR, vbr);
    QCOMPARE(mp3.VBRQuality, quality);

    // Saved as read: a key the file had is written with the value in range, a missing one stays missing.
    settings.SaveSettings(globals, mp3);
    const QByteArray saved = readAll(path);
    // The equals sign matters: "VBR" alone would also match VBRQuality, and the row with only the
    // quality must not gain a VBR line.
    QCOMPARE(saved.contains("VBR="), stored.contains("VBR="));
    QCOMPARE(saved.contains("VBRQuality="), stored.contains("VBRQuality="));
    if (stored.contains("VBRQuality="))
        QVERIFY(saved.contains("VBRQuality=" + QByteArray::number(quality) + "\r\n"));

    // Both values now differ from the defaults of off and 2, so both keys must be written even in
    // the row that started without them.
    mp3.VBR = true;
    mp3.VBRQuality = 7;
    settings.SaveSettings(globals, mp3);
    const QByteArray changed = readAll(path);
    // Searching from the Options header on keeps a key that landed in General from passing. The
    // line breaks in the searched text make sure that a whole line matches.
    const QByteArray options = changed.mid(changed.indexOf("[Options]"));
    QVERIFY(options.contains("\r\nVBR=1\r\n"));
    QVERIFY(options.contains("\r\nVBRQuality=7\r\n"));
    const Start next(ProgramDescription::tolvane(), executable);
    QCOMPARE(next.mp3.VBR, true);
    QCOMPARE(next.mp3.VBRQuality, 7);
}

void TestSettingsFile::vbr_notTheDecodersSetting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mirrosk.ini");
    writeAll(path, "[General]\r\nDelete=0\r\n");
    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(ProgramDescription::mirrosk(), UserFolders(dir.filePath("Mirrosk")));
    settings.assignDefaults(globals, mp3);
    settings.LoadSettings(globals, mp3);
    // The same change makes the encoder write the key. In the decoder's file neither VBR nor
    // VBRQuality may appear, and the search for "VBR" covers both.
    mp3.VBR = true;
    settings.SaveSettings(globals, mp3);
    QVERIFY(!readAll(path).contains("VBR"));
}

void TestSettingsFile::keepFolders_bothPrograms_writtenOnceChosen_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::newRow("tolvane") << true;
    QTest::newRow("mirrosk") << false;
}

void TestSettingsFile::keepFolders_bothPrograms_writtenOnceChosen()
{
    QFETCH(bool, encoder);
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    QTemporaryDir dir;
    const QString executable = dir.filePath(encoder ? "Tolvane" : "Mirrosk");
    const QString path = dir.filePath(encoder ? "tolvane.ini" : "mirrosk.ini");
    writeAll(path, "[General]\r\nDelete=0\r\n");
    TGlobalVars globals;
    TMP3Settings mp3;
    SettingsFile settings(program, UserFolders(executable));
    settings.assignDefaults(globals, mp3);
    QVERIFY(settings.LoadSettings(globals, mp3));
    QCOMPARE(globals.KeepFolders, false);
    settings.SaveSettings(globals, mp3);
    // Still at its default, so the save leaves the key out for both programs.
    QVERIFY(!readAll(path).contains("KeepFolders"));

    globals.KeepFolders = true;
    settings.SaveSettings(globals, mp3);
    // The key belongs to Options in both programs. For mirrosk the section comes into being with
    // it, since its saves write no other key there.
    QVERIFY(readAll(path).contains("[Options]\r\n") && readAll(path).contains("KeepFolders=1\r\n"));
    QCOMPARE(Start(program, executable).globals.KeepFolders, true);
    // Out of range reads as the nearest allowed; once chosen, the key stays when switched off again.
    writeAll(path, "[Options]\r\nKeepFolders=5\r\n");
    // 5 is lowered to 1, which reads as on.
    QCOMPARE(Start(program, executable).globals.KeepFolders, true);
    globals.KeepFolders = false;
    settings.SaveSettings(globals, mp3);
    // The value is the default again but must still be written: if the line were left alone, the
    // old 5 would switch the setting back on at the next start.
    QVERIFY(readAll(path).contains("KeepFolders=0\r\n"));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
