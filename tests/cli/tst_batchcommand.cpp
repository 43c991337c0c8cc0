// The batch without a window, run as users run it: the real programs as whole processes with the real LAME, no
// display, their output piped (or on a terminal where that is what is tested).
#include "audiotools.h"
#include "files.h"
#include "riffchunks.h"
#include "sourcekinds.h"
#include "wavfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mpegfile.h>
#include <taglib/wavfile.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two minutes, in milliseconds, for a whole program run with its conversions. runBatch kills a
// process that exceeds it, so a hanging program fails its test instead of blocking the suite.
constexpr int RunTimeoutMs = 120000;

/** A copy of a program beside the real LAME, with settings of its own: what a run writes stays in here. */
struct ProgramCopy
{
    // Deleted with everything in it when the copy goes out of scope, so the copy must outlive each
    // process started from it.
    QTemporaryDir dir;
    // The base of the file names used here: "tolvane" gives the program "tolvane", the settings
    // "tolvane.ini" and the list "tolvane.lst", all in the temporary folder.
    QString name;

    explicit ProgramCopy(const QString &program, const QByteArray &settings = "[General]\r\nPlaySound=0\r\n")
        : name(program)
    {
        // The program is copied while the converters below are linked. Linux resolves links when a
        // process asks for its own executable, so a linked program would appear to live in the
        // shared program folder rather than in this one.
        QFile::copy(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + program, path(program));
        QFile::setPermissions(path(program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char *converter : {"Lame", "utils"})
            QFile::link(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + converter, path(converter));
        // Written byte for byte, CR LF included, so that a test can later compare the file with
        // the same bytes to see whether a run rewrote it.
        TestSupport::writeAll(settingsFile(), settings);
    }

    QString path(const QString &file) const { return dir.filePath(file); }
    QString settingsFile() const { return path(name + ".ini"); }
    QString listFile() const { return path(name + ".lst"); }
    QString program() const { return path(name); }
};

// What one batch run left behind: how it ended and both of its output streams, decoded as UTF-8.
struct Run
{
    // Stays -1 when the run timed out, did not start or crashed. The tests expect 0, 1, 2 or 130,
    // so -1 fails every one of those comparisons.
    int exitCode = -1;
    QString out;
    QString err;
};

/** The environment of a server or a scheduled job: no display of any kind. */
QProcessEnvironment withoutDisplay()
{
    // Starts from the tests' own environment because the child still needs the rest of it, PATH
    // among others, to find its tools.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

// Runs the program with --batch in front of the arguments and waits for its end. Relative names in
// the arguments are resolved against the working folder. Both streams are pipes, so the program
// has no terminal to ask questions on; tests that need one start script(1) themselves.
Run runBatch(const ProgramCopy &copy, const QStringList &arguments, const QString &workingFolder)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(workingFolder);
    process.start(copy.program(), QStringList{"--batch"} + arguments);
    Run run;
    // Waiting also drains both pipes into QProcess's buffers, so a talkative program does not
    // block on a full pipe. The wait fails on a time-out and equally when the program could not be
    // started.
    if (!process.waitForFinished(RunTimeoutMs)) {
        process.kill();
        // The second wait collects the killed process before the QProcess is destroyed. The Run
        // returned then still holds its defaults: exit code -1 and two empty texts.
        process.waitForFinished();
        return run;
    }
    // QProcess's exit code means something only after a normal exit, so a crash is mapped to -1 as
    // well.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString described(const Run &run)
{
    // The two texts go in through one call, which fills both places in a single pass. Chained
    // calls would take a "%3" inside the program's own output for a placeholder.
    return u"exit %1\n--- out:\n%2--- err:\n%3"_s.arg(run.exitCode).arg(run.out, run.err);
}

/** Every file below the folder, hidden ones included, relative to it. */
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Only files are listed, so an empty folder leaves no trace in the result. A folder that does
    // not exist gives an empty list, which lets a test poll an output folder before the program
    // has made it.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order; sorting lets callers compare with a fixed list. The order is
    // by character code, with capitals before small letters.
    files.sort();
    return files;
}

/** Whether a process whose command line names the path still runs. */
bool processNames(const QString &path)
{
    // The kernel keeps command lines as raw bytes, so the path is searched in its file-system
    // encoding. It may be just a part of an argument: a folder's path also matches a file below
    // it.
    const QByteArray wanted = QFile::encodeName(path);
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        // /proc also lists folders that belong to no process, and a process can end between the
        // listing and the opening. Either way the open fails and the entry is passed over.
        QFile cmdline("/proc/" + entry + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(wanted))
            return true;
    }
    return false;
}

/** A one-colour picture, made by ffmpeg in the format its name's extension says. */
bool makePicture(const QString &path, const QString &colour)
{
    // Any ending but .png, in whatever letter case, is encoded as JPEG: "Cover.JPG" gets mjpeg,
    // "COVER.png" gets png.
    const bool png = path.endsWith(".png"_L1, Qt::CaseInsensitive);
    return TestSupport::make("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=" + colour + ":s=16x16", "-frames:v",
                                        "1", "-c:v", png ? "png"_L1 : "mjpeg"_L1, "-f", "image2", path});
}

/** The MP3's one picture and its type, as its ID3v2 tag holds them; nothing when it holds none or more than one. */
std::pair<QByteArray, QString> pictureOf(const QString &mp3)
{
    TagLib::MPEG::File file(QFile::encodeName(mp3).constData());
    // The tag is tested first because ID3v2Tag() is asked for its frames straight afterwards.
    // Demanding exactly one APIC frame makes a picture embedded twice fail the test just as a
    // missing one does.
    if (!file.hasID3v2Tag() || file.ID3v2Tag()->frameList("APIC").size() != 1)
        return {};
    const auto *picture =
        dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(file.ID3v2Tag()->frameList("APIC").front());
    // The cast gives null when TagLib holds the frame as some other class; the caller then gets an
    // empty pair, as it does without a picture.
    if (!picture)
        return {};
    // The bytes are copied out because the frame belongs to the file object, which is closed on
    // return.
    return {QByteArray(picture->picture().data(), int(picture->picture().size())),
            QString::fromStdString(picture->mimeType().to8Bit())};
}

bool hasControlCharacters(const QString &text)
{
    // Newlines separate the result lines and are allowed. Carriage returns, tabs and escape
    // characters count, so a live progress line drawn with "\r\x1b[K" into a pipe would be found.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 && c != u'\n'; });
}

} // namespace

