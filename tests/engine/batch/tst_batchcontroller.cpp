// A whole batch without a window: a program's session and a host that records what the batch shows and
// answers what it asks, over the stand-in converter.

#include "batchcontroller.h"
#include "batchprobe.h"
#include "filequeue.h"
#include "files.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "wavfile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using TestSupport::SessionFixture;

namespace {

/** A session over the stand-in converter. */
struct Fixture : SessionFixture
{
    explicit Fixture(const QList<QByteArray> &chunks, int holdMs = 0, int exitStatus = 0,
                     const ProgramDescription &program = ProgramDescription::tolvane())
        : SessionFixture(program)
    {
        useStandIn(chunks, holdMs, exitStatus);
    }
};

// A captured encoder run of two seconds of audio. Its closing line counts 78, which the log check
// in twoFiles_convertWithTheirLogLines relies on, so another capture here changes that expectation
// too.
QList<QByteArray> twoSeconds()
{
    return TestSupport::capturedChunks(QStringLiteral("lame3100-encode-two-seconds.txt"));
}

} // namespace

// The slots share no state: a slot that needs a batch builds its own Fixture. The host notes what
// it is asked in questions and answers from preset fields, or keeps the answer back while
// holdAnswers is set, until answerNow(). Work handed to whileConverting() has to be registered
// before the batch starts, since it runs during a conversion.
class TestBatchController : public QObject
{
    Q_OBJECT

private slots:
    void startChecks_refuseInOrder();
    void twoFiles_convertWithTheirLogLines();
    void failingConverter_failsEveryFile();
    void stopNow_leavesTheRow();
    void whenDone_stopsAfterTheFile();
    void decoder_rowAddedMidFile_recountsAtTheNextStep();
    void decoder_tableInOneChunk_isShownOnce();
    void sourceChangedAfterItsLookAhead_isLookedAtAgain();
    void refusedSource_endsByAnEventOfItsOwn();
    void overwriteAnsweredLate_nothingStartsUntilThen();
    void filesJoiningDuringAQuestion_waitForItsAnswer();
    void stopDuringTheLogOffer_asksNothingAndTheLogFollows();
    void finishedWhileTheStopQuestionIsOpen_staysFinished();
    void sourceLookedAtElsewhere_stopMeanwhileLeavesTheRow();
    void joinedFileWhoseOutputStays_isLeftOutNotFailed_data();
    void joinedFileWhoseOutputStays_isLeftOutNotFailed();
    void statusLine_namesTheFileAsItsConverterStarts();
};

// Three starts, each stopped by a later check than the one before. The results are compared
// straight after the calls, with no event loop in between, so these checks have to give their
// verdict inside start() when the host answers at once.
void TestBatchController::startChecks_refuseInOrder()
{
    Fixture f(twoSeconds());
    // The list is still empty here as well, so two checks could refuse. Code 0 with the
    // converter's path, and not code 1, proves that the converter is checked before the list.
    f.globals.ConverterPath = f.dir.filePath("no converter");
    f.controller.start();
    f.globals.ConverterPath = QStringLiteral(TOLVANE_FAKECONVERTER);
    f.controller.start();
    f.add("a.wav");
    TestSupport::writeAll(f.dir.filePath("a.mp3"), "old");
    // Declining the one overwrite question leaves nothing to start. That is why two entries follow
    // from this start: the question itself and then refusal 3.
    f.host.overwrite = OverwriteAnswer::No;
    f.controller.start();
    QCOMPARE(f.host.questions, (QStringList{"refused 0 " + f.dir.filePath("no converter"), "refused 1 ",
                                            "overwrite " + f.dir.filePath("a.mp3"), "refused 3 "}));
    QVERIFY(!f.controller.isBusy());
    // A refused start must not leave a trace in the run's state, or a later start would look like
    // a second batch.
    QCOMPARE(f.run().BatchState(), BatchStates::NotStarted);
}

