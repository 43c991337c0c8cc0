/*
 * Runs real child processes, mostly short shell scripts, through TRedirector and checks what its
 * owner gets to see: output chunks, the end report, raised errors and the state left behind. A
 * typical test sets the command line, calls Execute and then waits in a QTRY macro, which keeps
 * the Qt event loop turning while the runner's callbacks fill a Recorder. The Recorder's
 * constructor assigns all four callbacks, so a test that wants one of its own sets it afterwards.
 * Scripts that must be killed sleep far longer than the waits, so an end that comes in time proves
 * the kill.
 */
#include "apperror.h"
#include "commandline.h"
#include "redirector.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/wait.h>

namespace {

/** A shell script as one command line, quoted the way the programs quote their arguments. */
QString shell(const QString &script)
{
    // The script has to stay a single argument however many blanks and quotes it holds, because sh
    // takes just the one word after -c as its program.
    return CommandLine::join({"/bin/sh", "-c", script});
}

bool processExists(pid_t pid)
{
    // Signal 0 delivers nothing and only tests whether the pid can be signalled. A zombie still
    // passes, so false for a child of this process means that it was reaped as well as killed.
    return ::kill(pid, 0) == 0;
}

/** Everything a runner reported, in the order it came. */
struct Recorder
{
    // The bytes of successive chunks are joined, so tests compare totals and don't depend on how
    // the pipe split the writes.
    QByteArray out;
    QByteArray err;
    // One entry per callback, not per write of the child: two quick writes may show up as a single
    // "out".
    QStringList events;
    QStringList errors;
    int terminated = 0;
    // What Active() said inside the end callback, kept because the answer is different once that
    // callback has returned.
    bool activeDuringEnd = false;

    // The lambdas hold this object's address, so a Recorder must stay where it was built and must
    // live as long as callbacks can arrive. Tests declare it after the runner, which means it is
    // destroyed first; they therefore wait for the end before they return.
    explicit Recorder(TRedirector &runner)
    {
        runner.OnData = [this](TRedirector *, const char *data, quint32 size) {
            out.append(data, size);
            events.append("out");
        };
        runner.OnErrorData = [this](TRedirector *, const char *data, quint32 size) {
            err.append(data, size);
            events.append("err");
        };
        runner.OnTerminated = [this](TRedirector *sender) {
            ++terminated;
            activeDuringEnd = sender->Active();
            events.append("end");
        };
        // Receives what other callbacks throw, reduced to its message. It adds nothing to events,
        // so that list holds output and end entries alone.
        runner.OnError = [this](std::exception_ptr error) {
            errors.append(exceptionMessage(error));
        };
    }
};

// Gives the message of the AppError that the action throws, or an empty string if it throws
// nothing. An exception of another type isn't caught here and goes on to the caller.
QString raisedBy(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &e) {
        return e.message();
    }
    return {};
}

} // namespace

// Qt Test calls a slot once per row of the slot with the same name plus _data. Each test builds
// its own runner, so the tests don't depend on their order.
class TestRedirector : public QObject
{
    Q_OBJECT

private slots:
    void blankCommandLine_raises_data();
    void blankCommandLine_raises();
    void executeWhileActive_raisesAndLeavesChildAlone();
    void missingProgram_raisesErrnoAndStaysUsable_data();
    void missingProgram_raisesErrnoAndStaysUsable();
    void terminateWhileInactive_raises();
    void settersWhileActive_refuseChanges();
    void silentChild_endsOnceWithoutData();
    void outputAndError_reachTheirOwnCallbacks();
    void outputWrittenBeforeExit_arrivesBeforeEnd();
    void deliveryPause_handsOutputOverTogetherInOrder();
    void deliveryPause_keepsAFastWriterWriting();
    void activeDuringEnd_inactiveRightAfter();
    void destroyWithKillOnDestroy_killsChildAndReportsNoEnd();
    void destroyWhileChildWrites_isSafe();
    void exceptionInCallback_goesToHookAndEndStillReported();
    void childGetsArgumentsPriorityFolderAndEnvironment();
    void terminate_killsChildAndEndIsReported();
    void childEnding_isRecordedBeforeTheEndIsReported_data();
    void childEnding_isRecordedBeforeTheEndIsReported();
};

void TestRedirector::blankCommandLine_raises_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    // Tabs and line ends count as blank too, not just spaces.
    QTest::newRow("control characters") << "\t\r\n ";
}

