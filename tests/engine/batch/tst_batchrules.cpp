// A program's batch over the real LAME without a window: what it converts, logs, asks, deletes and leaves.

#include "batchcontroller.h"
#include "fileintake.h"
#include "filequeue.h"
#include "mpegaudio.h"
#include "programdescription.h"
#include "redirector.h"
#include "sessionfixture.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "tmp3settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using TestSupport::readAll;
using TestSupport::SessionFixture;

namespace {

/** An MP3 file made by LAME from a WAV file of the given length; returns the WAV's sample frames. */
qint64 makeMp3(const QString &mp3, double seconds)
{
    // The WAV gets a name built from the MP3's, such as "one.mp3.source.wav", so it cannot collide
    // with "one.wav", which decoding one.mp3 will write.
    const QString wav = mp3 + ".source.wav";
    const qint64 frames = TestSupport::writeWav(wav, seconds);
    QProcess lame;
    // A constant 128 kbps with LAME found on the search path. The tests that use the result
    // compare lengths, for which the bitrate does not matter.
    lame.start(QStandardPaths::findExecutable("lame"), {"--quiet", "-b", "128", wav, mp3});
    lame.waitForFinished(30000);
    QFile::remove(wav);
    return frames;
}

} // namespace

// Most cases run the real converter, so expectations about its output allow for a few frames.
// Where a test has to step in during a conversion, the source is long instead of the converter
// being held. Each fixture has its own folder, list, settings and host, so the slots do not depend
// on their order.
class TestBatchRules : public QObject
{
    Q_OBJECT

private slots:
    void encoder_runLogRecordsEveryFile();
    void encoder_missingSource_failsAndAnOldOutputStays();
    void encoder_deleteSources_onlyOfConvertedFiles();
    void encoder_threeMinuteTrack_isDone();
    void encoder_bitrateKind_headerAndLength_data();
    void encoder_bitrateKind_headerAndLength();
    void encoder_whenDone_stopsAfterTheFile();
    void encoder_overwriteAnswers_data();
    void encoder_overwriteAnswers();
    void encoder_missingOutDir_isCreated();
    void outDirGoneDuringBatch_madeAgainAndToldOnce_data();
    void outDirGoneDuringBatch_madeAgainAndToldOnce();
    void encoder_existingOutputs_skippedOrReplaced();
    void sharedFaults_toldOnce();
    void encoder_startNext_ignoredWhenNotRunning();
    void encoder_startFailureAfterTheFirst_failsThatFile();
    void decoder_twoFiles_decodeToTheRightLength();
    void decoder_unreadableFile_fails();
    void decoder_bitstreamProblem_fails_data();
    void decoder_bitstreamProblem_fails();
    void sharedOutputName_secondFailsAndKeepsItsSource_data();
    void sharedOutputName_secondFailsAndKeepsItsSource();
    void joiningFile_askedAboutAnExistingOutput_data();
    void joiningFile_askedAboutAnExistingOutput();
    void existingOutput_survivesAStopAndAFailedRun();
    void nameAtTheFileSystemsLimit_converts();
    void keepFolders_twoAlbumsSharingTrackNames_data();
    void keepFolders_twoAlbumsSharingTrackNames();
    void deleteThatFails_isLoggedAndTheFileStillConverted();
};

