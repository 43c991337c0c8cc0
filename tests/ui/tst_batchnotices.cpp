// What a screen reader is told while a batch runs: each file's start, failures as they come, the remaining time once
// trustworthy and then at its pace, nothing over a question.
#include "accessibility.h"
#include "batchcontroller.h"
#include "batchnotices.h"
#include "windowfixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

/** One thing the batch reports, at a moment of its run. */
struct Report
{
    // Start, Failed and Estimate become calls on the notices; Hold and Release act on the
    // announcer, as a question opening and closing would.
    enum Kind { Start, Failed, Estimate, Hold, Release } kind;
    // Counted from the start of the batch. A row lists its reports in rising order, since the
    // replay never turns back.
    qint64 atMs;
    /** Start: the first number and the names; Failed: the name and the reason; Estimate: the seconds left. */
    QStringList values;
    // Read for Estimate alone; the default lets the other kinds leave it out.
    double seconds = 0;
};

} // namespace

// Lets the list be a column of test data, which travels as a QVariant. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(QList<Report>)

class TestBatchNotices : public QObject
{
    Q_OBJECT

private slots:
    void notices_toldInOrderAndPaced_data();
    void notices_toldInOrderAndPaced();
    void heldAnnouncer_saysNothingUntilReleased();
    void realBatch_everyStartAndTheFailureToldBeforeTheEndQuestion();
};

void TestBatchNotices::notices_toldInOrderAndPaced_data()
{
    QTest::addColumn<QList<Report>>("reports");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("files a moment apart are named together")
        << QList<Report>{{Report::Start, 0, {"1", "a.wav"}},
                         {Report::Start, 50, {"2", "b.wav"}},
                         {Report::Start, 100, {"3", "c.wav"}}}
        << QStringList{"Working on files 1 to 3 of 5: \"a.wav\", \"b.wav\", \"c.wav\""};
    // The second report begins at number 2 with "b.wav", which was already told, so its notice
    // drops that name and moves on to file 3.
    QTest::newRow("a file converting on beside a new one is told once")
        << QList<Report>{{Report::Start, 0, {"1", "a.wav", "b.wav"}}, {Report::Start, 900, {"2", "b.wav", "c.wav"}}}
        << QStringList{"Working on files 1 to 2 of 5: \"a.wav\", \"b.wav\"", "Working on file 3 of 5: \"c.wav\""};
    QTest::newRow("a failure follows its file's start, in its own words")
        << QList<Report>{{Report::Start, 0, {"1", "notes.wav"}}, {Report::Failed, 10, {"notes.wav", "not a WAV file"}}}
        << QStringList{"Working on file 1 of 5: \"notes.wav\"", "notes.wav failed: not a WAV file"};
    // The guesses up to 6 s are passed over and 63 s is told at 9.5 s. Those at 10, 40 and 60 s
    // come less than a minute after it; the one at 71 s comes 61.5 s after and is told. At 80 s
    // only 9 s have passed, so it stays untold.
    QTest::newRow("first guesses are not told, the settled estimate is, then once a minute")
        << QList<Report>{{Report::Estimate, 1000, {"0:04:08"}, 248}, {Report::Estimate, 3000, {"0:02:00"}, 120},
                         {Report::Estimate, 4000, {"0:01:10"}, 70},  {Report::Estimate, 6000, {"0:01:06"}, 66},
                         {Report::Estimate, 9500, {"0:01:03"}, 63},  {Report::Estimate, 10000, {"0:01:02"}, 62},
                         {Report::Estimate, 40000, {"0:00:32"}, 32}, {Report::Estimate, 60000, {"0:00:25"}, 25},
                         {Report::Estimate, 71000, {"0:00:30"}, 30}, {Report::Estimate, 80000, {"0:00:03"}, 3}}
        << QStringList{"0:01:03", "0:00:30"};
    // The two kinds of news differ under a hold: the start of "b.wav" is kept and told after the
    // release, while the times of 7 s and 8 s are dropped, being stale by then. The next time told
    // is the one reported at 12 s.
    QTest::newRow("the time is not told while a question is read, news waits for its end")
        << QList<Report>{{Report::Estimate, 1000, {"0:03:00"}, 180},
                         {Report::Estimate, 6000, {"0:01:04"}, 64},
                         {Report::Hold, 6100, {}},
                         {Report::Estimate, 7000, {"0:01:03"}, 63},
                         {Report::Start, 7100, {"2", "b.wav"}},
                         {Report::Estimate, 8000, {"0:01:02"}, 62},
                         {Report::Release, 8100, {}},
                         {Report::Estimate, 12000, {"0:00:58"}, 58}}
        << QStringList{"Working on file 2 of 5: \"b.wav\"", "0:00:58"};
}