// Each test makes its own program copy and working folder, so the tests share no files and can run
// in any order. Where a slot has a twin ending in _data, the twin fills a table and Qt Test calls
// the slot once for each row, which reads its values with QFETCH.
class TestBatchCommand : public QObject
{
    Q_OBJECT

private slots:
    void folder_convertsTheGoodAndNamesTheBad();
    void folder_ofEveryKindTheDecoderFeeds_converts();
    void keepFolders_twoAlbumsAtOnce();
    void cueSheets_splitTheImage_badSheetsOnStandardError();
    void overwrite_keepsOrReplacesAsTold_data();
    void overwrite_keepsOrReplacesAsTold();
    void interrupt_stopsLikeStopNow_data();
    void interrupt_stopsLikeStopNow();
    void usageErrors_startNothing_data();
    void usageErrors_startNothing();
    void terminal_showsALiveLineAndAsks();
    void terminal_noneKeepsEveryOutput_ctrlCStops_data();
    void terminal_noneKeepsEveryOutput_ctrlCStops();
    void decoder_convertsBack();
    void decoder_mpegLayers_convertWhole_cutOnesKept_data();
    void decoder_mpegLayers_convertWhole_cutOnesKept();
    void decoder_chapters_becomeCuePoints_data();
    void decoder_chapters_becomeCuePoints();
    void namesFromTags_andReplayGain();
    void outputFolder_madeIsSaidOnceInQuotes_data();
    void outputFolder_madeIsSaidOnceInQuotes();
    void emptyName_keepsTheSourcesName_data();
    void emptyName_keepsTheSourcesName();
    void replayGain_albumPartlyKept_noAlbumGainUntilReplacedWhole_data();
    void replayGain_albumPartlyKept_noAlbumGainUntilReplacedWhole();
    void withoutProcessDescriptors_convertsAsUsual();
    void coverBeside_goesIntoSourcesWithoutOne_data();
    void coverBeside_goesIntoSourcesWithoutOne();
};