void TestBatchRules::encoder_runLogRecordsEveryFile()
{
    SessionFixture f(ProgramDescription::tolvane());
    // Different lengths make the summaries differ, about 38, 115 and 230 frames, so a block logged
    // for the wrong file would be noticed.
    const QList<double> seconds{1.0, 3.0, 6.0};
    for (int i = 0; i < seconds.size(); ++i)
        f.add(QString("f%1.wav").arg(i), seconds[i]);

    f.runBatch();
    const QStringList &log = f.run().RunLog();
    // Per file: the closing histogram's rule, header and values, the summary line and an empty line; then
    // the count line.
    QCOMPARE(log.size(), seconds.size() * 5 + 1);
    const QRegularExpression summary(QStringLiteral("^Encoded (\\d+) samples in \\d+:\\d\\d \\(CPU: \\d+:\\d\\d\\) "
                                                    "\\(\\d+\\.\\d+ x\\)$"));
    for (int i = 0; i < seconds.size(); ++i) {
        const QStringList file = log.mid(i * 5, 5);
        QVERIFY2(file.at(0).startsWith("-----") && file.at(1).contains("kbps"), qPrintable(file.join('|')));
        // LAME moves the cursor with escape sequences to redraw its table. They belong to a
        // terminal and must be filtered out before the lines reach the log.
        QVERIFY(!file.join(QString()).contains(u'\x1b'));
        const QRegularExpressionMatch match = summary.match(file.at(3));
        QVERIFY2(match.hasMatch(), qPrintable(file.at(3)));
        // A frame holds 1152 samples: a second of 44.1 kHz audio is about 38 frames.
        const double frames = seconds[i] * 44100 / 1152;
        // The encoder's delay and padding add frames to the bare quotient. One second is 38.3
        // frames, so counts from 36 to 41 pass.
        QVERIFY2(qAbs(match.captured(1).toInt() - frames) <= 3, qPrintable(file.at(3)));
        QCOMPARE(file.at(4), QString());
    }
    QVERIFY(log.last().startsWith("Encoded 3 files in "));
    QCOMPARE(readAll(f.path("Tolvane.log")), log.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(f.host.finishedSummaries, QStringList{"Encoding finished"});
}

void TestBatchRules::encoder_missingSource_failsAndAnOldOutputStays()
{
    SessionFixture f(ProgramDescription::tolvane());
    const QString gone = f.add("gone.wav", 0.5);
    f.add("kept.wav", 0.5);
    QVERIFY(TestSupport::writeAll(f.path("gone.mp3"), "an older MP3"));
    // The source is removed after it was listed, so the row is valid and the failure comes up
    // during the batch.
    QVERIFY(QFile::remove(gone));

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QVERIFY(f.run().AnyError());
    QCOMPARE(f.fileList.fullPaths(), QStringList{gone});
    // The overwrite was agreed to before the start, yet the old MP3 must survive: agreement allows
    // a replacement by a finished file, not a loss through a failed one.
    QCOMPARE(TestSupport::readAll(f.path("gone.mp3")), QByteArray("an older MP3"));
    QVERIFY(QFileInfo(f.path("kept.mp3")).size() > 0);
    const QStringList &log = f.run().RunLog();
    // The reason comes directly before the error line that names the file. At the end of the log,
    // the count of converted files precedes the count of failures.
    QCOMPARE(log.mid(0, 2), (QStringList{"the file is no longer there",
                                         "An error occurred while trying to encode \"" + gone + "\"!"}));
    QCOMPARE(log.last(),
             QString("One file couldn't be encoded, probably wrong format or using with other application."));
    QVERIFY(log.at(log.size() - 2).startsWith("Encoded one file in "));
    QCOMPARE(readAll(f.path("Tolvane.log")), log.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(f.host.questions, (QStringList{"overwrite " + f.path("gone.mp3"), "view log"}));
    QCOMPARE(f.host.summaries.size(), 1);
    QCOMPARE(f.host.summaries.first().failCount, 1); // a batch with errors never closes the program
    QCOMPARE(f.host.finishedSummaries, QStringList{log.last()});
}

void TestBatchRules::encoder_deleteSources_onlyOfConvertedFiles()
{
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    // The unreadable file is first in the list, so the good one behind it also proves that a
    // failure does not end the batch. With deleting switched on, the failed source must still be
    // there afterwards.
    QVERIFY(TestSupport::writeUnreadableWav(f.path("bad.wav"), 0.5));
    QVERIFY(f.fileList.AddFile(f.path("bad.wav")));
    f.add("good.wav", 0.5);

    f.runBatch();
    QVERIFY(!QFileInfo::exists(f.path("good.wav")));
    QVERIFY(QFileInfo(f.path("good.mp3")).size() > 0);
    QVERIFY(QFileInfo::exists(f.path("bad.wav")));
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.run().DoneCount(), 1);
}

void TestBatchRules::encoder_threeMinuteTrack_isDone()
{
    // A track of an album's usual length: LAME's running histogram changes its look shortly before the end.
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    // 180 seconds are 6890.6 frames, and LAME reports 6892. Since Delete is set, a file wrongly
    // judged as failed would also show by its source still being there.
    const QString source = f.add("track.wav", 180);
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(f.run().RunLog().filter(QRegularExpression("^Encoded 6892 samples in ")).size(), 1);
    // The table's rule is redrawn many times while LAME runs. Exactly one in the log means that
    // the closing histogram alone was kept.
    QCOMPARE(f.run().RunLog().filter(QRegularExpression("^-{79}$")).size(), 1);
}

void TestBatchRules::encoder_bitrateKind_headerAndLength_data()
{
    QTest::addColumn<bool>("vbr");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QByteArray>("tag"); // the first frame's information header
    // LAME writes "Info" into the header frame of a constant bitrate file and "Xing" into that of
    // a variable one, so the tag tells which mode reached the converter.
    QTest::newRow("constant") << false << 2 << QByteArray("Info");
    QTest::newRow("V2") << true << 2 << QByteArray("Xing");
    QTest::newRow("V9") << true << 9 << QByteArray("Xing");
}

void TestBatchRules::encoder_bitrateKind_headerAndLength()
{
    QFETCH(bool, vbr);
    QFETCH(int, quality);
    QFETCH(QByteArray, tag);
    SessionFixture f(ProgramDescription::tolvane());
    f.session.mp3Settings().VBR = vbr;
    f.session.mp3Settings().VBRQuality = quality;
    constexpr double Seconds = 6.0;
    f.add("song.wav", Seconds);
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);

    const QString output = f.path("song.mp3");
    const auto stream = MpegAudio::findStream(output);
    // The frame count is optional, and the checks below dereference it. QVERIFY leaves the
    // function when the stream or its count is missing.
    QVERIFY(stream && stream->announcedFrames);
    // LAME adds a frame of its own delay and pads the last: a few frames over the source's length.
    const double sourceFrames = Seconds * 44100 / 1152;
    // Six seconds are 229.7 frames, so 230 to 232 are accepted.
    QVERIFY2(*stream->announcedFrames >= sourceFrames && *stream->announcedFrames <= sourceFrames + 3,
             qPrintable(QString::number(*stream->announcedFrames)));
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The tag sits behind the frame header and its side information, not at the frame's first
    // byte, so the beginning of the frame is searched.
    QVERIFY(file.seek(stream->firstFrame));
    QCOMPARE(file.read(200).contains(tag), true);

    const QStringList &log = f.run().RunLog();
    QCOMPARE(log.size(), 6);
    QVERIFY2(log.at(0).startsWith("-----") && log.at(1).contains("kbps"), qPrintable(log.join('|')));
    // The count in LAME's summary and the one in the header frame may differ by one. With 231
    // announced, a summary of 230 or 231 passes.
    QVERIFY2(log.at(3).startsWith(QString("Encoded %1 samples in ").arg(*stream->announcedFrames - 1)) ||
                 log.at(3).startsWith(QString("Encoded %1 samples in ").arg(*stream->announcedFrames)),
             qPrintable(log.at(3) + " / " + QString::number(*stream->announcedFrames)));
    QVERIFY(log.last().startsWith("Encoded one file in "));
}