void TestRedirector::blankCommandLine_raises()
{
    QFETCH(QString, commandLine);
    TRedirector runner;
    runner.setCommandline(commandLine);
    // The setter above stands outside raisedBy: it takes blank text without complaint, and the
    // error comes only from Execute.
    QCOMPARE(raisedBy([&] { runner.Execute(); }), QString("No commandline to run"));
    QVERIFY(!runner.Active());
}

void TestRedirector::executeWhileActive_raisesAndLeavesChildAlone()
{
    TRedirector runner;
    Recorder recorder(runner);
    runner.setCommandline(shell("sleep 20"));
    runner.Execute();
    const pid_t pid = runner.processId();

    QCOMPARE(raisedBy([&] { runner.Execute(); }), QString("Process is already active"));
    QVERIFY(runner.Active());
    // The refused call must not have started a second child or lost track of the first, hence the
    // same pid and a live process.
    QCOMPARE(runner.processId(), pid);
    QVERIFY(processExists(pid));

    runner.Terminate(0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
}

void TestRedirector::missingProgram_raisesErrnoAndStaysUsable_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("full path") << "/nonexistent/folder/Lame -b 128";
    QTest::newRow("bare name") << "no-such-program-tolvane";
}

void TestRedirector::missingProgram_raisesErrnoAndStaysUsable()
{
    QFETCH(QString, commandLine);
    TRedirector runner;
    Recorder recorder(runner);
    runner.setCommandline(commandLine);
    // 2 is ENOENT. A program that can't be started is reported by Execute itself, for a path and
    // for a name looked up in PATH alike.
    QCOMPARE(raisedBy([&] { runner.Execute(); }), QString("Error creating process : 2"));
    QVERIFY(!runner.Active());

    // The same runner is used again, so the failed start must leave nothing behind that blocks the
    // next one.
    runner.setCommandline("/bin/true");
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
}

void TestRedirector::terminateWhileInactive_raises()
{
    TRedirector runner;
    QCOMPARE(raisedBy([&] { runner.Terminate(0); }), QString("Cannot Terminate an inactive process"));
}

void TestRedirector::settersWhileActive_refuseChanges()
{
    TRedirector runner;
    Recorder recorder(runner);
    const QString line = shell("sleep 20");
    runner.setCommandline(line);
    runner.Execute();

    runner.setCommandline(line.toUpper()); // same text in other letter case: accepted
    QCOMPARE(runner.Commandline(), line.toUpper());
    QCOMPARE(raisedBy([&] { runner.setCommandline("/bin/true"); }),
             QString("Cannot change Commandline while process is active"));
    QCOMPARE(raisedBy([&] { runner.setDefaultErrorMode(true); }),
             QString("Cannot change DefaultErrorMode while process is active"));
    QCOMPARE(raisedBy([&] { runner.setInitialPriority(TRedirector::IdlePriority); }),
             QString("Cannot change InititalPriority while process is active"));
    // This test never set either property, so these are also the values a new runner starts with.
    // The refusal depends on a change of value, not on the call being made.
    runner.setDefaultErrorMode(false); // unchanged values pass
    runner.setInitialPriority(TRedirector::NoPriority);

    runner.Terminate(0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    // With the end reported the lock is off, and changes of the kind refused above go through.
    runner.setCommandline("/bin/true");
    runner.setInitialPriority(TRedirector::IdlePriority);
    QCOMPARE(runner.InitialPriority(), quint8(TRedirector::IdlePriority));
}

void TestRedirector::silentChild_endsOnceWithoutData()
{
    TRedirector runner;
    Recorder recorder(runner);
    runner.setCommandline("/bin/true");
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    // Keeps the event loop turning past the end, so that a second end report or late data would
    // still land in events.
    QTest::qWait(300);
    QCOMPARE(recorder.events, QStringList{"end"});
    QVERIFY(!runner.Active());
}

void TestRedirector::outputAndError_reachTheirOwnCallbacks()
{
    TRedirector runner;
    Recorder recorder(runner);
    // The pause splits the error output into two writes, which must be joined in order. How the
    // two streams interleave is left open; only the end has to come last.
    runner.setCommandline(shell("printf to-out; printf to-err >&2; sleep 0.2; printf more-err >&2"));
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    QCOMPARE(recorder.out, QByteArray("to-out"));
    QCOMPARE(recorder.err, QByteArray("to-errmore-err"));
    QCOMPARE(recorder.events.last(), QString("end"));
}

void TestRedirector::outputWrittenBeforeExit_arrivesBeforeEnd()
{
    // More than one pipe's worth on each side, written right before exit: nothing may be cut off.
    TRedirector runner;
    Recorder recorder(runner);
    QByteArray outAtEnd;
    // Replaces the Recorder's end callback to copy the output at that very moment. Data delivered
    // after the end would be missing from the copy and fail the size check.
    runner.OnTerminated = [&](TRedirector *) {
        ++recorder.terminated;
        outAtEnd = recorder.out;
    };
    runner.setCommandline(shell("head -c 200000 /dev/zero; head -c 70000 /dev/zero >&2; printf last"));
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 10000);
    // 200000 zero bytes plus the four letters of "last".
    QCOMPARE(outAtEnd.size(), 200004);
    QVERIFY(outAtEnd.endsWith("last"));
    QCOMPARE(recorder.err.size(), 70000);
}