void TestBatchCommand::folder_convertsTheGoodAndNamesTheBad()
{
    // The window's settings hold a bitrate the batch must use; the window's list names a file it must not touch.
    const QByteArray settings = "[General]\r\nPlaySound=0\r\n[Options]\r\nBitrate=96\r\n";
    // A bitrate of 96 is set so that the MP3's header can show whether these settings reached the
    // encoder.
    ProgramCopy copy("tolvane", settings);
    QTemporaryDir work;
    const QString folder = work.filePath("Recordings");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(TestSupport::make(
        "sox", {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", folder + "/good.wav", "synth", "3", "pinknoise"}));
    // The same three seconds in a second format: the two MP3s must later come out equally long.
    QVERIFY(TestSupport::make("flac", {"-s", "-o", folder + "/other.flac", folder + "/good.wav"}));
    // Plain text under a .wav name: its ending gets it accepted and its content makes it fail. The
    // .jpg below is different, since its ending alone has it skipped.
    QVERIFY(TestSupport::writeAll(folder + "/bad.wav", "these are the notes of a rehearsal, not a recording\n"));
    QVERIFY(TestSupport::writeAll(folder + "/cover.jpg", QByteArray(2000, '\xff')));
    // A perfectly convertible file that appears only in the window's list. If the batch read that
    // list, listed.mp3 would turn up beside it.
    const QString listed = work.filePath("listed.wav");
    TestSupport::writeWav(listed, 1);
    const QByteArray list = QFile::encodeName(listed) + "\r\n";
    QVERIFY(TestSupport::writeAll(copy.listFile(), list));

    // A folder and a file that does not exist are named together, to show that the missing one
    // does not keep the folder from being converted.
    const Run run = runBatch(copy, {"-o", "MP3", "Recordings", "missing.wav"}, work.path());

    // Failed files give exit code 1 even though others converted. A skipped file is no failure:
    // overwrite_keepsOrReplacesAsTold expects 0 with one.
    QVERIFY2(run.exitCode == 1, qPrintable(described(run)));
    QCOMPARE(filesBelow(work.filePath("MP3")), (QStringList{"good.mp3", "other.mp3"}));
    QCOMPARE(TestSupport::mp3Seconds(work.filePath("MP3/good.mp3")),
             TestSupport::mp3Seconds(work.filePath("MP3/other.mp3")));
    // Encoders pad to whole frames. An MP3 frame of 1152 samples lasts about 26 ms at 44.1 kHz, so
    // a tenth of a second leaves room for a few frames but not for lost audio.
    QVERIFY(std::abs(TestSupport::mp3Seconds(work.filePath("MP3/good.mp3")) - 3.0) < 0.1);
    // The header counts in bits per second: the setting's 96 is found as 96000.
    QCOMPARE(MpegAudio::findStream(work.filePath("MP3/good.mp3"))->header.bitrate, 96000);
    // Results on standard output, failures on standard error, each file on one line, nothing else when piped.
    QVERIFY2(run.out.contains(u"ok  Recordings/good.wav → MP3/good.mp3  0:03  "_s), qPrintable(described(run)));
    QVERIFY2(run.out.contains(u"ok  Recordings/other.flac → MP3/other.mp3"_s), qPrintable(described(run)));
    QVERIFY2(run.out.contains("skip  Recordings/cover.jpg: not a file this program converts"), qPrintable(run.out));
    const QStringList failures = run.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(failures.size(), 2);
    QVERIFY2(failures.contains("FAIL  missing.wav: not found"), qPrintable(run.err));
    // The reason is matched loosely, by the word WAV, while the prefix and the path are fixed. The
    // size check demands one line for the file, not several.
    QVERIFY2(failures.filter(QRegularExpression("^FAIL  Recordings/bad.wav: .*WAV")).size() == 1, qPrintable(run.err));
    QVERIFY(!hasControlCharacters(run.out) && !hasControlCharacters(run.err));
    // The bad file stays where it was; the settings, the window's list and its log are as they were: without --log
    // there is no log file.
    QVERIFY(QFile::exists(folder + "/bad.wav"));
    QCOMPARE(TestSupport::readAll(copy.settingsFile()), settings);
    QCOMPARE(TestSupport::readAll(copy.listFile()), list);
    QVERIFY(!QFile::exists(work.filePath("listed.mp3")));
    // The default log would lie beside the program, hence the look into the copy's folder rather
    // than the working one.
    QVERIFY(!QFile::exists(copy.path("Tolvane.log")));
}

void TestBatchCommand::folder_ofEveryKindTheDecoderFeeds_converts()
{
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    const QDir made(work.filePath("made"));
    const QString library = work.filePath("Library");
    QVERIFY(QDir().mkpath(made.path()) && QDir().mkpath(library));
    // Numbered, so that no two share an output's name.
    const QList<TestSupport::SourceKind> kinds = TestSupport::sourceKinds();
    // Collected while the sources are made, so the expected list grows by itself when a kind is
    // added.
    QStringList outputs;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const QString path = TestSupport::makeKind(made, kinds[i]);
        QVERIFY2(!path.isEmpty(), qPrintable(kinds[i].name));
        // Numbers are padded to two digits: a first kind stored as "x.flac" becomes "01 x.flac"
        // and is expected as "01 x.mp3". Without the number, two kinds differing only in their
        // ending would claim the same output.
        const QString name = u"%1 %2"_s.arg(i + 1, 2, 10, QChar(u'0')).arg(kinds[i].file);
        QVERIFY(QFile::copy(path, library + u'/' + name));
        outputs.append(QFileInfo(name).completeBaseName() + ".mp3");
    }

    // Three conversions at a time, so the result lines can come in any order; below they are
    // counted, not compared in sequence.
    const Run run = runBatch(copy, {"-j", "3", "-o", "MP3", "Library"}, work.path());

    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    outputs.sort();
    QCOMPARE(filesBelow(work.filePath("MP3")), outputs);
    QCOMPARE(run.out.count(u"ok  Library/"_s), kinds.size());
    for (const QString &output : outputs) {
        const double seconds = TestSupport::mp3Seconds(work.filePath("MP3/" + output));
        // The range is wider upwards, 0.15 s against 0.1 s, because the codecs on the way pad a
        // recording to whole frames and so tend to lengthen it.
        QVERIFY2(seconds > TestSupport::KindSeconds - 0.1 && seconds < TestSupport::KindSeconds + 0.15,
                 qPrintable(output + ": " + QString::number(seconds)));
    }
}

void TestBatchCommand::cueSheets_splitTheImage_badSheetsOnStandardError()
{
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    const QString album = work.filePath("Album");
    QVERIFY(QDir().mkpath(album));
    QVERIFY(TestSupport::make(
        "sox", {"-q", "-n", "-r", "44100", "-c", "2", "-b", "16", album + "/Album.wav", "synth", "4", "pinknoise"}));
    // The WAV is deleted once encoded: left in the folder, it would be a further source for the
    // batch to convert.
    QVERIFY(
        TestSupport::make("flac", {"-s", "--delete-input-file", "-o", album + "/Album.flac", album + "/Album.wav"}));
    // Cue positions are minutes, seconds and frames, so track 2 starts at one second. Track 1 ends
    // there, and track 2 runs to the end of the four-second image.
    QVERIFY(TestSupport::writeAll(album + "/Album.cue", "FILE \"Album.flac\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"A\"\n"
                                                        "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    TITLE \"B\"\n"
                                                        "    INDEX 01 00:01:00\n"));
    // A text file with a sheet's ending, named on the command line beside the good album, to show
    // that one unreadable sheet does not stop the other.
    QVERIFY(TestSupport::writeAll(work.filePath("liner.cue"), "Recorded live in one take.\n"));

    const Run run = runBatch(copy, {"-j", "2", "-o", "MP3", "Album", "liner.cue"}, work.path());

    QVERIFY2(run.exitCode == 1, qPrintable(described(run)));
    // The exact list also shows that the image was not converted a second time as a file of its
    // own: there is no Album.mp3.
    QCOMPARE(filesBelow(work.filePath("MP3")), (QStringList{"01 - A.mp3", "02 - B.mp3"}));
    // A track is named by its sheet's path followed by its number, since both tracks come from the
    // same audio file.
    QVERIFY2(run.out.contains(u"ok  Album/Album.cue/2 → MP3/02 - B.mp3"_s), qPrintable(described(run)));
    // The whole stream is compared, so the unreadable sheet must be the one thing reported there.
    QCOMPARE(run.err, u"FAIL  liner.cue: the cue sheet cannot be read: not a cue sheet\n"_s);
    QVERIFY(QFile::exists(work.filePath("liner.cue")));
}

void TestBatchCommand::keepFolders_twoAlbumsAtOnce()
{
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    const QString artist = work.filePath("Music/Artist");
    // Both albums hold an "01 Intro.wav", of 2 and 4 seconds. If one overwrote the other or the
    // two were swapped, the length would show it.
    const std::pair<const char *, double> tracks[] = {
        {"First Album/01 Intro.wav", 2}, {"Second Album/01 Intro.wav", 4}, {"Second Album/02 Song.wav", 3}};
    for (const auto &[track, seconds] : tracks) {
        QVERIFY(QDir().mkpath(QFileInfo(artist + u'/' + track).path()));
        TestSupport::writeWav(artist + u'/' + track, seconds);
    }
    const QString out = work.filePath("MP3");

    // Both source and output are absolute paths here, and the options are in their long forms;
    // other tests use the short ones.
    const Run run = runBatch(copy, {"--output", out, "--keep-folders", "--jobs", "2", artist}, work.path());

    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    for (const auto &[track, seconds] : tracks) {
        // The named folder itself is kept, but nothing above it: "Music/Artist/First Album/01
        // Intro.wav" becomes "MP3/Artist/First Album/01 Intro.mp3".
        const QString mp3 = out + "/Artist/" + QString(track).replace(".wav", ".mp3");
        QVERIFY2(std::abs(TestSupport::mp3Seconds(mp3) - seconds) < 0.1, qPrintable(mp3));
    }
    QCOMPARE(run.out.count(QRegularExpression("^ok  ", QRegularExpression::MultilineOption)), 3);
    QCOMPARE(run.err, QString());
}

void TestBatchCommand::overwrite_keepsOrReplacesAsTold_data()
{
    QTest::addColumn<QStringList>("options");
    // Whether old.mp3 is expected to be written anew; new.wav has no output yet and converts in
    // every row.
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("quiet");
    // Nobody can answer a pipe: asking keeps the file there.
    QTest::newRow("ask without a terminal") << QStringList{} << false << false;
    // Written with an equals sign here and as two arguments in the last row, so both spellings are
    // covered.
    QTest::newRow("no") << QStringList{"--overwrite=no"} << false << false;
    QTest::newRow("no, quietly") << QStringList{"--overwrite=no", "-q"} << false << true;
    QTest::newRow("yes") << QStringList{"--overwrite", "yes"} << true << false;
}

void TestBatchCommand::overwrite_keepsOrReplacesAsTold()
{
    QFETCH(QStringList, options);
    QFETCH(bool, replaced);
    QFETCH(bool, quiet);
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    TestSupport::writeWav(work.filePath("new.wav"), 1);
    TestSupport::writeWav(work.filePath("old.wav"), 1);
    // Text instead of real MP3 data: any conversion over it changes the bytes, so equality proves
    // that it was left alone.
    const QByteArray older = "an older MP3 the user keeps";
    QVERIFY(TestSupport::writeAll(work.filePath("old.mp3"), older));

    const Run run = runBatch(copy, options + QStringList{"new.wav", "old.wav"}, work.path());

    // Keeping an existing output is a regular result and not a failure, so the exit code is 0 in
    // every row.
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    QVERIFY(TestSupport::mp3Seconds(work.filePath("new.mp3")) > 0.9);
    // Compares two truth values: in the "yes" row the bytes must differ, in the others they must
    // be equal.
    QCOMPARE(TestSupport::readAll(work.filePath("old.mp3")) == older, !replaced);
    // Quiet leaves failures only: neither the converted file nor the skipped one is told.
    QCOMPARE(run.out.contains(u"skip  old.wav → old.mp3: the output exists"_s), !replaced && !quiet);
    QCOMPARE(run.out.contains(u"ok  new.wav → new.mp3"_s), !quiet);
    QCOMPARE(run.err, QString());
}

void TestBatchCommand::interrupt_stopsLikeStopNow_data()
{
    QTest::addColumn<int>("signal");
    // False starts the program through the TOLVANE_WITHOUTPIDFD helper, as
    // withoutProcessDescriptors_convertsAsUsual does.
    QTest::addColumn<bool>("pidfd");
    QTest::newRow("Ctrl+C") << SIGINT << true;
    QTest::newRow("termination") << SIGTERM << true;
    QTest::newRow("Ctrl+C, no process descriptors") << SIGINT << false;
}

void TestBatchCommand::interrupt_stopsLikeStopNow()
{
    QFETCH(int, signal);
    QFETCH(bool, pidfd);
    ProgramCopy copy("tolvane");
    // A first run: the batch reads the defaults and writes no settings file of its own.
    QVERIFY(QFile::remove(copy.settingsFile()));
    QTemporaryDir work;
    const QString source = work.filePath("long.wav");
    // Five minutes of audio keep LAME busy long enough for the signal to arrive in the middle of
    // the file.
    TestSupport::writeWav(source, 300);
    // Remembered to show afterwards that stopping cleared away the output and not the source.
    const qint64 size = QFileInfo(source).size();
    const QString out = work.filePath("out");
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(work.path());
    const QStringList arguments{"--batch", "-o", out, "--log", "run.log", "long.wav"};
    // The signal below goes to the process id QProcess knows, so behind the helper the program has
    // to be reachable under that same id.
    if (pidfd)
        process.start(copy.program(), arguments);
    else
        process.start(TOLVANE_WITHOUTPIDFD, QStringList{copy.program()} + arguments);
    // LAME is at work once its output grows.
    QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(out).isEmpty() && QFileInfo(out + u'/' + filesBelow(out).first()).size() > 0,
                             30000);

    ::kill(pid_t(process.processId()), signal);

    QVERIFY(process.waitForFinished(30000));
    // A normal exit is demanded because the program must catch the signal and end by itself; dying
    // of it would leave no chance to clean up or to write the log.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 130 is the shells' 128 plus SIGINT's number 2. A termination gives the same code here, not
    // the 143 that 128 plus 15 would make.
    QCOMPARE(process.exitCode(), 130);
    // The partly written MP3 seen a moment ago must be gone. The folder itself may stay, as only
    // files are listed.
    QCOMPARE(filesBelow(out), QStringList());
    QCOMPARE(QFileInfo(source).size(), size);
    // Stopped in its first file, the batch still says so, on standard error and in its log, below the folder it
    // made.
    const QString stopped = "Stopped: 0 of 1 files converted";
    QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(stopped));
    // The log uses CR LF and puts an empty line between the folder's message and the closing one.
    // Trimming drops the line end after the last message.
    QCOMPARE(QString::fromUtf8(TestSupport::readAll(work.filePath("run.log"))).trimmed(),
             u"made the output folder \"%1\"\r\n\r\n%2"_s.arg(out, stopped));
    // The converter is given a path below the output folder, so a LAME left running after its
    // parent's end would be found by that path.
    QVERIFY(!processNames(out));
    // The file was removed before the run, so its absence shows that neither the start nor the
    // stop wrote one.
    QVERIFY(!QFile::exists(copy.settingsFile()));
}

