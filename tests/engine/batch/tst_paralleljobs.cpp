// Several files at once with the real LAME: every file converts, each file's log lines stay together, stops
// reach every running converter, and two sources with one output name never convert side by side.

#include "batchcontroller.h"
#include "filequeue.h"
#include "mpegaudio.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/types.h>

using TestSupport::SessionFixture;

namespace {

/** LAME's frames per second of 44.1 kHz audio. */
constexpr double FramesPerSecond = 44100.0 / 1152.0;

/** A batch's log cut into its groups: the lines of each file, then the closing lines. */
QList<QStringList> logGroups(const QStringList &log)
{
    // The list starts with one empty group so that last() is valid for the first line. Lines a, b,
    // blank, c give the groups [a, b] and [c].
    QList<QStringList> groups{{}};
    for (const QString &line : log) {
        if (line.isEmpty())
            groups.append(QStringList());
        else
            groups.last().append(line);
    }
    return groups;
}

/** The frame count of a file's summary line, or -1. */
int summaryFrames(const QStringList &group)
{
    for (const QString &line : group) {
        // The second word is the count, as in "Encoded 766 samples in ...". The batch's closing
        // line also begins with "Encoded " but speaks of files, so the second check keeps it out.
        if (line.startsWith("Encoded ") && line.contains(" samples in "))
            return line.section(' ', 1, 1).toInt();
    }
    // -1 lies far outside the tolerance of the frame check, so a group without a summary fails
    // there.
    return -1;
}

/** Every batch percentage shown, in order, is at least the one before. */
bool neverBackwards(const QStringList &batchTexts)
{
    for (qsizetype i = 1; i < batchTexts.size(); ++i) {
        // chopped(1) takes off the percent sign, so "45%" compares as 45. Equal neighbours pass,
        // as do lists of one text or none.
        if (batchTexts.at(i - 1).chopped(1).toInt() > batchTexts.at(i).chopped(1).toInt())
            return false;
    }
    return true;
}

struct Fixture : SessionFixture
{
    explicit Fixture(int jobs)
        : SessionFixture(ProgramDescription::tolvane())
    {
        // The globals belong to the base, so the number of jobs can be set only once that is
        // built, and before the batch runs.
        globals.Jobs = jobs;
    }

    // Lists only jobs active at this moment. A test that wants the ids of processes it is about to
    // stop must call this before the stop.
    QList<pid_t> runningProcesses() const
    {
        QList<pid_t> pids;
        for (const auto &job : controller.jobs()) {
            if (job->isActive())
                pids.append(job->processId());
        }
        return pids;
    }
};

bool processGone(pid_t pid)
{
    // Signal 0 sends nothing and only asks whether the process exists. A killed child that nobody
    // has waited for still exists, so this also shows that it was reaped.
    return ::kill(pid, 0) != 0;
}

} // namespace

// Each test builds its own Fixture, queues files and runs one batch to its end, then checks the
// state, the log and the files on disk. Whatever has to happen in the middle is handed to
// whileConverting before runBatch, since runBatch returns only when the batch is over.
class TestParallelJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileConverts_linesKeptPerFile_data();
    void everyFileConverts_linesKeptPerFile();
    void stopNow_killsEveryRunningConverter();
    void whenDone_finishesTheRunningFilesOnly();
    void stopForExit_asksNothingAndStopsEveryConverter();
    void oneJobKilled_theOthersGoOn();
    void oneOutputName_secondFailsAndKeepsItsSource();
};

void TestParallelJobs::initTestCase()
{
    // A failure here makes QtTest skip all the tests of the class, which could not run without the
    // encoder.
    if (QStandardPaths::findExecutable("lame").isEmpty())
        QFAIL("LAME is not installed");
}