void TestRedirector::deliveryPause_handsOutputOverTogetherInOrder()
{
    // 40 numbered writes over about 0.8 s; a pause of 300 ms wakes the owner a few times only, each time with what
    // the child wrote meanwhile.
    TRedirector runner;
    runner.DeliveryPauseMs = 300;
    Recorder recorder(runner);
    int chunks = 0;
    int handOvers = 0;
    bool inHandOver = false;
    runner.OnData = [&](TRedirector *, const char *data, quint32 size) {
        recorder.out.append(data, size);
        ++chunks;
        // Chunks of one hand-over (one per pipe) run back to back; the zero timer fires once it is done.
        if (!inHandOver) {
            inHandOver = true;
            ++handOvers;
            QTimer::singleShot(0, [&] { inHandOver = false; });
        }
    };
    // Each write is a two-digit number and a blank. Splitting at the blanks gives back 10 to 49,
    // so a lost, doubled or swapped piece shows up in the comparison.
    runner.setCommandline(shell("i=10; while [ $i -lt 50 ]; do printf \"$i \"; sleep 0.02; i=$((i+1)); done"));
    QElapsedTimer running;
    running.start();
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 10000);
    // Includes the child's start and the wait for its end, which can only loosen the limit below,
    // never tighten it.
    const qint64 elapsedMs = running.elapsed();
    QStringList expected;
    for (int i = 10; i < 50; ++i)
        expected.append(QString::number(i));
    QCOMPARE(QString::fromLatin1(recorder.out).split(u' ', Qt::SkipEmptyParts), expected);
    QCOMPARE(recorder.events.last(), QString("end"));
    // A loaded machine (a sanitizer build beside other builds) stretches the child's 0.8 s: the owner is woken
    // once a pause at most, and once more for what the child wrote last, never once a write.
    const qint64 mostHandOvers = elapsedMs / runner.DeliveryPauseMs + 2;
    // With 900 ms elapsed the limit is 900 / 300 + 2 = 5 hand-overs, and so at most 10 chunks for
    // the 40 writes.
    QVERIFY2(handOvers <= mostHandOvers && chunks <= 2 * handOvers && chunks < 40,
             qPrintable(QString("%1 chunks in %2 hand-overs over %3 ms").arg(chunks).arg(handOvers).arg(elapsedMs)));
}

void TestRedirector::deliveryPause_keepsAFastWriterWriting()
{
    // A decoder prints a line per frame, far more in a pause than a pipe of the default size holds. The child
    // counts how often its pipe was full before a write, that is how often it had to wait for this side.
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    TRedirector runner;
    runner.DeliveryPauseMs = 300;
    Recorder recorder(runner);
    // The select call has a timeout of 0 and so only asks whether stderr can take a write now; an
    // empty answer counts as full. Each block is 3 digits plus 4093 fillers, 4096 bytes in all.
    // The count goes to stdout, away from the blocks.
    const QString writer = "import os, select\n"
                           "full = 0\n"
                           "for i in range(512):\n"
                           "    if not select.select([], [2], [], 0)[1]: full += 1\n"
                           "    os.write(2, b'%03d' % (i % 1000) + b'x' * 4093)\n"
                           "os.write(1, b'%d' % full)\n";
    runner.setCommandline(CommandLine::join({python, "-c", writer}));
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 60000);
    QCOMPARE(recorder.err.size(), 512 * 4096);
    // Samples blocks 0, 97, 194, 291, 388 and 485. Each must carry its own number at its own
    // offset, so bytes lost or moved earlier in the stream would show.
    for (int i = 0; i < 512; i += 97)
        QCOMPARE(recorder.err.mid(i * 4096, 3), QByteArray::number(i).rightJustified(3, '0'));
    // Held to its pause, such a child would fill a 64 KiB pipe 32 times and wait out each pause.
    QVERIFY2(recorder.out.toInt() <= 6, recorder.out.constData());
}