void TestBatchCommand::usageErrors_startNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The beginning of the message is enough; the end may carry further explanation.
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option") << QStringList{"--fast", "a.wav"} << "tolvane: unknown option \"--fast\"";
    QTest::newRow("bad jobs") << QStringList{"-j", "none", "a.wav"} << "tolvane: --jobs: \"none\" is not";
    QTest::newRow("no files") << QStringList{"-o", "out"} << "tolvane: no files, folders or playlists to convert";
}

void TestBatchCommand::usageErrors_startNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    // A valid source is there, so nothing but the arguments can keep the batch from converting.
    TestSupport::writeWav(work.filePath("a.wav"), 1);

    const Run run = runBatch(copy, arguments, work.path());

    // Code 2 sets a wrong command line apart from code 1, which stands for files that failed.
    QVERIFY2(run.exitCode == 2, qPrintable(described(run)));
    // The message must be a single line, so a usage error may not print the whole help after it.
    QVERIFY2(run.err.startsWith(error) && run.err.count(u'\n') == 1, qPrintable(run.err));
    QCOMPARE(run.out, QString());
    // The listing covers the entire working folder: no MP3, no log and no partial file may have
    // appeared.
    QCOMPARE(filesBelow(work.path()), QStringList{"a.wav"});
}

void TestBatchCommand::terminal_showsALiveLineAndAsks()
{
    // script(1) gives the program a terminal of its own, as a user's shell does; what is typed goes to it.
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    // Twenty seconds for this file and one for the other make their lines easy to tell apart:
    // "0:20" belongs to a.wav.
    TestSupport::writeWav(work.filePath("a.wav"), 20);
    TestSupport::writeWav(work.filePath("b.wav"), 1);
    QVERIFY(TestSupport::writeAll(work.filePath("b.mp3"), "an older MP3"));
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(work.path());
    // The options keep script quiet, make it pass on the program's exit code and flush its output
    // at once; /dev/null takes its transcript. The command is a single string read by a shell, so
    // the file names in it are free of blanks.
    process.start("script", {"-qefc", copy.program() + " --batch a.wav b.wav", "/dev/null"});
    QVERIFY(process.waitForStarted());
    // Typed before the question appears: the terminal holds the line until the program reads it.
    // One answer suffices, as b.mp3 is the only output that exists.
    process.write("y\n");
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    // A terminal merges both of the program's streams and echoes what is typed, so all of it
    // arrives on script's standard output.
    const QString shown = QString::fromUtf8(process.readAllStandardOutput());

    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(shown.contains("b.mp3 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: "), qPrintable(shown));
    // The text placed there has no playing time, so a length near one second proves that the file
    // was replaced.
    QVERIFY(TestSupport::mp3Seconds(work.filePath("b.mp3")) > 0.9);
    // A carriage return followed by the sequence that erases to the line's end: each progress line
    // is drawn over the one before.
    QVERIFY2(shown.contains("\r\x1b[K  0% ["), qPrintable(shown));
    QVERIFY2(shown.contains(" 0/2 files"), qPrintable(shown));
    QVERIFY2(shown.contains(u"ok  a.wav → a.mp3  0:20"_s), qPrintable(shown));
    QVERIFY2(shown.contains("Encoded 2 files in "), qPrintable(shown));
}

void TestBatchCommand::terminal_noneKeepsEveryOutput_ctrlCStops_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("exitCode");
    // The answer for "none" is "o", because "n" already means "no" for a single file.
    QTest::newRow("none") << QByteArray("o\n") << 0;
    // The terminal turns Ctrl+C into SIGINT for the program, as at a user's keyboard.
    QTest::newRow("Ctrl+C") << QByteArray("\x03") << 130;
}

void TestBatchCommand::terminal_noneKeepsEveryOutput_ctrlCStops()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, exitCode);
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    // a and b get an older output and c gets none. So two questions would be possible, and c shows
    // whether the batch goes on after the answer.
    for (const char *name : {"a", "b", "c"}) {
        TestSupport::writeWav(work.filePath(QString(name) + ".wav"), 1);
        // Wrapped in a QByteArray to compare the characters; two plain C strings would be compared
        // by address.
        if (QByteArray(name) != "c")
            QVERIFY(TestSupport::writeAll(work.filePath(QString(name) + ".mp3"), "older"));
    }
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(work.path());
    process.start("script", {"-qefc", copy.program() + " --batch a.wav b.wav c.wav", "/dev/null"});
    QVERIFY(process.waitForStarted());
    // Waits for the question, since a Ctrl+C sent earlier could hit the program before it asks.
    // Peeking leaves the text in the buffer, so the count below still sees it.
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(process.peek(4096)).contains("Replace it?"), RunTimeoutMs);
    process.write(typed);
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    const QString shown = QString::fromUtf8(process.readAllStandardOutput());

    QCOMPARE(process.exitCode(), exitCode);
    // A single question although two outputs exist: either answer settles the matter for the rest
    // of the batch.
    QCOMPARE(shown.count("Replace it?"), 1);
    for (const char *name : {"a.mp3", "b.mp3"})
        QCOMPARE(TestSupport::readAll(work.filePath(name)), QByteArray("older"));
    // None: the files whose outputs stay are skipped and the rest converts; Ctrl+C: nothing starts.
    QCOMPARE(QFileInfo(work.filePath("c.mp3")).size() > 0, exitCode == 0);
}