void TestBatchController::twoFiles_convertWithTheirLogLines()
{
    Fixture f(twoSeconds());
    f.add("a.wav");
    f.add("b.wav");
    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.fileList.count(), 0);
    QCOMPARE(f.run().DoneCount(), 2);
    const QStringList &log = f.run().RunLog();
    // Five lines per file and one closing count line, 11 for two files. Index 3 is therefore the
    // first file's summary and index 4 the empty line that ends its block.
    QCOMPARE(log.size(), 2 * 5 + 1);
    QCOMPARE(log.at(3), QString("Encoded 78 samples in 0:00 (CPU: 0:00) (29.103 x)"));
    QCOMPARE(log.at(4), QString());
    QVERIFY(log.last().startsWith("Encoded 2 files in "));
    // Two files of one size: the first one's table takes the batch to half way, the second's to the end.
    QVERIFY(f.host.batchTexts.contains("50%"));
    QCOMPARE(f.host.batchTexts.last(), QString("100%"));
    // The percentage may stand still but must not fall, not even where the second file takes over
    // from the first. chopped(1) takes off the percent sign so that toInt() can read the number.
    for (qsizetype i = 1; i < f.host.batchTexts.size(); ++i)
        QVERIFY2(f.host.batchTexts.at(i - 1).chopped(1).toInt() <= f.host.batchTexts.at(i).chopped(1).toInt(),
                 qPrintable(f.host.batchTexts.join(' ')));
    QCOMPARE(f.host.workingTexts.first(), QString("Working on file 1 of 2: \"a.wav\""));
    QCOMPARE(f.host.workingTexts.last(), QString("Working on file 2 of 2: \"b.wav\""));
    QCOMPARE(f.host.trayTip, QString("Finished encoding"));
    QCOMPARE(TestSupport::readAll(f.session.listFile().fileName()), QByteArray()); // saved as each file went
    // The log on disk is the run log with CR LF between the lines and after the last one, in
    // UTF-8.
    QCOMPARE(TestSupport::readAll(f.dir.filePath("Tolvane.log")), log.join("\r\n").toUtf8() + "\r\n");
    QVERIFY(!f.controller.isRunning());
    QCOMPARE(f.host.runningHistory, (QList<bool>{true, false})); // the taskbar shows the batch only in between
}

void TestBatchController::failingConverter_failsEveryFile()
{
    Fixture f(twoSeconds(), 0, 2);
    const QString a = f.add("a.wav");
    const QString b = f.add("b.wav");
    // With this answer the host is handed the log, which the last check compares with the run log.
    // The offer is made once for the batch, although two files failed.
    f.host.viewLog = true;
    f.runBatch();
    QCOMPARE(f.run().FailCount(), 2);
    QCOMPARE(f.fileList.fullPaths(), (QStringList{a, b}));
    QVERIFY(f.run().RunLog().contains("An error occurred while trying to encode \"" + a + "\"!"));
    QCOMPARE(f.run().RunLog().last(),
             QString("2 files couldn't be encoded, probably wrong format or using with other application."));
    QCOMPARE(f.host.questions, QStringList{"view log"});
    QCOMPARE(f.host.shownLog, f.run().RunLog());
}

void TestBatchController::stopNow_leavesTheRow()
{
    // The hold of 20 seconds is far longer than the test needs: the converter is certain to be at
    // work when stop() is called, and must be ended rather than waited for.
    Fixture f(twoSeconds(), 20000);
    const QString a = f.add("a.wav");
    f.add("b.wav");
    f.host.stop = StopAnswer::StopNow;
    // runBatch() returns when the batch is over, so the stop has to be arranged beforehand.
    f.whileConverting([&] { f.controller.stop(); });
    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::StoppedNow);
    QCOMPARE(f.fileList.count(), 2);
    QCOMPARE(f.fileList.fullPaths().first(), a);
    QVERIFY(!f.controller.anyConverterActive());
    // A file that was stopped counts neither as done nor as failed. Its row stays in first place
    // and can be converted by a later batch.
    QCOMPARE(f.run().DoneCount() + f.run().FailCount(), 0);
    QCOMPARE(f.host.runningHistory, (QList<bool>{true, false}));
}