void TestBatchRules::encoder_whenDone_stopsAfterTheFile()
{
    SessionFixture f(ProgramDescription::tolvane());
    // The first file is long enough to be caught converting however fast the machine.
    f.add("a.wav", 60);
    f.add("b.wav", 3);
    f.add("c.wav", 3);
    f.host.stop = StopAnswer::WhenDone;
    f.whileConverting([&] { f.controller.stop(); });

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    // Both files behind the first stay listed, and the state is still Finished, as the batch was
    // allowed to end its file.
    QCOMPARE(f.fileList.count(), 2);
    QVERIFY(f.run().RunLog().last().startsWith("Encoded one file in "));
    QVERIFY(!QFileInfo::exists(f.path("b.mp3")));
}

void TestBatchRules::encoder_overwriteAnswers_data()
{
    QTest::addColumn<OverwriteAnswer>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("started");
    // Two outputs exist. YesToAll settles both with one question, Yes is asked for each, and No or
    // Cancel on the first ends the checks, so the second is not asked about.
    QTest::newRow("yes to all") << OverwriteAnswer::YesToAll << 1 << true;
    QTest::newRow("yes each time") << OverwriteAnswer::Yes << 2 << true;
    QTest::newRow("no") << OverwriteAnswer::No << 1 << false;
    QTest::newRow("cancel") << OverwriteAnswer::Cancel << 1 << false;
}

void TestBatchRules::encoder_overwriteAnswers()
{
    QFETCH(OverwriteAnswer, answer);
    QFETCH(int, questions);
    QFETCH(bool, started);
    SessionFixture f(ProgramDescription::tolvane());
    f.host.overwrite = answer;
    for (const char *name : {"a", "b"}) {
        f.add(QString(name) + ".wav", 0.3);
        QVERIFY(TestSupport::writeAll(f.path(QString(name) + ".mp3"), "old"));
    }

    f.runBatch();
    QCOMPARE(f.host.questions.filter(QRegularExpression("^overwrite ")).size(), questions);
    QCOMPARE(f.host.questions.first(), "overwrite " + f.path("a.mp3"));
    // The host notes refusals among the questions, so a declined start shows up as code 3 in the
    // same list.
    QCOMPARE(f.host.questions.contains("refused 3 "), !started); // declined: no batch, and nothing more to say
    QCOMPARE(f.run().BatchState(), started ? BatchStates::Finished : BatchStates::NotStarted);
    // The old content is three bytes long, so a larger file can only be a new output.
    QCOMPARE(QFileInfo(f.path("a.mp3")).size() > 3, started);
    QCOMPARE(QFileInfo(f.path("b.mp3")).size() > 3, started);
}

void TestBatchRules::encoder_missingOutDir_isCreated()
{
    SessionFixture f(ProgramDescription::tolvane());
    // Three levels below the last folder there is: each is made.
    f.globals.OutDir = f.path("out/x/y") + '/';
    f.add("a.wav", 0.3);
    f.runBatch();
    QVERIFY(QFileInfo(f.path("out/x/y/a.mp3")).size() > 0);
    QVERIFY(!QFileInfo::exists(f.path("a.mp3")));
    // Each is said once, topmost first, and heads the run log.
    const QStringList made{f.path("out"), f.path("out/x"), f.path("out/x/y")};
    QCOMPARE(f.host.madeFolders.size(), made.size());
    for (qsizetype i = 0; i < made.size(); ++i) {
        QCOMPARE(f.host.madeFolders.at(i).path, made.at(i));
        // The folder the files go into is told apart from those made on the way to it, and the log
        // words the two differently.
        QCOMPARE(f.host.madeFolders.at(i).kind,
                 i == made.size() - 1 ? MadeFolder::Kind::Output : MadeFolder::Kind::AboveOutput);
    }
    QCOMPARE(f.run().RunLog().mid(0, 3),
             (QStringList{"made the folder \"" + made.at(0) + "\"", "made the folder \"" + made.at(1) + "\"",
                          "made the output folder \"" + made.at(2) + "\""}));
    // A second batch into the folders there now makes and says nothing.
    f.add("b.wav", 0.3);
    // The run log starts anew with each batch. The lines of the first are gone, so a "made" line
    // found here could only come from the second.
    f.runBatch();
    QVERIFY(QFileInfo(f.path("out/x/y/b.mp3")).size() > 0);
    QCOMPARE(f.host.madeFolders.size(), made.size());
    QCOMPARE(f.run().RunLog().filter("made "), QStringList());
}