void TestBatchCommand::namesFromTags_andReplayGain()
{
    ProgramCopy encoder("tolvane");
    ProgramCopy decoder("mirrosk");
    QTemporaryDir work;
    TestSupport::writeWav(work.filePath("take.wav"), 2);
    // The colon in the title is there on purpose, to show how a character that is replaced in file
    // names comes through.
    QVERIFY(TestSupport::make("flac", {"--silent", "--tag=ARTIST=Band", "--tag=TITLE=Song: Live",
                                       work.filePath("take.wav"), "-o", work.filePath("take.flac")}));

    // The slash in the pattern separates folders, so the artist becomes a folder below MP3. The
    // colon turns into an underscore: "Song: Live" is stored as "Song_ Live.mp3".
    Run run = runBatch(encoder, {"--replaygain", "--name", "%artist%/%title%", "-o", "MP3", "take.flac"}, work.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    const QString mp3 = work.filePath("MP3/Band/Song_ Live.mp3");
    QVERIFY2(QFile::exists(mp3), qPrintable(described(run)));
    QProcess probe;
    // This output format prints the bare value without a section name, so it can be checked by its
    // ending. The gain itself depends on the audio and is not pinned.
    probe.start("ffprobe",
                {"-v", "error", "-show_entries", "format_tags=REPLAYGAIN_TRACK_GAIN", "-of", "csv=p=0", mp3});
    QVERIFY(probe.waitForFinished(30000));
    QVERIFY2(QString::fromUtf8(probe.readAllStandardOutput()).trimmed().endsWith(" dB"), qPrintable(mp3));

    // The decoder names its WAV files from the MP3's ID3 tag the same way.
    run = runBatch(decoder, {"--name", "%artist% - %title%", "-o", "WAV", mp3}, work.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // The pattern has no slash this time, so artist and title end up in one file name. The artist
    // does not occur in the MP3's own file name.
    QVERIFY(QFile::exists(work.filePath("WAV/Band - Song_ Live.wav")));
}

void TestBatchCommand::outputFolder_madeIsSaidOnceInQuotes_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("quiet");
    /** Relative to the working folder, topmost first: the last is the output folder, the others above it. */
    QTest::addColumn<QStringList>("made");
    // A blank pasted with the path makes a folder beside "MP3" that a file dialog shows as the same.
    QTest::newRow("new, a blank at its end") << "MP3 " << QStringList{"MP3"} << false << QStringList{"MP3 "};
    QTest::newRow("new, below a new folder")
        << "Music/MP3" << QStringList{} << false << QStringList{"Music", "Music/MP3"};
    QTest::newRow("there already") << "MP3 " << QStringList{"MP3 "} << false << QStringList{};
    // Quiet prints failures only; the run log still tells it.
    QTest::newRow("new, quietly") << "MP3 " << QStringList{} << true << QStringList{"MP3 "};
}

void TestBatchCommand::outputFolder_madeIsSaidOnceInQuotes()
{
    QFETCH(QString, output);
    QFETCH(QStringList, existing);
    QFETCH(bool, quiet);
    QFETCH(QStringList, made);
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    for (const QString &folder : existing)
        QVERIFY(QDir(work.path()).mkpath(folder));
    // Three files with two jobs: conversions that start side by side must not each report the new
    // folder.
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        TestSupport::writeWav(work.filePath(name), 1);
    QStringList options{"-j", "2", "-o", output, "--log", "run.log", "a.wav", "b.wav", "c.wav"};
    if (quiet)
        options.prepend("-q");

    const Run run = runBatch(copy, options, work.path());

    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // The folder is the one named, blank and all; nothing went into the one beside it.
    QCOMPARE(filesBelow(work.filePath(output)), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
    // For "MP3 " this looks into "MP3". In the first row that folder exists and must have stayed
    // empty; in the others it does not exist, which gives an empty list too.
    if (output.endsWith(u' '))
        QCOMPARE(filesBelow(work.filePath(output.trimmed())), QStringList());
    QStringList lines;
    for (qsizetype i = 0; i < made.size(); ++i) {
        // Only the last entry is called the output folder. For "Music/MP3" the lines are: made the
        // folder ".../Music", then made the output folder ".../Music/MP3".
        lines.append(u"made the %1\"%2\""_s.arg(i == made.size() - 1 ? "output folder "_L1 : "folder "_L1,
                                                work.filePath(made.at(i))));
    }
    // Each on a line of its own, once, before the files' lines, on standard output where they go.
    const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
    const QStringList printed = quiet ? QStringList() : lines;
    // The filter shows that each line occurs once and in order, and the next comparison that
    // nothing stands before them. When the folder was there already both lists are empty, so any
    // such line fails the test.
    QCOMPARE(out.filter(QRegularExpression("^made ")), printed);
    QCOMPARE(out.mid(0, printed.size()), printed);
    QCOMPARE(run.err, QString());
    // The run log begins with them.
    const QStringList log = QString::fromUtf8(TestSupport::readAll(work.filePath("run.log"))).split("\r\n");
    // Compared with the full list even in the quiet row, where standard output has none of them.
    QCOMPARE(log.filter(QRegularExpression("^made ")), lines);
    QCOMPARE(log.mid(0, lines.size()), lines);
}

void TestBatchCommand::emptyName_keepsTheSourcesName_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");
    // The settings' pattern applies where the command line names none.
    QTest::newRow("no --name") << QStringList{} << "MP3/Band - Song.mp3";
    // An empty value counts as given: it switches the settings' pattern off instead of falling
    // back to it. Both ways of writing it must be told apart from a missing option.
    QTest::newRow("--name \"\"") << QStringList{"--name", ""} << "MP3/take.mp3";
    QTest::newRow("--name=") << QStringList{"--name="} << "MP3/take.mp3";
}

void TestBatchCommand::emptyName_keepsTheSourcesName()
{
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    // The pattern is in the settings for every row, so the rows differ by the command line alone.
    ProgramCopy copy("tolvane", "[General]\r\nPlaySound=0\r\n[Options]\r\nNamePattern=%artist% - %title%\r\n");
    QTemporaryDir work;
    TestSupport::writeWav(work.filePath("take.wav"), 1);
    QVERIFY(TestSupport::make("flac", {"--silent", "--tag=ARTIST=Band", "--tag=TITLE=Song", work.filePath("take.wav"),
                                       "-o", work.filePath("take.flac")}));

    const Run run = runBatch(copy, options + QStringList{"-o", "MP3", "take.flac"}, work.path());

    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    // The listing is relative to the MP3 folder, so the expected path is reduced to its file name.
    QCOMPARE(filesBelow(work.filePath("MP3")), QStringList{QFileInfo(output).fileName()});
    QVERIFY(TestSupport::mp3Seconds(work.filePath(output)) > 0.9);
    QVERIFY2(run.out.contains(u"ok  take.flac → %1"_s.arg(output)), qPrintable(run.out));
}

void TestBatchCommand::replayGain_albumPartlyKept_noAlbumGainUntilReplacedWhole_data()
{
    QTest::addColumn<QStringList>("options");
    // What is typed at a terminal's questions; nothing: the output is piped, and nobody is asked.
    QTest::addColumn<QByteArray>("typed");
    // How many of the first batch's three outputs the second batch writes again.
    QTest::addColumn<int>("replaced");
    /** What the second batch is given: the folder, or the new track alone. */
    QTest::addColumn<QString>("named");
    // With --overwrite=no the three old outputs stay, and only the new track is converted.
    QTest::newRow("no") << QStringList{"--overwrite=no"} << QByteArray() << 0 << "Album";
    QTest::newRow("ask without a terminal") << QStringList{} << QByteArray() << 0 << "Album";
    // One answer for each existing output, in order: a.mp3 is replaced, b.mp3 and c.mp3 are kept.
    QTest::newRow("one yes at the terminal") << QStringList{} << QByteArray("y\nn\nn\n") << 1 << "Album";
    // The tracks converted before are not even named: the album is still not converted whole.
    QTest::newRow("only the new track named") << QStringList{} << QByteArray() << 0 << "Album/d.flac";
}

void TestBatchCommand::replayGain_albumPartlyKept_noAlbumGainUntilReplacedWhole()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, typed);
    QFETCH(int, replaced);
    QFETCH(QString, named);
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    const QString album = work.filePath("Album");
    QVERIFY(QDir().mkpath(album));
    // The three tracks differ widely in level, from 0.08 to 0.9, so their track gains lie apart
    // and none passes easily for the album's.
    QVERIFY(TestSupport::albumTrack(album + "/a.flac", 0.08, "Quiet", 1));
    QVERIFY(TestSupport::albumTrack(album + "/b.flac", 0.3, "Middle", 2));
    QVERIFY(TestSupport::albumTrack(album + "/c.flac", 0.9, "Loud", 3));
    const QStringList first{work.filePath("MP3/a.mp3"), work.filePath("MP3/b.mp3"), work.filePath("MP3/c.mp3")};
    // Compares each MP3's album gain with the one loudgain computes over the same files, within
    // the agreed tolerance. The list handed in must be the whole album, as the scan takes exactly
    // these files for it.
    const auto agreeWithLoudgain = [](const QStringList &mp3s) {
        const QMap<QString, double> scanned = TestSupport::loudgainOf(mp3s);
        QVERIFY(scanned.contains("Album"));
        for (const QString &mp3 : mp3s) {
            const QString gain = TestSupport::probedReplayGain(mp3).value("REPLAYGAIN_ALBUM_GAIN");
            QVERIFY2(std::abs(TestSupport::decibels(gain) - scanned["Album"]) <= TestSupport::GainAgreementDb,
                     qPrintable(mp3 + ": " + gain + " against " + QString::number(scanned["Album"])));
        }
    };

    Run run = runBatch(copy, {"--replaygain", "-o", "MP3", "Album"}, work.path());
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    agreeWithLoudgain(first);
    // A failed QVERIFY inside the lambda returns from the lambda only, so the test has to ask for
    // the failure and leave by itself.
    if (QTest::currentTestFailed())
        return;
    // The bytes as the first batch wrote them: they tell later which outputs the second batch left
    // alone.
    QList<QByteArray> before;
    for (const QString &mp3 : first)
        before.append(TestSupport::readAll(mp3));

    // A fourth track joins the folder, which is converted again with the three outputs there.
    QVERIFY(TestSupport::albumTrack(album + "/d.flac", 0.5, "Late", 4));
    QString said;
    if (typed.isEmpty()) {
        run = runBatch(copy, QStringList{"--replaygain", "-o", "MP3"} + options + QStringList{named}, work.path());
        QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
        // On a pipe the notice about the album gain goes to standard error; on a terminal it is
        // picked out of the merged output below.
        said = run.err;
    } else {
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        process.setWorkingDirectory(work.path());
        // The row's options are not passed on here, so a row with typed answers must leave them
        // empty.
        process.start("script", {"-qefc", copy.program() + " --batch --replaygain -o MP3 " + named, "/dev/null"});
        QVERIFY(process.waitForStarted());
        process.write(typed);
        QVERIFY(process.waitForFinished(RunTimeoutMs));
        said = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(process.exitCode() == 0, qPrintable(said));
        // One question for each of a, b and c. The new track has no output and is converted
        // unasked.
        QCOMPARE(said.count("Replace it?"), 3);
    }

    int untouched = 0;
    for (qsizetype i = 0; i < first.size(); ++i)
        untouched += TestSupport::readAll(first[i]) == before[i] ? 1 : 0;
    // After one yes, two of the three must be unchanged; in the other rows all three.
    QCOMPARE(untouched, int(first.size()) - replaced);
    QStringList all = first;
    all.append(work.filePath("MP3/d.mp3"));
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Kept outputs are left out of the check, since they still carry the album gain from the
        // first batch.
        if (i < first.size() && TestSupport::readAll(all[i]) == before[i])
            continue;
        // Written by this batch: its track's gain, and no album gain from part of the album.
        QCOMPARE(TestSupport::probedReplayGain(all[i]).keys(),
                 (QStringList{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
    }
    // Said once for the album, however many of its tracks this batch converted.
    QVERIFY2(said.count("the album gain of \"Record\" was not written") == 1, qPrintable(said));
    // A terminal ends its lines with CR LF.
    QVERIFY2(said.contains(QRegularExpression("list every file of the album and convert them again with "
                                              "--overwrite=yes\r?\n")),
             qPrintable(said));

    // As the advice says: every file of the album again, every output replaced, gets the whole album's gain.
    run = runBatch(copy, {"--replaygain", "-o", "MP3", "--overwrite=yes", "Album"}, work.path());
    QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(described(run)));
    // Now loudgain scans all four files, so a gain left over from the three-track album would have
    // to agree with the new one to pass.
    agreeWithLoudgain(all);
}