void TestParallelJobs::everyFileConverts_linesKeptPerFile_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestParallelJobs::everyFileConverts_linesKeptPerFile()
{
    QFETCH(int, jobs);
    if (TSettings::maxJobs() < jobs)
        QSKIP("the machine has fewer cores than jobs");
    Fixture f(jobs);
    // There are more files than jobs, so a finished job has to take up another file. The lengths
    // all differ, which lets the checks below tell the outputs apart by their frame counts.
    const QList<double> seconds{20, 24, 28, 32, 6};
    for (int i = 0; i < seconds.size(); ++i)
        f.add(QStringLiteral("f%1.wav").arg(i), seconds.at(i));
    f.runBatch();

    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.run().DoneCount(), int(seconds.size()));
    QCOMPARE(f.fileList.count(), 0);
    QList<QStringList> groups = logGroups(f.run().RunLog());
    // One group for each file and one for the closing line, which takeLast removes so that the
    // loop sees files only.
    QCOMPARE(groups.size(), seconds.size() + 1);
    QVERIFY(groups.takeLast().first().startsWith("Encoded 5 files in "));
    QList<int> frames;
    for (const QStringList &group : groups) {
        // One file's lines: the closing histogram and its summary, nothing of another file in between.
        QCOMPARE(group.size(), 4);
        QVERIFY(group.first().startsWith("-----"));
        frames.append(summaryFrames(group));
    }
    // Files finish in no fixed order, so both lists are sorted and compared pair by pair: 6 s
    // belongs to about 230 frames, 20 s to about 766.
    std::sort(frames.begin(), frames.end());
    QList<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < sorted.size(); ++i) {
        QVERIFY2(std::abs(frames.at(i) - sorted.at(i) * FramesPerSecond) <= 3,
                 qPrintable(QString::number(frames.at(i))));
        // indexOf leads from the sorted length back to the file's number: 6 s is f4. It relies on
        // no two lengths being equal. A missing file has size 0, so this checks existence too.
        QVERIFY(QFileInfo(f.dir.filePath(QStringLiteral("f%1.mp3").arg(seconds.indexOf(sorted.at(i))))).size() > 0);
    }
    QVERIFY2(neverBackwards(f.host.batchTexts), qPrintable(f.host.batchTexts.join(' ')));
    QVERIFY(!f.host.trayTips.filter(QRegularExpression("^Current files:f\\d\\.wav, f\\d\\.wav, Percent: \\d+%$"))
                 .isEmpty());
    QVERIFY2(!f.host.workingTexts.filter(QRegularExpression("^Working on files \\d to \\d of 5: ")).isEmpty(),
             qPrintable(f.host.workingTexts.join('|')));
}

void TestParallelJobs::stopNow_killsEveryRunningConverter()
{
    // Five minutes of audio each keep both converters busy until the stop comes, while the third
    // file waits for a free job and must never start.
    Fixture f(2);
    f.add("long1.wav", 300);
    f.add("long2.wav", 300);
    f.add("next.wav", 1);
    QList<pid_t> killed;
    f.host.stop = StopAnswer::StopNow;
    f.whileConverting(
        [&] {
            killed = f.runningProcesses();
            f.controller.stop();
        },
        2);
    f.runBatch();

    QCOMPARE(f.run().BatchState(), BatchStates::StoppedNow);
    QCOMPARE(killed.size(), 2);
    for (pid_t pid : killed)
        QVERIFY(processGone(pid));
    QCOMPARE(f.fileList.count(), 3);
    // Files stopped by the user count neither as done nor as failed, and all three stay in the
    // list.
    QCOMPARE(f.run().DoneCount() + f.run().FailCount(), 0);
    QVERIFY(!QFileInfo::exists(f.dir.filePath("next.mp3")));
    // The wait runs the event loop, so a converter started late by a leftover event would show up.
    QTest::qWait(200);
    QVERIFY(!f.controller.anyConverterActive());
}

void TestParallelJobs::whenDone_finishesTheRunningFilesOnly()
{
    Fixture f(2);
    QStringList waiting{f.add("a.wav", 40), f.add("b.wav", 40), f.add("c.wav", 1), f.add("d.wav", 1)};
    f.host.stop = StopAnswer::WhenDone;
    // On a loaded machine one file may end before the other's table begins; what runs at the answer is
    // what counts.
    qint32 doneBefore = 0;
    QSet<EntryId> running;
    f.whileConverting(
        [&] {
            // Both values have to be taken before the stop, as they describe what was running when
            // the answer came.
            doneBefore = f.run().DoneCount();
            running = f.controller.convertingEntries();
            f.controller.stop();
        },
        2);
    f.runBatch();

    QCOMPARE(running.size(), 2);
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.run().DoneCount(), doneBefore + 2);
    // Files start in list order, so those done are the first ones. If a.wav ended early,
    // doneBefore is 1, b and c were running, and only d is left.
    waiting = waiting.mid(doneBefore + 2);
    QVERIFY(!waiting.isEmpty());
    QCOMPARE(f.fileList.fullPaths(), waiting);
    for (const QString &source : waiting)
        QVERIFY(!QFileInfo::exists(QString(source).replace(".wav", ".mp3")));
    QVERIFY(f.run().RunLog().last().startsWith(QString("Encoded %1 files in ").arg(doneBefore + 2)));
}