void TestBatchRules::outDirGoneDuringBatch_madeAgainAndToldOnce_data()
{
    QTest::addColumn<bool>("thereAtStart");
    // The two rows reach the same single message by different ways. In the first the start checks
    // find the folder and have nothing to tell; in the second they make it and tell it, so making
    // it again must stay silent.
    QTest::newRow("there at the start: made by the next file's start") << true;
    QTest::newRow("made by the start checks: not told again") << false;
}

void TestBatchRules::outDirGoneDuringBatch_madeAgainAndToldOnce()
{
    QFETCH(bool, thereAtStart);
    SessionFixture f(ProgramDescription::tolvane());
    const QString out = f.path("out");
    f.globals.OutDir = out + '/';
    // Left out in the second row, where the start checks have to make the folder.
    if (thereAtStart)
        QVERIFY(QDir().mkpath(out));
    // Long enough that the first file is still converting when the test looks, however fast the machine.
    f.add("a.wav", 30);
    f.add("b.wav", 0.3);
    // The folder goes away under the first file: the second's start makes it again.
    f.whileConverting([&] { QVERIFY(QDir().rename(out, f.path("moved"))); });

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    // b.wav's output is in the new folder under the old name, so the folder was made again before
    // the second converter started.
    QVERIFY(QFileInfo(out + "/b.mp3").size() > 0);
    QCOMPARE(f.host.madeFolders.size(), 1);
    QCOMPARE(f.host.madeFolders.first().path, out);
    QCOMPARE(f.host.madeFolders.first().kind, MadeFolder::Kind::Output);
    // Matches the folder lines for the host and the log alike: one each, however often the folder
    // had to be made.
    const QStringList told = f.run().RunLog().filter("made ");
    QCOMPARE(told, QStringList{"made the output folder \"" + out + "\""});
    // Told by the checks, it heads the log; made again during the run, it comes where it was made.
    QCOMPARE(f.run().RunLog().first() == told.first(), !thereAtStart);
}

void TestBatchRules::encoder_existingOutputs_skippedOrReplaced()
{
    // Either rule answers for the user, so no overwrite question may reach the host. b.wav has no
    // old output and is converted under both, which shows that the rule touches just the file it
    // applies to.
    for (const auto rule : {BatchController::OverwriteRule::Keep, BatchController::OverwriteRule::Replace}) {
        SessionFixture f(ProgramDescription::tolvane());
        f.controller.setOverwriteRule(rule);
        f.controller.setKeptRowsStay(true);
        const QString a = f.add("a.wav", 0.3);
        const QString b = f.add("b.wav", 0.3);
        QVERIFY(TestSupport::writeAll(f.path("a.mp3"), "old"));
        f.runBatch();
        QVERIFY(f.host.questions.filter(QRegularExpression("^overwrite ")).isEmpty());
        QVERIFY(QFileInfo(f.path("b.mp3")).size() > 3);
        if (rule == BatchController::OverwriteRule::Keep) {
            // Skipped: the output stays, the row too, for a later batch; no failure, a line in the log.
            QCOMPARE(readAll(f.path("a.mp3")), QByteArray("old"));
            QCOMPARE(f.fileList.fullPaths(), QStringList{a});
            // The skipped file is taken out of the total, so the batch counts one file and no
            // failure.
            QCOMPARE(f.run().TotalFiles(), 1);
            QCOMPARE(f.run().FailCount(), 0);
            QVERIFY(f.run().RunLog().contains(
                QString("the output \"%1\" exists and was kept; \"%2\" was skipped").arg(f.path("a.mp3"), a)));
        } else {
            QVERIFY(QFileInfo(f.path("a.mp3")).size() > 3);
            QVERIFY(f.fileList.fullPaths().isEmpty());
        }
    }
}