void TestBatchController::whenDone_stopsAfterTheFile()
{
    Fixture f(twoSeconds(), 300);
    f.add("a.wav");
    const QString b = f.add("b.wav");
    f.host.stop = StopAnswer::WhenDone;
    f.whileConverting([&] { f.controller.stop(); });
    f.runBatch();
    // Stopping when the file is done is a regular end: the state is Finished and not StoppedNow,
    // although b.wav is still listed.
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.fileList.fullPaths(), QStringList{b});
    QVERIFY(f.run().RunLog().last().startsWith("Encoded one file in "));
}

void TestBatchController::decoder_rowAddedMidFile_recountsAtTheNextStep()
{
    Fixture f(TestSupport::capturedChunks(QStringLiteral("lame3100-decode-two-seconds.txt")), 0, 0,
              ProgramDescription::mirrosk());
    for (const char *name : {"a.mp3", "b.mp3", "c.mp3"})
        QVERIFY(TestSupport::writeMpegFrames(f.dir.filePath(name), 78));
    QVERIFY(f.fileList.AddFile(f.dir.filePath("a.mp3")));
    QVERIFY(f.fileList.AddFile(f.dir.filePath("b.mp3")));
    // The tooltip takes this form once progress of a file is shown, so the hook adds the third row
    // in the middle of a.mp3. The batch text for the same file then has to change from "1 of 2" to
    // "1 of 3".
    f.host.onTrayTip = [&] {
        if (f.host.trayTip.startsWith("Current file:") && f.fileList.count() == 2)
            f.fileList.AddFile(f.dir.filePath("c.mp3"));
    };
    f.runBatch();
    QCOMPARE(f.host.workingTexts.first(), QString("Working on file 1 of 2: \"a.mp3\""));
    QVERIFY2(f.host.workingTexts.contains("Working on file 1 of 3: \"a.mp3\""),
             qPrintable(f.host.workingTexts.join('|')));
    QCOMPARE(f.run().DoneCount(), 3);
    // The decoder's tooltip shows the batch's percentage: the first of three files of one size at its end.
    QVERIFY(f.host.trayTips.contains("Current file:a.mp3, Percent: 33%"));
    // The last tooltip replaces the percentage, so it tells that the batch has ended and not just
    // its last file.
    QCOMPARE(f.host.trayTips.last(), QString("Finished decode"));
}

void TestBatchController::decoder_tableInOneChunk_isShownOnce()
{
    // A file converted within the runner's pause between hand-overs comes as one chunk of all its frame lines.
    const QList<QByteArray> chunks = TestSupport::capturedChunks(QStringLiteral("lame3100-decode-two-seconds.txt"));
    Fixture f({chunks.join(QByteArray())}, 0, 0, ProgramDescription::mirrosk());
    QVERIFY(TestSupport::writeMpegFrames(f.dir.filePath("a.mp3"), 78));
    QVERIFY(f.fileList.AddFile(f.dir.filePath("a.mp3")));
    f.runBatch();
    // The batch text and the tooltip differ at the end: the text is set to 100% a second time,
    // while the tooltip goes from the percentage to its closing words.
    QCOMPARE(f.run().DoneCount(), 1);
    // Once for the 77 frame lines, once as the batch ends.
    QCOMPARE(f.host.batchTexts, (QStringList{"100%", "100%"}));
    QCOMPARE(f.host.trayTips, (QStringList{"Starting...", "Current file:a.mp3, Percent: 100%", "Finished decode"}));
}

