// The batch command's options and the lines it prints, without running a batch.
#include "batchoptions.h"
#include "fileoutcome.h"
#include "optionschoices.h"
#include "paths.h"
#include "programdescription.h"
#include "terminalhost.h"
#include "tglobalvars.h"
#include "tmp3settings.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// Checks four things in turn: that argument lists parse into the right options or the right error
// text, that parsed options change the saved settings correctly, that the help text and two
// documentation files mention the options, and that result and progress lines have their exact
// wording. Qt Test runs the private slots, and those with a partner ending in "_data" run once per
// row of its table. Argument lists pass through BatchOptions::parse, and applyTo then writes the
// result into a TGlobalVars and a TMP3Settings that the test fills beforehand. The tests share no
// members, so they can run in any order, but within applyTo_overridesOnlyWhatIsNamed the steps
// build on each other.
class TestBatchOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_acceptsTheOptionsInTheirForms();
    // Qt Test finds the table by this name: it must be the test's name plus "_data", so rename the
    // two together.
    void parse_refusesWhatItCannotRun_data();
    void parse_refusesWhatItCannotRun();
    void applyTo_overridesOnlyWhatIsNamed();
    void namePattern_emptyKeepsEachFilesName_data();
    void namePattern_emptyKeepsEachFilesName();
    void everyOptionIsDocumented_data();
    void everyOptionIsDocumented();
    void lines_tellEachFile();
    void progressLine_fitsTheTerminal();
};

void TestBatchOptions::parse_acceptsTheOptionsInTheirForms()
{
    // One list mixes the accepted spellings: value apart ("-o out"), attached to a short option
    // ("-j2"), after "=" ("--bitrate=192"), and plain switches. After "--" nothing is read as an
    // option, so "-b.wav" becomes an input file and not a bitrate of ".wav".
    const auto parsed = BatchOptions::parse(ProgramDescription::tolvane(),
                                            {"-o", "out", "--keep-folders", "-j2", "--bitrate=192", "--delete",
                                             "--overwrite", "yes", "--log=run.log", "-q", "a.wav", "--", "-b.wav"});
    QCOMPARE(parsed.error, QString());
    const BatchOptions &options = parsed.options;
    QCOMPARE(options.inputs, (QStringList{"a.wav", "-b.wav"}));
    QCOMPARE(options.outputFolder, QString("out"));
    QVERIFY(options.keepFolders == true && options.deleteSources && options.quiet);
    QCOMPARE(options.jobs, 2);
    QCOMPARE(options.bitrate, 192);
    // An option that was not given stays nullopt. A plain number could not say so, because 0 is
    // itself a valid quality, as the next parse shows.
    QCOMPARE(options.vbrQuality, std::nullopt);
    QCOMPARE(options.overwrite, BatchOptions::Overwrite::Yes);
    QCOMPARE(options.logFile, QString("run.log"));

    // The inputs are needed here even though only the quality matters: without a file the parse
    // would end in the "no files" error.
    const auto vbr = BatchOptions::parse(ProgramDescription::tolvane(), {"-V", "0", "--output", "x", "f.wav"});
    QCOMPARE(vbr.error, QString());
    QCOMPARE(vbr.options.vbrQuality, 0);
    // The help and the version need no files.
    QVERIFY(BatchOptions::parse(ProgramDescription::mirrosk(), {"--help"}).options.help);
    QVERIFY(BatchOptions::parse(ProgramDescription::mirrosk(), {"--version"}).options.version);
}