void TestBatchRules::sharedFaults_toldOnce()
{
    // An output folder that cannot be made: said once, before anything starts.
    {
        SessionFixture f(ProgramDescription::tolvane());
        // A plain file stands where a folder is needed, so making "MP3" below it fails with the
        // system's "Not a directory". Nothing is made, and the three rows stay.
        QVERIFY(TestSupport::writeAll(f.path("notes.txt"), "not a folder"));
        f.globals.OutDir = f.path("notes.txt/MP3/");
        for (const char *name : {"a.wav", "b.wav", "c.wav"})
            f.add(name, 0.3);
        f.runBatch();
        QCOMPARE(f.host.questions, QStringList{"refused 5 " + f.globals.OutDir});
        QCOMPARE(f.host.refusalReasons, QStringList{"Not a directory"});
        QCOMPARE(f.host.madeFolders.size(), 0);
        QCOMPARE(f.run().BatchState(), BatchStates::NotStarted);
        QCOMPARE(f.fileList.count(), 3);
    }
    // A converter that cannot be run: one report; the batch starts no more files, which stay listed.
    {
        SessionFixture f(ProgramDescription::tolvane());
        const QString converter = f.path("lame-copy");
        // The path exists, so the check for a missing converter does not catch it. Nothing here
        // makes the file executable, and the fault shows when the first process is started.
        QVERIFY(TestSupport::writeAll(converter, "#!/bin/sh\n"));
        f.globals.ConverterPath = converter;
        // Two files may be started side by side, so one or more can fail before the batch stops
        // handing out files. That is why the failures have only a lower bound, while the report
        // must come exactly once.
        f.globals.Jobs = 2;
        const QString a = f.add("a.wav", 0.3);
        const QString b = f.add("b.wav", 0.3);
        const QString c = f.add("c.wav", 0.3);
        f.runBatch();
        QCOMPARE(f.host.errors().size(), 1);
        QCOMPARE(f.run().DoneCount(), 0);
        QVERIFY(f.run().FailCount() >= 1);
        QCOMPARE(f.fileList.count(), 3);
        QVERIFY(f.fileList.fullPaths().contains(c));
    }
}

void TestBatchRules::encoder_startNext_ignoredWhenNotRunning()
{
    SessionFixture f(ProgramDescription::tolvane());
    f.host.stop = StopAnswer::StopNow;
    f.add("a.wav", 0.3);
    // Gives true when the request left no converter active. It is tried in the three states
    // without a running batch: before the first, after a finished one and after a stopped one.
    const auto startsNothing = [&f] {
        f.controller.startNextRequested();
        return !f.controller.anyConverterActive();
    };
    QCOMPARE(f.run().BatchState(), BatchStates::NotStarted);
    QVERIFY(startsNothing());

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    // The list is empty after the first batch. Without a new row the request would have nothing to
    // start, and the check would pass for the wrong reason.
    f.add("long.wav", 60);
    QVERIFY(startsNothing());

    // The file stopped here keeps its row, so the last request has something it could start as
    // well.
    f.whileConverting([&] { f.controller.stop(); });
    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::StoppedNow);
    QVERIFY(startsNothing());
}

void TestBatchRules::encoder_startFailureAfterTheFirst_failsThatFile()
{
    SessionFixture f(ProgramDescription::tolvane());
    // Long enough that the first file is still converting when the test looks, however fast the machine.
    f.add("a.wav", 60);
    const QString b = f.add("b.wav", 0.3);
    // The converter goes away while the first file converts, so the second cannot start.
    f.whileConverting([&] { QVERIFY(QFile::remove(f.globals.ConverterPath)); });

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    // The running process no longer needs its program file, so the first file is finished normally
    // although the converter was removed.
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.host.errors().size(), 1);
    // 2 is the system's number for a file that does not exist.
    QVERIFY2(f.host.errors().first().contains("Error creating process : 2"), qPrintable(f.host.errors().first()));
    // The failed start is treated like any other failure: it is counted, logged with the file's
    // path, the row stays, and the log is offered at the end.
    QCOMPARE(f.host.questions.last(), QString("view log"));
    QVERIFY(f.run().RunLog().contains("An error occurred while trying to encode \"" + b + "\"!"));
    QCOMPARE(f.fileList.fullPaths(), QStringList{b});
}

void TestBatchRules::decoder_twoFiles_decodeToTheRightLength()
{
    SessionFixture f(ProgramDescription::mirrosk());
    const qint64 first = makeMp3(f.path("one.mp3"), 1.5);
    const qint64 second = makeMp3(f.path("two words.mp3"), 0.7);
    QVERIFY(f.fileList.AddFile(f.path("one.mp3")));
    // The space in the name checks that the path reaches LAME as one argument.
    QVERIFY(f.fileList.AddFile(f.path("two words.mp3")));

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.fileList.count(), 0);
    // Encoder delay and padding may shift the length, but by no more than one MPEG frame of 1152
    // samples. 1.5 seconds are 66150 sample frames.
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("one.wav")) - first) <= 1152);
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("two words.wav")) - second) <= 1152);
    const QStringList &log = f.run().RunLog();
    // A decoded file leaves one empty line and no table or summary, so two files and the count
    // line make three.
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0), QString());
    QCOMPARE(log.at(1), QString());
    QVERIFY2(QRegularExpression("^Decoded 2 files in \\d+:\\d\\d:\\d\\d$").match(log.at(2)).hasMatch(),
             qPrintable(log.at(2)));
    QCOMPARE(readAll(f.path("Mirrosk.log")), log.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(f.host.trayTip, QString("Finished decode"));
    QVERIFY(f.host.questions.isEmpty());
}