// Replays a row's reports against a fresh announcer and compares what was announced, in order,
// with the expected texts. It also measures the real time between announcements, so the pacing is
// checked in every row that tells more than one.
void TestBatchNotices::notices_toldInOrderAndPaced()
{
    QFETCH(QList<Report>, reports);
    QFETCH(QStringList, told);

    QWidget window;
    Announcer announcer(&window);
    BatchNotices notices(announcer);
    qint64 clock = 0;
    // The lambda reads the local variable by reference, so each assignment in the loop below moves
    // the time the notices see.
    notices.setClock([&clock] { return clock; });
    QStringList said;
    QElapsedTimer sinceLast;
    // Starts at the largest value so that the first measured gap replaces it.
    qint64 closest = std::numeric_limits<qint64>::max();
    // A failed check in here leaves only the lambda; the test is marked as failed but the replay
    // runs on.
    connect(&announcer, &Announcer::announced, this, [&](const QString &text) {
        QVERIFY2(!announcer.isHeld(), "told over a question");
        // The timer is not valid before the first notice, which has no gap to measure.
        if (sinceLast.isValid())
            closest = std::min(closest, sinceLast.elapsed());
        sinceLast.start();
        said.append(text);
    });

    notices.batchStarted();
    QElapsedTimer real;
    real.start();
    for (const Report &report : reports) {
        // Starts gather and a question ends in real time; the estimates' clock is the test's.
        if (report.kind == Report::Start || report.kind == Report::Release)
            QTest::qWait(int(std::max<qint64>(0, report.atMs - real.elapsed())));
        // Set before the call, so that the notices take the report as coming at this moment.
        clock = report.atMs;
        switch (report.kind) {
        case Report::Start:
            // The first value is the number of the first file, the rest are names; the total is 5
            // in every row.
            notices.workingOn({report.values.first().toInt(), 5, report.values.mid(1)});
            break;
        case Report::Failed:
            notices.fileFailed(report.values.at(0), report.values.at(1));
            break;
        case Report::Estimate:
            notices.remaining(report.seconds, report.values.first());
            break;
        case Report::Hold:
            announcer.setHeld(true);
            break;
        case Report::Release:
            announcer.setHeld(false);
            break;
        }
    }
    // Notices may still be queued here, as estimates are replayed without waiting; the end of the
    // batch must not lose them, so the queue is left to empty before the comparison.
    notices.batchEnded();
    QTRY_VERIFY_WITH_TIMEOUT(!announcer.isWaiting(), 15000);
    QCOMPARE(said, told);
    // The 50 ms are slack for timers that fire a little early.
    if (said.size() > 1)
        QVERIFY2(closest >= Announcer::PauseMs - 50, qPrintable(QString("two notices %1 ms apart").arg(closest)));
}

// Queues one text with say and one with tell during a hold, then follows both through the release.
void TestBatchNotices::heldAnnouncer_saysNothingUntilReleased()
{
    QWidget window;
    Announcer announcer(&window);
    QSignalSpy said(&announcer, &Announcer::announced);
    announcer.setHeld(true);
    announcer.say("One file to encode...");
    announcer.tell("notes.wav failed: not a WAV file");
    // Longer than the pause between notices, so that a text merely waiting its turn would have
    // come out by now.
    QTest::qWait(Announcer::PauseMs + 200);
    QCOMPARE(said.count(), 0);
    announcer.setHeld(false);
    // The window the focus came back to is read first.
    QTest::qWait(Announcer::AfterHoldMs - 300);
    QCOMPARE(said.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(said.count(), 2, 2 * Announcer::PauseMs + 1000);
    // The failure was handed over second but is announced first: what comes through tell goes
    // ahead of what comes through say.
    QCOMPARE(said.at(0).at(0).toString(), "notes.wav failed: not a WAV file");
    QCOMPARE(said.at(1).at(0).toString(), "One file to encode...");
}

void TestBatchNotices::realBatch_everyStartAndTheFailureToldBeforeTheEndQuestion()
{
    TestSupport::WindowFixture fixture(ProgramDescription::mirrosk());
    QStringList files;
    for (const char *name : {"first.mp3", "second.mp3", "notes.mp3", "fourth.mp3", "fifth.mp3"}) {
        files.append(fixture.path(name));
        // Plain text in place of MPEG frames makes this the one file that fails, in the middle of
        // the list so that files start both before and after it.
        if (QString(name) == "notes.mp3")
            QVERIFY(TestSupport::writeAll(files.last(), "notes of a rehearsal, not a recording\n"));
        else
            QVERIFY(TestSupport::writeMpegFrames(files.last(), 78));
    }
    TFormMain &window = fixture.open(files);
    // Each file is over within a moment, as short files are: the files after the failure start just before the
    // batch ends and asks its question.
    window.globals().ConverterPath = TestSupport::standInConverter(
        fixture.dir.path(), TestSupport::capturedChunks("lame3100-decode-two-seconds.txt"));
    QVERIFY(!window.globals().ConverterPath.isEmpty());
    QStringList said;
    // Connected before the batch runs, or the first start could be missed.
    connect(&window.announcer(), &Announcer::announced, this, [&](const QString &text) {
        QVERIFY2(!window.announcer().isHeld(), qPrintable("told over a question: " + text));
        said.append(text);
    });
    // A copy taken as the question is asked; notices that arrive later go into the other list and
    // cannot satisfy the checks below.
    QStringList saidBeforeTheQuestion;
    fixture.prompter.answerWith = [&](const MessageRequest &) {
        saidBeforeTheQuestion = said;
        return int(DialogResult::No);
    };
    fixture.runBatch();
    // With a second question the copy would be overwritten by a later state, so exactly one is
    // required.
    QCOMPARE(fixture.prompter.requests.size(), 1);
    const QString told = saidBeforeTheQuestion.join(u'|');
    // A file that failed before it started is told by its failure alone; every other file is told as it starts.
    QVERIFY2(told.contains("notes.mp3 failed: "), qPrintable(told));
    // Start notices put names in quotes and the failure does not, so the quoted name finds a
    // start.
    for (const char *name : {"first.mp3", "second.mp3", "fourth.mp3", "fifth.mp3"})
        QVERIFY2(told.contains(QString("\"%1\"").arg(name)),
                 qPrintable(QString("%1 not told before the question: %2").arg(name, told)));
    // Both texts were found above, so neither position is -1 and the comparison is a true order.
    QVERIFY2(told.indexOf("notes.mp3 failed") < told.indexOf("\"fourth.mp3\""), qPrintable(told));
}

QTEST_MAIN(TestBatchNotices)
#include "tst_batchnotices.moc"