void TestBatchController::sourceChangedAfterItsLookAhead_isLookedAtAgain()
{
    // The converter of a.mp3 is held for 400 ms, which leaves room for the 150 ms pause and the
    // rewrite of b.mp3 before b.mp3's turn comes.
    Fixture f(TestSupport::capturedChunks(QStringLiteral("lame3100-decode-two-seconds.txt")), 400, 0,
              ProgramDescription::mirrosk());
    for (const char *name : {"a.mp3", "b.mp3", "c.mp3"}) {
        QVERIFY(TestSupport::writeMpegFrames(f.dir.filePath(name), 78));
        QVERIFY(f.fileList.AddFile(f.dir.filePath(name)));
    }
    // b.mp3 is looked at as a.mp3's converter starts (a look of a moment, given time here to end); it is a text
    // file by the time its turn comes.
    f.whileConverting([&] {
        // The pause blocks this thread and its events, while the look goes on in a thread of its
        // own. The file is rewritten after the look and before the batch can move on.
        QThread::msleep(150);
        QVERIFY(TestSupport::writeAll(f.dir.filePath("b.mp3"), "no longer audio"));
    });
    f.runBatch();
    QCOMPARE(f.host.outcomes.size(), 3);
    QCOMPARE(f.host.outcomes.at(0).kind, FileVerdict::Kind::Done);
    QCOMPARE(f.host.outcomes.at(1).sourcePath, f.dir.filePath("b.mp3"));
    // The verdict must come from the new content. Trusting the earlier look would hand a text file
    // to the converter. The files before and after it are still converted.
    QCOMPARE(f.host.outcomes.at(1).kind, FileVerdict::Kind::Failed);
    QCOMPARE(f.host.outcomes.at(1).failure->text(), QString("not MPEG audio (a text file)"));
    QCOMPARE(f.host.outcomes.at(2).kind, FileVerdict::Kind::Done);
}

void TestBatchController::refusedSource_endsByAnEventOfItsOwn()
{
    Fixture f(twoSeconds());
    // The list takes the file by its name, so AddFile() succeeds; that it holds no audio comes out
    // when the batch looks at it.
    QVERIFY(TestSupport::writeAll(f.dir.filePath("text.wav"), "no audio at all"));
    QVERIFY(f.fileList.AddFile(f.dir.filePath("text.wav")));
    f.controller.start();
    // The start returns before the file's end is handled: no step of the batch runs inside another.
    QVERIFY(f.controller.isRunning());
    QVERIFY(f.host.outcomes.isEmpty());
    TestSupport::waitUntilIdle(f.controller);
    QCOMPARE(f.host.outcomes.size(), 1);
    QCOMPARE(f.host.outcomes.first().kind, FileVerdict::Kind::Failed);
    QCOMPARE(f.host.summaries.size(), 1);
    QCOMPARE(f.host.summaries.first().ending, BatchSummary::Ending::Finished);
    QCOMPARE(f.host.summaries.first().failCount, 1);
}

void TestBatchController::overwriteAnsweredLate_nothingStartsUntilThen()
{
    Fixture f(twoSeconds());
    f.add("a.wav");
    QVERIFY(TestSupport::writeAll(f.dir.filePath("a.mp3"), "old"));
    f.host.holdAnswers = true;
    f.controller.start();
    // The wait runs the event loop, so a converter started too early would have had time to touch
    // a.mp3.
    QTest::qWait(200);
    QVERIFY(f.host.heldAnswer);
    // Busy and running are not the same: an open question before the start makes the controller
    // busy, while a batch is running only after the checks have passed.
    QVERIFY(f.controller.isBusy());
    QVERIFY(!f.controller.isRunning());
    QCOMPARE(f.run().BatchState(), BatchStates::NotStarted);
    // A second start while the first one's question is open starts nothing and asks nothing.
    f.controller.start();
    QCOMPARE(f.host.questions, QStringList{"overwrite " + f.dir.filePath("a.mp3")});
    QCOMPARE(TestSupport::readAll(f.dir.filePath("a.mp3")), QByteArray("old"));

    // Holding is switched off before the answer is released, so that a further question would be
    // answered at once and could not stall the wait below.
    f.host.holdAnswers = false;
    f.host.answerNow();
    TestSupport::waitUntilIdle(f.controller);
    QCOMPARE(f.run().DoneCount(), 1);
    QVERIFY(TestSupport::readAll(f.dir.filePath("a.mp3")) != "old");
}