void TestRedirector::activeDuringEnd_inactiveRightAfter()
{
    TRedirector runner;
    Recorder recorder(runner);
    runner.setCommandline("/bin/true");
    runner.Execute();
    // However fast /bin/true exits, the runner counts as active until the end is reported, and no
    // event loop has turned since Execute.
    QVERIFY(runner.Active());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    QVERIFY(recorder.activeDuringEnd);
    QVERIFY(!runner.Active());
    QCOMPARE(runner.processId(), 0);

    // Reused for the next child, as the batch does for every file.
    runner.setCommandline(shell("printf again"));
    runner.Execute();
    // The counter runs on across children, so the second end makes it 2.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 2, 5000);
    QCOMPARE(recorder.out, QByteArray("again"));
}

void TestRedirector::destroyWithKillOnDestroy_killsChildAndReportsNoEnd()
{
    int terminated = 0;
    auto runner = std::make_unique<TRedirector>();
    runner->OnTerminated = [&](TRedirector *) {
        ++terminated;
    };
    runner->KillOnDestroy = true;
    runner->setCommandline(shell("sleep 30"));
    runner->Execute();
    const pid_t pid = runner->processId();
    QVERIFY(processExists(pid));

    runner.reset();
    // Checked with no wait in between, so the destructor itself has to kill the child and collect
    // it before it returns.
    QVERIFY(!processExists(pid)); // killed and reaped
    // Gives an end report that was already queued time to arrive, if there were one.
    QTest::qWait(300);
    QCOMPARE(terminated, 0);
}

void TestRedirector::destroyWhileChildWrites_isSafe()
{
    // The worker is mid hand-off when the runner goes; under ASan any use after free shows here.
    for (int round = 0; round < 20; ++round) {
        auto runner = std::make_unique<TRedirector>();
        qint64 received = 0;
        runner->OnData = [&](TRedirector *, const char *, quint32 size) {
            received += size;
        };
        runner->KillOnDestroy = true;
        // The script never stops writing, so output is still flowing whenever the runner is
        // destroyed.
        runner->setCommandline(shell("while :; do head -c 100000 /dev/zero; done"));
        runner->Execute();
        // Destroying the runner before the first chunk would miss the case under test, so each
        // round waits until data has come through.
        QTRY_VERIFY_WITH_TIMEOUT(received > 0, 5000);
        runner.reset();
        QTest::qWait(5); // a queued hand-off of the dead runner must not run
    }
}

void TestRedirector::exceptionInCallback_goesToHookAndEndStillReported()
{
    TRedirector runner;
    Recorder recorder(runner);
    int chunks = 0;
    // Throws on every chunk. The 0.2 s pause in the script keeps the two writes apart, and the
    // second must be delivered although the first delivery threw.
    runner.OnData = [&](TRedirector *, const char *, quint32) {
        ++chunks;
        throw AppError("E");
    };
    runner.setCommandline(shell("printf one; sleep 0.2; printf two"));
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    QCOMPARE(chunks, 2);
    QCOMPARE(recorder.errors, (QStringList{"E", "E"}));
    QVERIFY(!runner.Active());

    // A throwing end callback still leaves the runner closed and reusable.
    runner.OnData = nullptr;
    runner.OnTerminated = [](TRedirector *) {
        throw AppError("end failed");
    };
    runner.setCommandline("/bin/true");
    runner.Execute();
    // The replaced end callback no longer raises the Recorder's counter, so the wait watches the
    // errors instead: two from the chunks plus this one.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.errors.size(), 3, 5000);
    QCOMPARE(recorder.errors.last(), QString("end failed"));
    // Polled and not checked at once, so the test doesn't depend on whether the runner closes
    // before or after it reports the error.
    QTRY_VERIFY_WITH_TIMEOUT(!runner.Active(), 1000);
}