void TestBatchCommand::decoder_convertsBack()
{
    ProgramCopy copy("mirrosk");
    QTemporaryDir work;
    TestSupport::writeWav(work.filePath("song.wav"), 2);
    QVERIFY(TestSupport::make("lame", {"--quiet", work.filePath("song.wav"), work.filePath("song.mp3")}));
    // Leaves WAV data under an .mp3 name, which the decoder must refuse. It also takes song.wav
    // away, so the one checked below can only be the decoder's.
    QVERIFY(QFile::rename(work.filePath("song.wav"), work.filePath("named.mp3")));

    const Run run = runBatch(copy, {"-o", "WAV", "song.mp3", "named.mp3"}, work.path());

    QVERIFY2(run.exitCode == 1, qPrintable(described(run)));
    // Two seconds are 88200 frames at 44.1 kHz. The decoded file may be longer, because the
    // encoder's padding is part of the MP3, but not shorter.
    QVERIFY(TestSupport::wavFrames(work.filePath("WAV/song.wav")) >= 2 * 44100);
    QVERIFY2(run.out.contains(u"ok  song.mp3 → WAV/song.wav  0:02"_s), qPrintable(run.out));
    QVERIFY2(run.err.startsWith("FAIL  named.mp3: "), qPrintable(run.err));
    // A refused source must not leave an empty or partial WAV behind.
    QVERIFY(!QFile::exists(work.filePath("WAV/named.wav")));
}