void TestParallelJobs::stopForExit_asksNothingAndStopsEveryConverter()
{
    // No stop answer is set, because leaving the program must not ask for one.
    Fixture f(2);
    f.add("long1.wav", 300);
    f.add("long2.wav", 300);
    QList<pid_t> killed;
    f.whileConverting(
        [&] {
            killed = f.runningProcesses();
            f.controller.stopForExit();
        },
        2);
    f.runBatch();

    QVERIFY(f.host.questions.isEmpty());
    QCOMPARE(f.host.summaries.size(), 1);
    QVERIFY(f.host.summaries.first().forExit);
    QVERIFY(QFileInfo::exists(f.path("Tolvane.log")));
    QCOMPARE(killed.size(), 2);
    for (pid_t pid : killed)
        QVERIFY(processGone(pid));
    QCOMPARE(f.fileList.count(), 2);
}

void TestParallelJobs::oneJobKilled_theOthersGoOn()
{
    Fixture f(2);
    // Long enough that it cannot finish before the kill; b.wav takes the other job and c.wav waits
    // for a free one.
    const QString doomed = f.add("doomed.wav", 300);
    f.add("b.wav", 40);
    f.add("c.wav", 10);
    f.whileConverting(
        [&] {
            for (const auto &job : f.controller.jobs()) {
                // The job is found by its source, since its place in the list does not tell which
                // file it has. The signal goes straight to the process, so to the controller it
                // looks like a crash.
                if (job->file().CurrentSourcePath == doomed)
                    ::kill(job->processId(), SIGKILL);
            }
        },
        2);
    f.runBatch();

    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.run().DoneCount(), 2);
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.fileList.fullPaths(), QStringList{doomed});
    QVERIFY(QFileInfo::exists(doomed));
    QVERIFY(f.run().RunLog().contains("An error occurred while trying to encode \"" + doomed + "\"!"));
    QVERIFY(QFileInfo(f.dir.filePath("b.mp3")).size() > 0);
    QVERIFY(QFileInfo(f.dir.filePath("c.mp3")).size() > 0);
}

void TestParallelJobs::oneOutputName_secondFailsAndKeepsItsSource()
{
    // With an output folder, files of one name from two folders lead to one output: the first writes it.
    Fixture f(2);
    QVERIFY(QDir(f.dir.path()).mkpath("one") && QDir(f.dir.path()).mkpath("two"));
    f.globals.OutDir = f.dir.filePath("out") + '/';
    // With Delete on, wrongly counting the second file as done would cost its source, which is
    // checked below.
    f.globals.Delete = true;
    const QString first = f.add("one/a.wav", 3);
    const QString second = f.add("two/a.wav", 5);
    f.add("b.wav", 3);
    f.runBatch();

    QCOMPARE(f.run().DoneCount(), 2);
    QCOMPARE(f.run().FailCount(), 1);
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(QFileInfo::exists(second));
    QCOMPARE(f.fileList.fullPaths(), QStringList{second});
    const QString output = f.dir.filePath("out/a.mp3");
    const QStringList &log = f.run().RunLog();
    const qsizetype errorLine = log.indexOf("An error occurred while trying to encode \"" + second + "\"!");
    // Above 0, not just found, because the reason is read from the line before it.
    QVERIFY(errorLine > 0);
    QCOMPARE(log.at(errorLine - 1), "another file of this batch is written to \"" + output + "\"");
    // The output is the first file's: three seconds, not five.
    const auto stream = MpegAudio::findStream(output);
    QVERIFY(stream && stream->announcedFrames);
    // Three seconds are about 115 frames and five about 192, so a limit of 4 s tells which source
    // was written.
    QVERIFY2(*stream->announcedFrames * 1152 / 44100.0 < 4, qPrintable(QString::number(*stream->announcedFrames)));
}

// The batch needs an event loop for its processes and timers, but no windows.
QTEST_GUILESS_MAIN(TestParallelJobs)
#include "tst_paralleljobs.moc"