void TestBatchController::filesJoiningDuringAQuestion_waitForItsAnswer()
{
    Fixture f(twoSeconds(), 300);
    f.add("a.wav");
    f.host.holdAnswers = true;
    // A later start hands a file over whose output exists: it is asked about when its turn comes.
    f.whileConverting([&] {
        // The output is written before the row is added. In the other order the batch could meet
        // b.wav while b.mp3 is not there yet, and would have nothing to ask. At the start neither
        // exists, so the start checks ask nothing.
        TestSupport::writeAll(f.dir.filePath("b.mp3"), "old");
        f.add("b.wav");
    });
    // start() returns at once, unlike runBatch(), which leaves the test free to act while the
    // question is open.
    f.controller.start();
    QTRY_VERIFY(f.host.heldAnswer);
    QCOMPARE(f.host.questions, QStringList{"overwrite " + f.dir.filePath("b.mp3")});
    f.add("c.wav");
    // Time enough for c.wav to be picked up if joining files did not wait. a.wav is finished by
    // now, so an active converter here could only belong to a file that went ahead of the answer.
    QTest::qWait(300);
    QVERIFY(f.controller.isRunning());
    QVERIFY(!f.controller.anyConverterActive());
    QVERIFY(!QFileInfo::exists(f.dir.filePath("c.mp3")));

    f.host.holdAnswers = false;
    f.host.answerNow();
    TestSupport::waitUntilIdle(f.controller);
    QCOMPARE(f.run().DoneCount(), 3);
    QVERIFY(TestSupport::readAll(f.dir.filePath("b.mp3")) != "old");
    QVERIFY(QFileInfo(f.dir.filePath("c.mp3")).size() > 0);
}

void TestBatchController::stopDuringTheLogOffer_asksNothingAndTheLogFollows()
{
    Fixture f(twoSeconds(), 0, 2);
    f.add("a.wav");
    f.host.holdAnswers = true;
    f.controller.start();
    QTRY_VERIFY(f.host.heldAnswer);
    QCOMPARE(f.host.questions, QStringList{"view log"});
    // By the time the log is offered the batch itself has ended. What is left, the log file and
    // the summary, hangs on the answer, so the controller is no longer running but still busy.
    QVERIFY(!f.controller.isRunning());
    f.controller.stop();
    f.controller.stopForExit();
    QCOMPARE(f.host.questions, QStringList{"view log"});
    QVERIFY(!QFileInfo::exists(f.dir.filePath("Tolvane.log")));
    QVERIFY(f.host.summaries.isEmpty());

    // The answer carries the ending through in the same call: the checks below follow without a
    // wait.
    f.host.answerNow();
    QVERIFY(!f.controller.isBusy());
    QVERIFY(QFileInfo::exists(f.dir.filePath("Tolvane.log")));
    QCOMPARE(f.host.summaries.size(), 1);
    QCOMPARE(f.host.summaries.first().failCount, 1);
}

void TestBatchController::finishedWhileTheStopQuestionIsOpen_staysFinished()
{
    Fixture f(twoSeconds(), 300);
    f.add("a.wav");
    f.add("b.wav");
    // The held answer is the one to the stop question, asked during the first file.
    f.host.holdAnswers = true;
    f.host.stop = StopAnswer::StopNow;
    f.whileConverting([&] { f.controller.stop(); });
    f.controller.start();
    // The files go on while the question is open, the second one too; the batch's end waits for the answer.
    QTRY_COMPARE_WITH_TIMEOUT(f.run().DoneCount(), 2, 20000);
    // The run's state already says Finished while isRunning() is still true, because the
    // controller holds back the summary until the stop question is settled. The StopNow released
    // later finds nothing to stop and must not change the state to StoppedNow.
    QTRY_COMPARE(f.run().BatchState(), BatchStates::Finished);
    QTest::qWait(100);
    QCOMPARE(f.host.questions, QStringList{"stop"});
    QVERIFY(f.host.summaries.isEmpty());
    QVERIFY(f.controller.isRunning());

    f.host.answerNow();
    TestSupport::waitUntilIdle(f.controller);
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.host.summaries.size(), 1);
    QCOMPARE(f.host.summaries.first().ending, BatchSummary::Ending::Finished);
}