void TestRedirector::childGetsArgumentsPriorityFolderAndEnvironment()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Each entry strains the quoting in its own way: blanks with quotes, a backslash at the end
    // that could swallow a closing quote, an empty argument, something that looks like an option,
    // and text outside ASCII.
    const QStringList hostile{"/tmp/my music/a \"b\".wav", R"(back\slash\)", "", "-b 320", "čaj ☕"};

    TRedirector runner;
    Recorder recorder(runner);
    runner.setInitialPriority(TRedirector::IdlePriority);
    runner.CurrentDirectory = folder.path();
    runner.Environment = QStringList{"TOLVANE_PROBE=probe value"};
    // The last "sh" becomes $0, so "$@" starts with the first hostile argument. printf repeats its
    // format for each one, and the brackets show where an argument begins and ends; the empty one
    // prints as [].
    QStringList arguments{"/bin/sh", "-c", R"(nice; pwd; echo "$TOLVANE_PROBE"; printf '[%s]' "$@")", "sh"};
    arguments += hostile;
    runner.setCommandline(CommandLine::join(arguments));
    runner.Execute();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);

    const QStringList lines = QString::fromUtf8(recorder.out).split('\n');
    // Run without arguments, nice prints the current niceness; 19 is the lowest priority, which
    // IdlePriority stands for here.
    QCOMPARE(lines.value(0), QString("19"));
    QCOMPARE(lines.value(1), folder.path());
    QCOMPARE(lines.value(2), QString("probe value"));
    QString expected;
    for (const QString &argument : hostile)
        expected += '[' + argument + ']';
    QCOMPARE(lines.value(3), expected);
}

void TestRedirector::terminate_killsChildAndEndIsReported()
{
    TRedirector runner;
    Recorder recorder(runner);
    // exec turns the shell into the sleep, so the pid is the sleeper's own and the kill leaves no
    // grandchild holding the pipes open.
    runner.setCommandline(shell("printf started; exec sleep 30"));
    runner.Execute();
    // Seeing the output first makes sure that the kill meets a child that is already running.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.out, QByteArray("started"), 5000);
    const pid_t pid = runner.processId();
    QElapsedTimer timer;
    timer.start();
    runner.Terminate(0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    QVERIFY(timer.elapsed() < 2000);
    QVERIFY(!processExists(pid));
}

void TestRedirector::childEnding_isRecordedBeforeTheEndIsReported_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("signal");
    // A normal return gives its code and signal 0; a death by signal gives status -1 and the
    // signal's number.
    QTest::newRow("returns 0") << "exit 0" << false << 0 << 0;
    QTest::newRow("returns 1") << "exit 1" << false << 1 << 0;
    QTest::newRow("crashes") << "kill -SEGV $$" << false << -1 << int(SIGSEGV);
    // Terminate ends the child with SIGKILL, so the 0 passed to it doesn't turn up as an exit
    // status.
    QTest::newRow("terminated") << "printf started; exec sleep 30" << true << -1 << int(SIGKILL);
}

void TestRedirector::childEnding_isRecordedBeforeTheEndIsReported()
{
    QFETCH(QString, script);
    QFETCH(bool, terminate);
    QFETCH(int, status);
    QFETCH(int, signal);
    TRedirector runner;
    Recorder recorder(runner);
    // No row expects -2, so a value that the end callback failed to fill in can't pass as a
    // result.
    int seenStatus = -2;
    int seenSignal = -2;
    bool stillAZombie = true;
    runner.OnTerminated = [&](TRedirector *sender) {
        ++recorder.terminated;
        seenStatus = sender->ExitStatus();
        seenSignal = sender->ExitSignal();
        // The runner must have given up the pid by the time it reports the end; a pid other than 0
        // would mean that the child isn't collected yet.
        stillAZombie = sender->processId() != 0;
    };
    runner.setCommandline(shell(script));
    runner.Execute();
    // Taken before the event loop turns, because the runner's own pid goes back to 0 when the
    // child ends.
    const pid_t pid = runner.processId();
    if (terminate) {
        QTRY_COMPARE_WITH_TIMEOUT(recorder.out, QByteArray("started"), 5000);
        runner.Terminate(0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.terminated, 1, 5000);
    QCOMPARE(seenStatus, status);
    QCOMPARE(seenSignal, signal);
    QVERIFY(!stillAZombie);
    QVERIFY(::waitpid(pid, nullptr, WNOHANG) < 0); // nothing left to reap
    // The recorded status outlives the end callback and can still be read afterwards.
    QCOMPARE(runner.ExitStatus(), status);
}

QTEST_GUILESS_MAIN(TestRedirector)
#include "tst_redirector.moc"