void TestBatchRules::decoder_unreadableFile_fails()
{
    SessionFixture f(ProgramDescription::mirrosk());
    QVERIFY(TestSupport::writeAll(f.path("noise.mp3"), QByteArray("this is not an mp3 stream at all. ").repeated(200)));
    // An output of an earlier run. The overwrite is agreed to, but the source is refused and no
    // decoded file takes its place, so these bytes have to be there afterwards.
    QVERIFY(TestSupport::writeAll(f.path("noise.wav"), "from an earlier attempt"));
    makeMp3(f.path("good.mp3"), 0.5);
    QVERIFY(f.fileList.AddFile(f.path("noise.mp3")));
    QVERIFY(f.fileList.AddFile(f.path("good.mp3")));

    f.runBatch();
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.fileList.fullPaths(), QStringList{f.path("noise.mp3")});
    QCOMPARE(TestSupport::readAll(f.path("noise.wav")), QByteArray("from an earlier attempt"));
    const QStringList &log = f.run().RunLog();
    // The reason is found by looking at the source, and it comes directly before the error line.
    // good.mp3 behind it is still decoded.
    QCOMPARE(log.at(0), QString("not MPEG audio (a text file)"));
    QCOMPARE(log.at(1), "An error occurred while trying to decode \"" + f.path("noise.mp3") + "\"!");
    QCOMPARE(log.last(),
             QString("One file couldn't be decoded,probably wrong format or using with other application."));
    QCOMPARE(f.host.questions, (QStringList{"overwrite " + f.path("noise.wav"), "view log"}));
}

void TestBatchRules::decoder_bitstreamProblem_fails_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    // Carriage returns and backspaces are kept as LAME writes them to redraw its line, so the
    // reader has to find the problem between them.
    const QByteArray input = "\rinput:  a.mp3  (44.1 kHz, 2 channels, MPEG-1 Layer III)\n";
    QTest::newRow("before the table") << QList<QByteArray>{input, "bitstream problem: resync failed\n"};
    // What LAME wrote before the problem is a cut-short file: it fails all the same.
    QTest::newRow("inside the table") << QList<QByteArray>{input, "\rFrame#     1/100    128 kbps  L  R    \b\b\b\b",
                                                           "\rFrame#    50/100    128 kbps  L  R    \b\b\b\b",
                                                           "\rbitstream problem: resync failed\n"};
}

void TestBatchRules::decoder_bitstreamProblem_fails()
{
    QFETCH(QList<QByteArray>, chunks);
    SessionFixture f(ProgramDescription::mirrosk());
    f.useStandIn(chunks, 20000);
    makeMp3(f.path("a.mp3"), 0.5);
    QVERIFY(f.fileList.AddFile(f.path("a.mp3")));

    QElapsedTimer timer;
    timer.start();
    f.runBatch();
    QVERIFY(timer.elapsed() < 10000); // stopped at once, not after the stand-in's wait
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.run().DoneCount(), 0);
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.fileList.count(), 1);
    QVERIFY(!f.host.workingTexts.isEmpty());
    // The damage is named in words of the program's own, not with LAME's raw message.
    QVERIFY(f.run().RunLog().contains("LAME found the MP3 stream damaged (bitstream problem)"));
}

void TestBatchRules::sharedOutputName_secondFailsAndKeepsItsSource_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::newRow("tolvane") << true;
    QTest::newRow("mirrosk") << false;
}