void TestBatchOptions::parse_refusesWhatItCannotRun_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // An unknown option is quoted as it was typed. Errors about a known option name its long form
    // even when the short one was used, so "-o" without a value is reported as "--output".
    QTest::newRow("unknown long") << true << QStringList{"--frobnicate", "a.wav"} << "unknown option \"--frobnicate\"";
    QTest::newRow("unknown short") << true << QStringList{"-x", "a.wav"} << "unknown option \"-x\"";
    QTest::newRow("no files") << true << QStringList{"-j", "2"} << "no files, folders or playlists to convert";
    // The option stands last, so there is no argument left to be its value. The file before it
    // does not count as one.
    QTest::newRow("value missing") << true << QStringList{"a.wav", "-o"} << "--output needs a value (DIR)";
    QTest::newRow("switch with a value") << true << QStringList{"--delete=yes", "a.wav"} << "--delete takes no value";
    QTest::newRow("no jobs") << true << QStringList{"-j", "0", "a.wav"}
                             << "--jobs: \"0\" is not a number of files from 1 up";
    QTest::newRow("jobs not a number") << true << QStringList{"--jobs=two", "a.wav"}
                                       << "--jobs: \"two\" is not a number of files from 1 up";
    // 100 lies between 8 and 320 and is still refused, so checking the range alone is not enough:
    // the value must be one of the listed bitrates.
    QTest::newRow("bitrate not LAME's") << true << QStringList{"-b", "100", "a.wav"}
                                        << "--bitrate: \"100\" is not one of LAME's bitrates (8 to 320 kbit/s)";
    QTest::newRow("quality out of range")
        << true << QStringList{"-V", "10", "a.wav"} << "--vbr: \"10\" is not a quality from 0 to 9";
    QTest::newRow("both bitrates") << true << QStringList{"-b", "128", "-V", "2", "a.wav"}
                                   << "--bitrate and --vbr cannot both be given";
    QTest::newRow("overwrite word") << true << QStringList{"--overwrite=maybe", "a.wav"}
                                    << "--overwrite: \"maybe\" is not ask, yes or no";
    // An empty folder is an error, unlike an empty --name, which is a valid choice with its own
    // meaning.
    QTest::newRow("empty output") << true << QStringList{"--output=", "a.wav"} << "--output: the folder is empty";
    // These two rows use valid encoder arguments with the decoder. They must fail as unknown
    // options, not be accepted and ignored.
    QTest::newRow("decoder has no bitrate") << false << QStringList{"-b", "128", "a.mp3"} << "unknown option \"-b\"";
    QTest::newRow("decoder has no vbr") << false << QStringList{"--vbr=2", "a.mp3"} << "unknown option \"--vbr\"";
}

void TestBatchOptions::parse_refusesWhatItCannotRun()
{
    QFETCH(bool, encoder);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const auto &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    // The whole message is compared, so a change of wording in the parser needs the same change in
    // the table.
    QCOMPARE(BatchOptions::parse(program, arguments).error, error);
}

void TestBatchOptions::applyTo_overridesOnlyWhatIsNamed()
{
    // These values stand for the saved settings. They differ from what the options below ask for,
    // so a change or the lack of one shows up. Both objects are reused by the later steps, each of
    // which starts from what the one before left.
    TGlobalVars globals;
    globals.OutDir = "/settings/out/";
    globals.Jobs = 1;
    globals.Delete = true;
    globals.PlaySound = true;
    globals.AutoOpen = true;
    TMP3Settings mp3;
    mp3.VBR = true;
    mp3.ABR = true;
    mp3.Bitrate = 128;

    auto parsed = BatchOptions::parse(ProgramDescription::tolvane(), {"-b", "320", "a.wav"});
    parsed.options.applyTo(globals, mp3);
    QCOMPARE(globals.OutDir, QString("/settings/out/"));
    // Delete was on in the settings and --delete was not given, so it stays on: a missing switch
    // does not mean "off".
    QVERIFY(globals.Delete);
    QCOMPARE(mp3.Bitrate, 320);
    // A fixed bitrate has to switch VBR off as well, or the 320 would be set while the settings
    // still asked for variable bitrate.
    QVERIFY(!mp3.VBR);
    // Nothing in a terminal batch plays, opens or closes a window.
    QVERIFY(!globals.PlaySound && !globals.AutoOpen && !globals.ExitWhenDone);

    parsed = BatchOptions::parse(ProgramDescription::tolvane(), {"-o", "new", "-V", "4", "-j", "999", "a.wav"});
    parsed.options.applyTo(globals, mp3);
    // A relative folder ends up absolute, based on the current folder, and with a closing slash
    // like the saved form "/settings/out/".
    QCOMPARE(globals.OutDir, QDir::current().absoluteFilePath("new") + u'/');
    QVERIFY(mp3.VBR && !mp3.ABR);
    QCOMPARE(mp3.VBRQuality, 4);
    // 999 jobs parse without error and are lowered to the maximum when applied, whereas 0 is
    // already refused by the parser.
    QCOMPARE(globals.Jobs, TSettings::maxJobs());

    // Quoted, "~" reaches the program as it is: it is the home folder all the same, for the output and the log.
    globals.KeepFolders = true;
    parsed = BatchOptions::parse(ProgramDescription::tolvane(), {"-o", "~/MP3", "--no-keep-folders", "a.wav"});
    parsed.options.applyTo(globals, mp3);
    QCOMPARE(globals.OutDir, QDir::homePath() + "/MP3/");
    QVERIFY(!globals.KeepFolders);
    parsed = BatchOptions::parse(ProgramDescription::tolvane(), {"a.wav"});
    parsed.options.applyTo(globals, mp3);
    QVERIFY(!globals.KeepFolders); // neither option: as the settings say
    QCOMPARE(Paths::withHomeFolder("~"), QDir::homePath());
    // Only a "~" that is the whole path or is followed by a slash means the home folder. Another
    // user's "~user" and a "~" in the middle of a path are left as they are.
    QCOMPARE(Paths::withHomeFolder("~user/x"), QString("~user/x"));
    QCOMPARE(Paths::withHomeFolder("a/~/b"), QString("a/~/b"));
    // The folder typed in the options window goes through the same expansion, and also loses its
    // outer spaces and gains the closing slash.
    QCOMPARE(OptionsChoices::storedFolder(" ~/Music/MP3 "), QDir::homePath() + "/Music/MP3/");
}