void TestBatchCommand::decoder_mpegLayers_convertWhole_cutOnesKept_data()
{
    QTest::addColumn<QString>("name");
    // "ffmpeg" makes Layer II from the tone with the arguments; "hand" writes Layer I frames of silence.
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("sampleRate");
    // Serves as the tolerance for the decoded length: 1152 samples for Layer II, 384 for Layer I.
    QTest::addColumn<int>("samplesPerFrame");
    // Bytes cut off the end, within the last frame: such a file must never pass as whole.
    QTest::addColumn<int>("cut");
    const QStringList stereo{"-c:a", "mp2"};
    // Half the sample rate and one channel, so a decoder that assumed 44.1 kHz or stereo would
    // give a wrong length.
    const QStringList lowRateMono{"-ar", "22050", "-ac", "1", "-c:a", "mp2"};
    QTest::newRow("Layer II") << "broadcast.mp2"
                              << "ffmpeg" << stereo << 44100 << 1152 << 0;
    QTest::newRow("MPEG-2 Layer II, mono, with CRCs") << "lsf.mp2"
                                                      << "ffmpeg" << lowRateMono << 22050 << 1152 << 0;
    QTest::newRow("Layer II named .mpa") << "recording.mpa"
                                         << "ffmpeg" << stereo << 44100 << 1152 << 0;
    QTest::newRow("Layer I") << "old.mp1"
                             << "hand" << QStringList() << 48000 << 384 << 0;
    QTest::newRow("Layer II cut") << "cut.mp2"
                                  << "ffmpeg" << stereo << 44100 << 1152 << 300;
    QTest::newRow("Layer I cut") << "cut.mp1"
                                 << "hand" << QStringList() << 48000 << 384 << 100;
}

void TestBatchCommand::decoder_mpegLayers_convertWhole_cutOnesKept()
{
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(QStringList, arguments);
    QFETCH(int, sampleRate);
    QFETCH(int, samplesPerFrame);
    QFETCH(int, cut);
    ProgramCopy copy("mirrosk");
    QTemporaryDir work;
    const QString source = work.filePath(name);
    qint64 samples = 0;
    if (maker == "ffmpeg") {
        samples = TestSupport::writeWav(work.filePath("tone.wav"), 3);
        QVERIFY(TestSupport::make("ffmpeg", QStringList{"-loglevel", "error", "-i", work.filePath("tone.wav")} +
                                                arguments + QStringList{"-f", "mp2", source}));
        // The tone is counted at 44.1 kHz and has to be converted to the row's rate: three seconds
        // are 132300 samples there and 66150 at 22050 Hz. Multiplying first keeps the whole-number
        // division exact.
        samples = samples * sampleRate / 44100;
    } else {
        // MPEG-1 Layer I, 384 kbit/s, 48 kHz, stereo, no CRC: 384 bytes a frame; all-zero bit allocations are silence.
        constexpr int Frames = 300;
        // The frame size follows from the figures above: 384 samples last 8 ms at 48 kHz, and 384
        // kbit/s fill 384 bytes in that time.
        QByteArray frame(384, '\0');
        frame.replace(0, 4, QByteArray::fromHex("ffffc400"));
        QVERIFY(TestSupport::writeAll(source, frame.repeated(Frames)));
        // 300 frames of 384 samples are 115200 samples, or 2.4 seconds.
        samples = Frames * 384;
    }
    QByteArray bytes = TestSupport::readAll(source);
    if (cut > 0)
        QVERIFY(TestSupport::writeAll(source, bytes.chopped(cut)));
    // Read again after the cut, so that the comparison after the run is with the source as the
    // program got it.
    bytes = TestSupport::readAll(source);

    const Run run = runBatch(copy, {"-o", "WAV", name}, work.path());

    const QString wav = work.filePath("WAV/" + QFileInfo(name).completeBaseName() + ".wav");
    const qint64 written = TestSupport::wavFrames(wav);
    QVERIFY2(written > 0, qPrintable(described(run)));
    // LAME drops its decoder's delay (241 samples at the start) and the partial frame of a cut file.
    QVERIFY2(std::abs(written - samples) < samplesPerFrame + (cut > 0 ? samplesPerFrame : 0),
             qPrintable(QString::number(written) + " of " + QString::number(samples)));
    // The source must be byte for byte the same, whether it was whole or cut.
    QCOMPARE(TestSupport::readAll(source), bytes);
    if (cut == 0) {
        QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
        // The line break in front is part of the match: the message about the new WAV folder is
        // printed before the file's line.
        QVERIFY2(run.out.contains(u"\nok  "_s + name + u" → WAV/"_s), qPrintable(run.out));
        return;
    }
    // A cut file counts as failed and gets no "ok" line, although its output was written and
    // measured above.
    QVERIFY2(run.exitCode == 1 && !run.out.contains(u"ok  "_s), qPrintable(described(run)));
    // The name is escaped because its dot would otherwise match any character. The number of
    // seconds is left open, since it depends on the frames that remain.
    QVERIFY2(QRegularExpression(u"^FAIL  "_s + QRegularExpression::escape(name) +
                                u": the source's stream breaks off after [0-9.]+ s, so the file was cut short; the "
                                u"output holds all of it and was kept\n"_s)
                 .match(run.err)
                 .hasMatch(),
             qPrintable(described(run)));
}

void TestBatchCommand::decoder_chapters_becomeCuePoints_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    // Two rates, because cue points are counted in samples: the same chapter lies at a different
    // position in each row.
    QTest::newRow("44.1 kHz stereo") << 44100 << 2;
    QTest::newRow("22.05 kHz mono") << 22050 << 1;
}

void TestBatchCommand::decoder_chapters_becomeCuePoints()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    ProgramCopy copy("mirrosk");
    QTemporaryDir work;
    TestSupport::writeWav(work.filePath("talk.wav"), 5, sampleRate, channels);
    QVERIFY(TestSupport::make("lame", {"--quiet", work.filePath("talk.wav"), work.filePath("plain.mp3")}));
    // ffmpeg writes a chapter list as ID3 CHAP frames with their titles in TIT2 frames, as podcast tools do; the
    // chapters come out of order, and the last starts after the audio ends.
    QVERIFY(TestSupport::writeAll(work.filePath("chapters.txt"), ";FFMETADATA1\ntitle=Episode 12\n"
                                                                 "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=3250\n"
                                                                 "title=Interview – Teil 2\n"
                                                                 "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\n"
                                                                 "title=Intro\n"
                                                                 "[CHAPTER]\nTIMEBASE=1/1000\nSTART=3257\nEND=5000\n"
                                                                 "title=Outro\n"
                                                                 "[CHAPTER]\nTIMEBASE=1/1000\nSTART=9000\nEND=9500\n"
                                                                 "title=Never reached\n"));
    // Audio comes from the first input, tags and chapters from the text file. Copying the stream
    // leaves LAME's frames as they are.
    QVERIFY(TestSupport::make("ffmpeg", {"-loglevel", "error", "-i", work.filePath("plain.mp3"), "-i",
                                         work.filePath("chapters.txt"), "-map", "0", "-map_metadata", "1",
                                         "-map_chapters", "1", "-c", "copy", work.filePath("episode.mp3")}));

    const Run run = runBatch(copy, {"-o", "WAV", "episode.mp3"}, work.path());

    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    const QString wav = work.filePath("WAV/episode.wav");
    // The walk goes through the file's chunks and reports a fault in their structure, so the
    // points read from it below can be relied on.
    const TestSupport::RiffWalk walk = TestSupport::walkRiff(TestSupport::readAll(wav));
    QVERIFY2(walk.fault.isEmpty(), qPrintable(walk.fault));
    // Turns milliseconds into a sample position, rounded down: 1500 ms give 66150 at 44.1 kHz, and
    // 3257 ms give 143633 where the exact value is 143633.7.
    const auto at = [&](int ms) {
        return quint32(qint64(ms) * sampleRate / 1000);
    };
    // In order of time although the list was not, and without the fourth chapter: it starts at 9
    // seconds and the audio lasts 5.
    const QList<std::pair<quint32, QString>> expected{
        {0, "Intro"}, {at(1500), "Interview – Teil 2"}, {at(3257), "Outro"}};
    QCOMPARE(TestSupport::cuePoints(walk), expected);
    QVERIFY(walk.ids().contains("LIST/INFO"));
    // sox reads the file from end to end without a word about its chunks.
    QProcess sox;
    // sox prints its statistics and its warnings both on standard error, so one stream serves the
    // checks that follow.
    sox.start("sox", {wav, "-n", "stat"});
    QVERIFY(sox.waitForFinished(RunTimeoutMs));
    const QString soxSaid = QString::fromUtf8(sox.readAllStandardError());
    QVERIFY2(sox.exitCode() == 0 && !soxSaid.contains("WARN") && !soxSaid.contains("FAIL"), qPrintable(soxSaid));
    // Matches any length from 5.00 to just under 5.10 seconds, which leaves room for the encoder's
    // padding.
    QVERIFY2(soxSaid.contains(u"Length (seconds):      5.0"_s), qPrintable(soxSaid));

    // A tagger that writes the WAV's tags again keeps the points where they are.
    {
        // The block closes the file before it is read again. The second argument leaves out the
        // audio properties, which are not needed here.
        TagLib::RIFF::WAV::File file(QFile::encodeName(wav).constData(), false);
        QVERIFY(file.isValid());
        // Both kinds of tag get the new title, which is longer than "Episode 12", so the chunks
        // holding it change size when the file is saved.
        file.InfoTag()->setTitle("Episode 12, cut");
        file.ID3v2Tag()->setTitle("Episode 12, cut");
        QVERIFY(file.save());
    }
    const TestSupport::RiffWalk again = TestSupport::walkRiff(TestSupport::readAll(wav));
    QVERIFY2(again.fault.isEmpty(), qPrintable(again.fault));
    QCOMPARE(TestSupport::cuePoints(again), expected);
    // One cue chunk only: the old one must not be left beside a new copy. Chunk names have four
    // characters, hence the blank.
    QCOMPARE(again.ids().count("cue "), 1);
    QVERIFY(again.body("LIST/INFO").contains("Episode 12, cut"));
}