void TestBatchRules::sharedOutputName_secondFailsAndKeepsItsSource()
{
    QFETCH(bool, encoder);
    SessionFixture f(encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk());
    const QString extension = encoder ? ".wav" : ".mp3";
    const QString output = encoder ? ".mp3" : ".wav";
    f.globals.OutDir = f.path("out/");
    // Deleting is on to show what a wrong verdict would cost: had volume 2's tracks counted as
    // converted, their sources would be gone.
    f.globals.Delete = true;
    QVERIFY(QDir(f.dir.path()).mkpath("Vol 1") && QDir(f.dir.path()).mkpath("Vol 2"));
    // Volume 1's tracks are a second long, volume 2's two seconds: the outputs tell whose they are.
    QStringList sources;
    for (const char *volume : {"Vol 1", "Vol 2"}) {
        for (const char *track : {"01", "02"}) {
            const QString source = f.path(QString("%1/%2").arg(volume, track) + extension);
            // The loop variable is a plain character pointer. Comparing through QByteArray
            // compares the text, where == between two pointers would compare addresses.
            const double seconds = volume == QByteArray("Vol 1") ? 1 : 2;
            if (encoder)
                TestSupport::writeWav(source, seconds);
            else
                makeMp3(source, seconds);
            QVERIFY(f.fileList.AddFile(source));
            sources.append(source);
        }
    }

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 2);
    QCOMPARE(f.run().FailCount(), 2);
    QVERIFY(!QFileInfo::exists(sources[0]) && !QFileInfo::exists(sources[1]));
    // The first two rows have left the list as converted, and volume 2's two failed rows stay in
    // their order.
    QCOMPARE(f.fileList.fullPaths(), sources.mid(2));
    const QStringList &log = f.run().RunLog();
    for (int i = 2; i < 4; ++i) {
        const qsizetype errorLine = log.indexOf(f.session.program().errorLine.arg(sources[i]));
        // indexOf() gives -1 when the line is missing, and 0 would leave no line before it. Both
        // must be ruled out before errorLine - 1 is read.
        QVERIFY(errorLine > 0);
        const QString claimed = f.path("out/" + QFileInfo(sources[i]).completeBaseName() + output);
        QCOMPARE(log.at(errorLine - 1), "another file of this batch is written to \"" + claimed + "\"");
    }
    // The outputs are volume 1's: a second each, not two.
    for (const char *track : {"01", "02"}) {
        const QString path = f.path(QString("out/%1").arg(track) + output);
        // An MP3's length comes from its frames of 1152 samples at 44.1 kHz, a WAV's from its
        // sample frames. The padding of a one-second track stays below the limit of 1.2, and a
        // track of volume 2 would be near 2.
        const double seconds = encoder ? double(*MpegAudio::findStream(path)->announcedFrames) * 1152 / 44100
                                       : double(TestSupport::wavFrames(path)) / 44100;
        QVERIFY2(seconds > 0.9 && seconds < 1.2, qPrintable(QString::number(seconds)));
    }
    // Hidden files are counted too, so a leftover of the two failed files would raise the number
    // above two.
    QCOMPARE(QDir(f.path("out")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestBatchRules::joiningFile_askedAboutAnExistingOutput_data()
{
    QTest::addColumn<OverwriteAnswer>("answer");
    QTest::addColumn<bool>("askedAtStart");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("no") << OverwriteAnswer::No << false << false;
    QTest::newRow("yes") << OverwriteAnswer::Yes << false << true;
    // The answer given for the long file before the start holds for the whole batch, so the late
    // file is overwritten without a question of its own.
    QTest::newRow("yes to all at the start covers it") << OverwriteAnswer::YesToAll << true << true;
}

void TestBatchRules::joiningFile_askedAboutAnExistingOutput()
{
    QFETCH(OverwriteAnswer, answer);
    QFETCH(bool, askedAtStart);
    QFETCH(bool, overwritten);
    SessionFixture f(ProgramDescription::tolvane());
    f.host.overwrite = answer;
    f.add("long.wav", 60);
    // Just this row needs an output that exists before the start. In the others the first question
    // has to be the one about the late file.
    if (askedAtStart)
        QVERIFY(TestSupport::writeAll(f.path("long.mp3"), "old"));
    // Written now but not listed, so the start checks do not see it. It joins through the hook
    // below, while the long file converts.
    TestSupport::writeWav(f.path("late.wav"), 1);
    QVERIFY(TestSupport::writeAll(f.path("late.mp3"), "old"));
    f.whileConverting([&] { QVERIFY(f.fileList.AddFile(f.path("late.wav"))); });

    f.runBatch();
    const QString question = "overwrite " + f.path("late.mp3");
    QCOMPARE(f.host.questions.contains(question), !askedAtStart);
    QCOMPARE(f.host.questions.first(), askedAtStart ? "overwrite " + f.path("long.mp3") : question);
    QCOMPARE(TestSupport::readAll(f.path("late.mp3")) != "old", overwritten);
    // Delete is not set in this case, so the source stays whatever the answer was.
    QCOMPARE(QFileInfo::exists(f.path("late.wav")), true);
    if (!overwritten) {
        // Left out, not failed: its row stays for a later batch, and nothing asks to see the log.
        QCOMPARE(f.fileList.fullPaths(), QStringList{f.path("late.wav")});
        QCOMPARE(f.run().FailCount(), 0);
        QCOMPARE(f.run().TotalFiles(), 1);
        QVERIFY(!f.host.questions.contains("view log"));
    }
}

void TestBatchRules::existingOutput_survivesAStopAndAFailedRun()
{
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    // Permission to replace is given for both runs. What keeps the old files is that neither run
    // produces a complete output.
    f.host.overwrite = OverwriteAnswer::YesToAll;
    f.host.stop = StopAnswer::StopNow;
    const QByteArray old = QByteArray("an older MP3 the user keeps ").repeated(100);
    f.add("long.wav", 60);
    QVERIFY(TestSupport::writeAll(f.path("long.mp3"), old));
    f.whileConverting([&] { f.controller.stop(); });
    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::StoppedNow);
    // The stop falls in the middle of the conversion. An MP3 cut short at that point must not have
    // taken the old file's place.
    QCOMPARE(TestSupport::readAll(f.path("long.mp3")), old);

    // A WAV whose data size reads 0 with samples after it: LAME takes the 0, writes next to nothing and ends
    // with status 0.
    QByteArray zeroSize = TestSupport::readAll(f.path("long.wav")).left(44 + 44100 * 4);
    // Bytes 40 to 43 of the 44-byte header hold the size of the data chunk. One second of samples
    // follows it, at four bytes per sample frame.
    zeroSize.replace(40, 4, QByteArray(4, '\0'));
    QVERIFY(TestSupport::writeAll(f.path("zero size.wav"), zeroSize));
    QVERIFY(TestSupport::writeAll(f.path("zero size.mp3"), old));
    // The stopped file still has its row and would otherwise be converted again by the second
    // batch.
    f.fileList.clear();
    QVERIFY(f.fileList.AddFile(f.path("zero size.wav")));
    f.runBatch();
    // Exit status 0 is not enough for success. An output that does not match its source counts as
    // a failure, so the old MP3 and the source are both kept although Delete is on.
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(TestSupport::readAll(f.path("zero size.mp3")), old);
    QVERIFY(QFileInfo::exists(f.path("zero size.wav")));
    // Nothing of either run is left behind, hidden or not.
    QCOMPARE(QDir(f.dir.path()).entryList({"*.mp3*"}, QDir::Files | QDir::Hidden),
             (QStringList{"long.mp3", "zero size.mp3"}));
}

void TestBatchRules::nameAtTheFileSystemsLimit_converts()
{
    SessionFixture f(ProgramDescription::tolvane());
    // 250 bytes in UTF-8: the output's name fits, a hidden name with a suffix of its own would not.
    const QString name = QString(123, QChar(0xE9)) + ".wav";
    // 123 characters of two bytes and the four of ".wav" make 250, close to the 255 bytes that
    // common file systems allow for a name. The check guards the test itself, as another encoding
    // of file names would give another length.
    QCOMPARE(QFile::encodeName(name).size(), 250);
    f.add(name, 0.5);
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QVERIFY(QFileInfo(f.path(QString(123, QChar(0xE9)) + ".mp3")).size() > 0);
}

void TestBatchRules::keepFolders_twoAlbumsSharingTrackNames_data()
{
    QTest::addColumn<bool>("keepFolders");
    QTest::newRow("kept") << true;
    QTest::newRow("flat") << false;
}

void TestBatchRules::keepFolders_twoAlbumsSharingTrackNames()
{
    QFETCH(bool, keepFolders);
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.OutDir = f.path("MP3/");
    f.globals.KeepFolders = keepFolders;
    // With deleting on, a track that lost its output to another one would also lose its source.
    f.globals.Delete = true;
    for (const char *name : {"Music/Artist/First/01 - Intro.wav", "Music/Artist/Second/01 - Intro.wav"}) {
        QVERIFY(QDir().mkpath(QFileInfo(f.path(name)).path()));
        TestSupport::writeWav(f.path(name), 0.5);
    }
    TestSupport::writeWav(f.path("single.wav"), 0.5);
    // The artist's folder dropped, as from a file manager; a file on its own beside it.
    FileIntake intake(f.fileList);
    // The dropped folder's own name becomes part of the output path when folders are kept:
    // Music/Artist/First ends up as MP3/Artist/First. The single file has no such folder and goes
    // directly into MP3.
    intake.addDropped(f.path("Music/Artist"));
    intake.addDropped(f.path("single.wav"));

    f.runBatch();
    // The log is offered after a failure, and just the flat case is expected to have one.
    QVERIFY(!f.host.questions.contains("view log") || !keepFolders);
    if (keepFolders) {
        QCOMPARE(f.run().DoneCount(), 3);
        QVERIFY(QFileInfo(f.path("MP3/Artist/First/01 - Intro.mp3")).size() > 0);
        QVERIFY(QFileInfo(f.path("MP3/Artist/Second/01 - Intro.mp3")).size() > 0);
    } else {
        // Flat, the second album's track would land on the first's: it fails and stays.
        QCOMPARE(f.run().DoneCount(), 2);
        QCOMPARE(f.fileList.fullPaths(), QStringList{f.path("Music/Artist/Second/01 - Intro.wav")});
        QVERIFY(QFileInfo(f.path("MP3/01 - Intro.mp3")).size() > 0);
    }
    QVERIFY(QFileInfo(f.path("MP3/single.mp3")).size() > 0);
    // Two files of one batch that claim the same output are no matter for the overwrite question,
    // which concerns files that were there before.
    QVERIFY(f.host.questions.filter("overwrite").isEmpty());
}

void TestBatchRules::deleteThatFails_isLoggedAndTheFileStillConverted()
{
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    // Five minutes of audio keep LAME reading long enough for the hook. It waits until the table
    // is shown, by which time LAME has the source open; removed earlier, the file would fail for
    // want of a source.
    const QString source = f.add("song.wav", 300);
    // Gone by the time it would be deleted: LAME reads on from the file it holds open.
    f.whileConverting([&] { QVERIFY(QFile::remove(source)); }, 1, TestSupport::Converting::TableShown);
    f.runBatch();
    // The verdict rests on the output. A source that cannot be deleted afterwards adds a line with
    // the system's reason to the log and does not turn the file into a failure.
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), 0);
    QVERIFY(f.run().RunLog().contains("the source could not be deleted: No such file or directory"));
    QVERIFY(QFileInfo(f.path("song.mp3")).size() > 0);
}

// The batch reports to the recording host, so a core application without a display is enough for
// the event loop, the converter processes and the waits.
QTEST_GUILESS_MAIN(TestBatchRules)
#include "tst_batchrules.moc"