void TestBatchOptions::namePattern_emptyKeepsEachFilesName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("not given: the settings' pattern") << QStringList{"a.wav"} << false << "%artist% - %title%";
    QTest::newRow("empty, apart") << QStringList{"--name", "", "a.wav"} << true << "";
    QTest::newRow("empty, after =") << QStringList{"--name=", "a.wav"} << true << "";
    QTest::newRow("a pattern") << QStringList{"--name=%album%/%title%", "a.wav"} << true << "%album%/%title%";
    // A value is taken as it is, never as the next option or a file.
    QTest::newRow("empty before an option") << QStringList{"--name", "", "-q", "a.wav"} << true << "";
}

void TestBatchOptions::namePattern_emptyKeepsEachFilesName()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, given);
    QFETCH(QString, pattern);
    const auto parsed = BatchOptions::parse(ProgramDescription::tolvane(), arguments);
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.options.inputs, QStringList{"a.wav"});
    // The optional keeps "not given" apart from "given but empty". Both hold no text, but the
    // first leaves the settings' pattern in place and the second replaces it with an empty one.
    QCOMPARE(parsed.options.namePattern.has_value(), given);
    TGlobalVars globals;
    globals.NamePattern = "%artist% - %title%";
    TMP3Settings mp3;
    parsed.options.applyTo(globals, mp3);
    QCOMPARE(globals.NamePattern, pattern);
}

void TestBatchOptions::everyOptionIsDocumented_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::newRow("tolvane") << true;
    QTest::newRow("mirrosk") << false;
}

void TestBatchOptions::everyOptionIsDocumented()
{
    QFETCH(bool, encoder);
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    const QString name = encoder ? "tolvane" : "mirrosk";
    const QString help = BatchOptions::helpText(program, name);
    // Both folders are macros set by the build and must be string literals, since they are joined
    // to "/" at compile time. The page and the manual are looked up by the program's name.
    QFile page(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + name + ".help/Command line.htm");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString topic = QString::fromUtf8(page.readAll());
    QFile manual(QStringLiteral(TOLVANE_MAN_DIR "/") + name + ".1");
    QVERIFY(manual.open(QIODevice::ReadOnly));
    // The manual writes each dash of an option as "\-".
    const QString man = QString::fromUtf8(manual.readAll()).replace("\\-"_L1, "-"_L1);
    const QStringList options = BatchOptions::longOptions(program);
    // Makes sure the list matches the program before the loop relies on it: an empty list would
    // let the loop pass for the encoder without checking anything.
    QCOMPARE(options.contains("--bitrate"), encoder);
    for (const QString &option : options) {
        QVERIFY2(help.contains(option), qPrintable(option));
        QVERIFY2(topic.contains("<b>" + option + "</b>"), qPrintable(option));
        QVERIFY2(man.contains(option), qPrintable(option));
    }
    // Without --name the window's pattern applies; an empty one is no pattern: each page says so.
    QVERIFY2(help.contains("(default: the window's name pattern; \"\" keeps each file's own name)"), qPrintable(help));
    QVERIFY(topic.contains("<i>--name \"\"</i> keeps each file's own name"));
    QVERIFY(man.contains("--name \"\"\\fR keeps each file's own name"));
    // What only the encoder takes is not offered by the decoder's pages.
    QCOMPARE(topic.contains("--bitrate"), encoder);
    QCOMPARE(man.contains("--bitrate"), encoder);
}