void TestBatchController::sourceLookedAtElsewhere_stopMeanwhileLeavesTheRow()
{
    Fixture f(twoSeconds());
    const QString source = f.add("a.wav");
    f.host.stop = StopAnswer::StopNow;
    f.controller.start();
    // The start has returned while the source is looked at on another thread; its answer comes as an event.
    QCOMPARE(f.controller.jobs().size(), size_t(1));
    QVERIFY(f.controller.jobs().front()->isInspecting());
    QVERIFY(!f.controller.anyConverterActive());
    // Its row cannot be taken off meanwhile: the converter starts once the look is over.
    QCOMPARE(f.controller.convertingEntries(), QSet<EntryId>{f.fileList.idAt(0)});
    QCOMPARE(f.fileList.item(0).fullPath(), source);
    // No converter exists yet, so there is no process to end. The stop has to be remembered until
    // the look's answer arrives, and the file then ends as Stopped without an output or a failure.
    f.controller.stop();
    TestSupport::waitUntilIdle(f.controller);
    QCOMPARE(f.run().BatchState(), BatchStates::StoppedNow);
    QCOMPARE(f.host.outcomes.size(), 1);
    QCOMPARE(f.host.outcomes.first().kind, FileVerdict::Kind::Stopped);
    QCOMPARE(f.fileList.fullPaths(), QStringList{source});
    QVERIFY(!QFileInfo::exists(f.path("a.mp3")));
    QCOMPARE(f.run().FailCount(), 0);
}

void TestBatchController::joinedFileWhoseOutputStays_isLeftOutNotFailed_data()
{
    // Both answers are expected to do the same to a file that joined late: it is left out, and the
    // batch still ends normally.
    QTest::addColumn<OverwriteAnswer>("answer");
    QTest::newRow("No") << OverwriteAnswer::No;
    QTest::newRow("Cancel") << OverwriteAnswer::Cancel;
}

void TestBatchController::joinedFileWhoseOutputStays_isLeftOutNotFailed()
{
    QFETCH(OverwriteAnswer, answer);
    Fixture f(twoSeconds(), 300);
    f.add("a.wav");
    f.host.overwrite = answer;
    // Filled by the hook while runBatch() is at work and read afterwards, so it has to outlive the
    // lambda that captures it by reference.
    QString joined;
    f.whileConverting([&] {
        TestSupport::writeAll(f.dir.filePath("b.mp3"), "old");
        joined = f.add("b.wav");
    });
    f.runBatch();
    // No offer of the log: nothing failed.
    QCOMPARE(f.host.questions, (QStringList{"overwrite " + f.dir.filePath("b.mp3"), "kept " + joined}));
    QCOMPARE(TestSupport::readAll(f.dir.filePath("b.mp3")), QByteArray("old"));
    QCOMPARE(f.fileList.fullPaths(), QStringList{joined});
    QCOMPARE(f.host.summaries.size(), 1);
    const BatchSummary &summary = f.host.summaries.first();
    QCOMPARE(summary.doneCount, 1);
    QCOMPARE(summary.failCount, 0);
    // The file left out is taken from the total as well, which leaves one of one: allConverted
    // holds although a row remains in the list.
    QCOMPARE(summary.totalFiles, 1);
    QVERIFY(summary.allConverted);
    QVERIFY(f.run().RunLog().last().startsWith("Encoded one file in "));
}

void TestBatchController::statusLine_namesTheFileAsItsConverterStarts()
{
    // A converter that says nothing for a while, as LAME before its first hand-over.
    Fixture f({QByteArray()}, 3000);
    f.add("a.wav");
    f.controller.start();
    QTRY_VERIFY(f.controller.anyConverterActive());
    // The converter has written no progress at this point, so the text has to come from the start
    // of the file and not from a table line.
    QCOMPARE(f.host.workingTexts, QStringList{"Working on file 1 of 1: \"a.wav\""});
    // Ends the converter without sitting out its three seconds. The wait after it lets the batch
    // close before the fixture is destroyed.
    f.controller.stopForExit();
    TestSupport::waitUntilIdle(f.controller);
}

// A core application gives the event loop that the waits and queued steps need, without a display.
// The moc include below is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBatchController)
#include "tst_batchcontroller.moc"
