// One window per program and user: later starts hand their files to the running program, whether it is idle or
// converting, and a program killed outright leaves nothing that stops the next start. The real program runs
// as a process of its own, from a copy of its folder, over the stand-in converter.

#include "programcopy.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

using TestSupport::ProgramCopy;
using TestSupport::StartTimeoutMs;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterStarts_handTheirFilesOver();
    void killedProgram_leavesNothingInTheWay();
    void twoProgramFolders_runAsTwoPrograms();
    void endingSignal_stopsAndKeepsTheFiles_data();
    void endingSignal_stopsAndKeepsTheFiles();
};

void TestSingleInstance::laterStarts_handTheirFilesOver()
{
    ProgramCopy copy(QStringLiteral("mirrosk"));
    const QString converter = TestSupport::standInConverter(
        copy.dir.path(), TestSupport::capturedChunks("lame3100-decode-two-seconds.txt"), 1500);
    QVERIFY(!converter.isEmpty());
    QVERIFY(QDir(copy.dir.path()).mkdir("music"));
    for (const char *name : {"a.mp3", "b.mp3"})
        QVERIFY(TestSupport::writeMpegFrames(copy.path(QString("music/") + name), 78));
    copy.startFirst();

    // Idle: a relative name, from the later start's own working folder.
    QCOMPARE(copy.startLater({"a.mp3"}, copy.path("music")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(copy.listFile(), (copy.path("music/a.mp3") + "\r\n").toUtf8(), StartTimeoutMs);

    // "-C" starts the batch over the list the running window holds; a file named while it converts joins it.
    QCOMPARE(copy.startLater({"-C"}, copy.dir.path()), 0);
    // The converter writes beside the output under a hidden name until its run is verified.
    const auto converting = [&] {
        return !QDir(copy.path("music")).entryList({".a.wav.*"}, QDir::Files | QDir::Hidden).isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(converting(), StartTimeoutMs);
    QCOMPARE(copy.startLater({copy.path("music/b.mp3")}, copy.dir.path()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::readAll(copy.path("Mirrosk.log")).contains("Decoded 2 files in "),
                             StartTimeoutMs);
    QVERIFY(QFileInfo::exists(copy.path("music/b.wav")));
    QCOMPARE(copy.listFile(), QByteArray());
    QCOMPARE(copy.running.front()->state(), QProcess::Running);
}

void TestSingleInstance::killedProgram_leavesNothingInTheWay()
{
    ProgramCopy copy(QStringLiteral("mirrosk"));
    QVERIFY(TestSupport::writeMpegFrames(copy.path("c.mp3"), 10));
    QVERIFY(TestSupport::writeMpegFrames(copy.path("d.mp3"), 10));
    copy.startFirst();
    QProcess &first = *copy.running.back();
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(copy.socket())); // left behind

    // Nobody answers at the old socket: this start runs on its own and listens in the old one's place.
    copy.running.push_back(std::make_unique<QProcess>());
    QProcess &second = *copy.running.back();
    second.start(copy.program(), {copy.path("c.mp3")});
    QTRY_COMPARE_WITH_TIMEOUT(copy.listFile(), (copy.path("c.mp3") + "\r\n").toUtf8(), StartTimeoutMs);
    QCOMPARE(second.state(), QProcess::Running);
    QCOMPARE(copy.startLater({copy.path("d.mp3")}, copy.dir.path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(copy.listFile(), (copy.path("c.mp3") + "\r\n" + copy.path("d.mp3") + "\r\n").toUtf8(),
                              StartTimeoutMs);
}

void TestSingleInstance::twoProgramFolders_runAsTwoPrograms()
{
    // Two copies with their own settings and lists, under one user's runtime folder.
    ProgramCopy first(QStringLiteral("mirrosk"));
    ProgramCopy second(QStringLiteral("mirrosk"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(first.runtime.path()));
    QVERIFY(TestSupport::writeMpegFrames(first.path("one.mp3"), 10));
    QVERIFY(TestSupport::writeMpegFrames(second.path("two.mp3"), 10));
    first.startFirst({first.path("one.mp3")});
    QTRY_COMPARE_WITH_TIMEOUT(first.listFile(), (first.path("one.mp3") + "\r\n").toUtf8(), StartTimeoutMs);

    second.running.push_back(std::make_unique<QProcess>());
    second.running.back()->start(second.program(), {second.path("two.mp3")});
    QTRY_COMPARE_WITH_TIMEOUT(second.listFile(), (second.path("two.mp3") + "\r\n").toUtf8(), StartTimeoutMs);
    QCOMPARE(second.running.back()->state(), QProcess::Running);
    QCOMPARE(first.listFile(), (first.path("one.mp3") + "\r\n").toUtf8());
    // A later start of the first copy still finds the first copy's window.
    QVERIFY(TestSupport::writeMpegFrames(first.path("three.mp3"), 10));
    QCOMPARE(first.startLater({first.path("three.mp3")}, first.dir.path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(
        first.listFile(), (first.path("one.mp3") + "\r\n" + first.path("three.mp3") + "\r\n").toUtf8(), StartTimeoutMs);
    QCOMPARE(second.listFile(), (second.path("two.mp3") + "\r\n").toUtf8());
}

void TestSingleInstance::endingSignal_stopsAndKeepsTheFiles_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("questionOpen");
    QTest::newRow("logout") << int(SIGTERM) << false;
    QTest::newRow("terminal closed") << int(SIGHUP) << false;
    QTest::newRow("logout during a question") << int(SIGTERM) << true;
}

void TestSingleInstance::endingSignal_stopsAndKeepsTheFiles()
{
    QFETCH(int, signal);
    QFETCH(bool, questionOpen);
    ProgramCopy copy(QStringLiteral("mirrosk"));
    // The stand-in reports its first frames and then holds on, as a long file would.
    QVERIFY(!TestSupport::standInConverter(
                 copy.dir.path(), TestSupport::capturedChunks("lame3100-decode-two-seconds.txt").mid(0, 3), 60000)
                 .isEmpty());
    for (const char *name : {"a.mp3", "b.mp3"})
        QVERIFY(TestSupport::writeMpegFrames(copy.path(name), 78));
    // An older output: the batch a later "-C" starts first asks whether to overwrite it; the question stays open.
    if (questionOpen)
        QVERIFY(TestSupport::writeAll(copy.path("a.wav"), "older"));
    QVERIFY(TestSupport::writeAll(copy.path("mirrosk.lst"),
                                  (copy.path("a.mp3") + "\r\n" + copy.path("b.mp3") + "\r\n").toUtf8()));
    copy.startFirst();
    QProcess &program = *copy.running.back();
    QCOMPARE(copy.startLater({"-C"}, copy.dir.path()), 0);
    const auto working = [&] {
        return QDir(copy.dir.path()).entryList({".a.wav.*"}, QDir::Files | QDir::Hidden);
    };
    if (questionOpen)
        QTest::qWait(1000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!working().isEmpty(), StartTimeoutMs);

    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(working(), QStringList());
    QCOMPARE(copy.listFile(), (copy.path("a.mp3") + "\r\n" + copy.path("b.mp3") + "\r\n").toUtf8());
    QVERIFY(QFileInfo::exists(copy.path("a.mp3")) && QFileInfo::exists(copy.path("b.mp3")));
    if (questionOpen) {
        QCOMPARE(TestSupport::readAll(copy.path("a.wav")), QByteArray("older"));
    } else {
        QVERIFY(!QFileInfo::exists(copy.path("a.wav")));
        QVERIFY(QFileInfo::exists(copy.path("Mirrosk.log")));
    }
    // No stand-in is left holding on: it runs under the copy's own converter names.
    QProcess survivors;
    survivors.start("pgrep", {"-f", copy.dir.path() + "/(utils|Lame) "});
    survivors.waitForFinished();
    QCOMPARE(survivors.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