void TestBatchOptions::lines_tellEachFile()
{
    // Sources and targets below the current folder are shown relative to it, others in full, so
    // the expected texts are built from wherever the test runs.
    const QString here = QDir::currentPath();
    FileOutcome done{
        here + "/Artist/Album/01.flac", "/elsewhere/MP3/01.mp3", FileVerdict::Kind::Done, {}, {}, 192.0, 15.5};
    // 192 seconds of audio give 3:12, and 192 / 15.5 seconds of work is 12.39, shown as 12.4×.
    QCOMPARE(TerminalHost::outcomeLine(done), u"ok  Artist/Album/01.flac → /elsewhere/MP3/01.mp3  3:12  12.4×"_s);
    // Without the audio's length neither the playing time nor the speed can be worked out, so both
    // drop out of the line and the note follows the target directly.
    done.audioSeconds.reset();
    done.note = "The source could not be deleted";
    QCOMPARE(TerminalHost::outcomeLine(done),
             u"ok  Artist/Album/01.flac → /elsewhere/MP3/01.mp3  (The source could not be deleted)"_s);
    const FileOutcome failed{here + "/bad.wav",
                             here + "/bad.mp3",
                             FileVerdict::Kind::Failed,
                             FailureReasons::notWave({}),
                             {},
                             std::nullopt,
                             0};
    QCOMPARE(TerminalHost::outcomeLine(failed), QString("FAIL  bad.wav: not a WAV file"));
    FileOutcome stopped = failed;
    stopped.kind = FileVerdict::Kind::Stopped;
    // A stopped file gets an empty line, even though this copy still carries the failure's reason.
    QCOMPARE(TerminalHost::outcomeLine(stopped), QString());

    // Seconds are rounded before they are split, so 59.6 becomes "1:00" and not "0:60". Hours
    // appear only when needed: 3723 is 3600 + 2 × 60 + 3, hence "1:02:03".
    const std::pair<double, const char *> times[] = {
        {0.4, "0:00"}, {59.6, "1:00"}, {192, "3:12"}, {3723, "1:02:03"}, {36000, "10:00:00"}};
    for (const auto &[seconds, text] : times)
        QCOMPARE(TerminalHost::playingTime(seconds), QString(text));
}

void TestBatchOptions::progressLine_fitsTheTerminal()
{
    // The bar has 30 cells and rounds down: 42% of 30 is 12.6, which fills 12.
    QCOMPARE(TerminalHost::progressLine(42, 5, 12, "0:01:23", 80),
             QString(" 42% [############------------------]  5/12 files  0:01:23 left"));
    // A width of 0 sets no limit, so the bar stays, and an empty remaining time leaves out the
    // "left" part.
    QCOMPARE(TerminalHost::progressLine(100, 12, 12, {}, 0),
             QString("100% [##############################]  12/12 files"));
    // A narrow terminal loses the bar first, then the line's end; the last column always stays free.
    QCOMPARE(TerminalHost::progressLine(7, 0, 3, "1:00:00", 40), QString("  7%  0/3 files  1:00:00 left"));
    // With 20 columns 19 may be used, and the line is cut there even in the middle of the time.
    QCOMPARE(TerminalHost::progressLine(7, 0, 3, "1:00:00", 20), QString("  7%  0/3 files  1:"));
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is declared in a
// .cpp file, not in a header.
QTEST_MAIN(TestBatchOptions)
#include "tst_batchoptions.moc"