void TestBatchCommand::withoutProcessDescriptors_convertsAsUsual()
{
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        TestSupport::writeWav(work.filePath(name), 2);
    // Set up by hand because runBatch starts the program directly, while here the helper is
    // started and gets the program as its first argument.
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(work.path());
    // More files than jobs, so the third can start only after the program has noticed the end of
    // an earlier one.
    process.start(TOLVANE_WITHOUTPIDFD, {copy.program(), "--batch", "-j", "2", "a.wav", "b.wav", "c.wav"});
    QVERIFY(process.waitForFinished(RunTimeoutMs));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(process.exitCode() == 0, qPrintable(out + QString::fromUtf8(process.readAllStandardError())));
    QCOMPARE(out.count(QRegularExpression("^ok  ", QRegularExpression::MultilineOption)), 3);
    for (const char *name : {"a.mp3", "b.mp3", "c.mp3"}) {
        const double seconds = TestSupport::mp3Seconds(work.filePath(name));
        // The lower limit is the full two seconds: padding may lengthen an MP3, but a conversion
        // taken for finished too early would be shorter.
        QVERIFY2(seconds >= 2 && seconds < 2.2, name);
    }
}

void TestBatchCommand::coverBeside_goesIntoSourcesWithoutOne_data()
{
    // The pictures in the album's folder, "name=colour" (a colour of "none" makes a file that is no picture), and
    // the one that the source without a picture of its own gets.
    QTest::addColumn<QStringList>("pictures");
    // The file whose bytes must be found in the MP3, in the letter case used on disk.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("type");

    QTest::newRow("one, letter case aside") << QStringList{"Cover.JPG=red"} << "Cover.JPG"
                                            << "image/jpeg";
    // "cover" goes before "front" and "folder" whatever the type: the PNG is taken although two
    // JPEGs lie beside it.
    QTest::newRow("the name before the type")
        << QStringList{"folder.jpg=green", "front.jpg=yellow", "COVER.png=red"} << "COVER.png"
        << "image/png";
    QTest::newRow("a JPEG before a PNG of one name")
        << QStringList{"folder.png=green", "Folder.jpg=red"} << "Folder.jpg"
        << "image/jpeg";
    // The better name holds text, so the choice cannot rest on names alone: the content has to be
    // recognised as a picture.
    QTest::newRow("no picture within: the next") << QStringList{"cover.jpg=none", "front.png=red"} << "front.png"
                                                 << "image/png";
}

void TestBatchCommand::coverBeside_goesIntoSourcesWithoutOne()
{
    QFETCH(QStringList, pictures);
    QFETCH(QString, expected);
    QFETCH(QString, type);
    ProgramCopy copy("tolvane");
    QTemporaryDir work;
    const QString album = work.filePath("Album");
    QVERIFY(QDir().mkpath(album));
    for (const QString &picture : pictures) {
        // "Cover.JPG=red" is split at the equals sign into the file name and its colour.
        const QString name = picture.section(u'=', 0, 0);
        const QString colour = picture.section(u'=', 1);
        if (colour == "none"_L1)
            QVERIFY(TestSupport::writeAll(album + u'/' + name, "a list of the songs, saved under the wrong name\n"));
        else
            QVERIFY(makePicture(album + u'/' + name, colour));
    }
    // Kept outside the album's folder, where it would be one more file beside the tracks. Blue is
    // used by no row, so its bytes cannot be mistaken for the folder's picture.
    const QString own = work.filePath("own.png");
    QVERIFY(makePicture(own, "blue"));
    TestSupport::writeWav(work.filePath("take.wav"), 1);
    // Both tracks come from the same recording and differ only in the picture that one of them is
    // given next.
    for (const char *name : {"plain.flac", "pictured.flac"})
        QVERIFY(TestSupport::make("flac", {"--silent", "-o", album + u'/' + name, work.filePath("take.wav")}));
    QVERIFY(TestSupport::make("metaflac", {"--import-picture-from=" + own, album + "/pictured.flac"}));

    const Run run = runBatch(copy, {"-o", "MP3", "Album"}, work.path());

    // The picture files lie in the folder being converted and, like the text under a picture's
    // name, must not count as failures.
    QVERIFY2(run.exitCode == 0, qPrintable(described(run)));
    const auto [plainPicture, plainType] = pictureOf(work.filePath("MP3/plain.mp3"));
    // Compared byte for byte: the picture goes into the tag as it is, without being encoded again.
    QCOMPARE(plainPicture, TestSupport::readAll(album + u'/' + expected));
    QCOMPARE(plainType, type);
    // A source's own picture wins over the folder's.
    const auto [ownPicture, ownType] = pictureOf(work.filePath("MP3/pictured.mp3"));
    QCOMPARE(ownPicture, TestSupport::readAll(own));
    QCOMPARE(ownType, u"image/png"_s);
    // The tag went in before LAME's first frame: the MP3 still plays its whole length.
    QVERIFY(std::abs(TestSupport::mp3Seconds(work.filePath("MP3/plain.mp3")) - 1.0) < 0.1);
}

// Generates main(). The moc file follows because the test class is declared in this source file
// and not in a header.
QTEST_MAIN(TestBatchCommand)
#include "tst_batchcommand.moc"
