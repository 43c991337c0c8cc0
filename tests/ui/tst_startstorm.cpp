// Many starts of the real program at the same moment, as a file manager makes them when the user opens a
// selection of files with it: whether a window already runs, or none does, or one was killed and left its socket
// behind, they end as one window that lists every file any of them was given, the files its saved list held
// included.

#include "programcopy.h"
#include "wavfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using TestSupport::ProgramCopy;

namespace {

constexpr int Starts = 20;
/** Long enough for twenty starts on a loaded machine; a round with more than one window waits it out. */
constexpr int SettleMs = 15000;

/**
 * A lock the starts wait on at their first try to reach a running window, so that they try at one moment: the
 * starts load a library that holds them there (the program itself is as built).
 */
class StartingGate
{
public:
    explicit StartingGate(const QString &folder)
        : m_path(folder + QStringLiteral("/gate"))
        , m_arrived(folder + QStringLiteral("/arrived"))
        , m_fd(::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~StartingGate() { open(); }
    Q_DISABLE_COPY_MOVE(StartingGate)

    bool isShut() const { return m_fd >= 0; }
    void start(QProcess &process, const QString &program, const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", QStringLiteral(TOLVANE_LINKGATE));
        environment.insert("TOLVANE_LINK_GATE", m_path);
        environment.insert("TOLVANE_LINK_ARRIVED", m_arrived);
        // Under the address sanitizer, whose library would otherwise have to be loaded first.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
    }
    /** How many starts wait at the gate, or went through it. */
    qint64 arrived() const { return QFileInfo(m_arrived).size(); }
    void open()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    QString m_path;
    QString m_arrived;
    int m_fd;
};

QSet<QString> listedFiles(const ProgramCopy &copy)
{
    QSet<QString> files;
    for (const QByteArray &line : copy.listFile().split('\n')) {
        if (!line.trimmed().isEmpty())
            files.insert(QString::fromUtf8(line.trimmed()));
    }
    return files;
}

/** How many of the copy's programs run: the windows, once every start that hands over has ended. */
int stillRunning(const ProgramCopy &copy)
{
    return int(std::count_if(copy.running.begin(), copy.running.end(),
                             [](const auto &process) { return process->state() != QProcess::NotRunning; }));
}

/** A file the program takes, by its kind of input. */
bool writeInput(const QString &path)
{
    return path.endsWith(QStringLiteral(".wav")) ? TestSupport::writeWav(path, 0.05) > 0
                                                 : TestSupport::writeMpegFrames(path, 10);
}

} // namespace

class TestStartStorm : public QObject
{
    Q_OBJECT

private slots:
    void storm_leavesOneWindowListingEveryFile_data();
    void storm_leavesOneWindowListingEveryFile();
};

void TestStartStorm::storm_leavesOneWindowListingEveryFile_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("rounds");
    QTest::newRow("tolvane, no window yet") << "tolvane"
                                            << "wav"
                                            << "nothing" << 5;
    QTest::newRow("mirrosk, no window yet") << "mirrosk"
                                            << "mp3"
                                            << "nothing" << 5;
    QTest::newRow("tolvane, a window running") << "tolvane"
                                               << "wav"
                                               << "window" << 2;
    QTest::newRow("mirrosk, a killed window's socket") << "mirrosk"
                                                       << "mp3"
                                                       << "killed window" << 4;
}

void TestStartStorm::storm_leavesOneWindowListingEveryFile()
{
    QFETCH(QString, program);
    QFETCH(QString, input);
    QFETCH(QString, before);
    QFETCH(int, rounds);
    // More rounds when asked, to measure how often a fault shows on this machine.
    if (const int asked = qEnvironmentVariableIntValue("TOLVANE_STORM_ROUNDS"); asked > 0)
        rounds = asked;

    QStringList outcomes;
    for (int round = 0; round < rounds; ++round) {
        ProgramCopy copy(program);
        QVERIFY(QDir(copy.dir.path()).mkdir("in"));
        // What the last window left in its list is shown again, beside what the starts bring.
        QSet<QString> expected{copy.path("saved." + input)};
        QVERIFY(writeInput(copy.path("saved." + input)));
        QVERIFY(TestSupport::writeAll(copy.listPath(), (copy.path("saved." + input) + "\r\n").toUtf8()));
        if (before != "nothing")
            copy.startFirst();
        if (before == "killed window") {
            QProcess &killed = *copy.running.back();
            ::kill(pid_t(killed.processId()), SIGKILL);
            QVERIFY(killed.waitForFinished(5000));
            QVERIFY(QFileInfo::exists(copy.socket()));
        }

        StartingGate gate(copy.dir.path());
        QVERIFY(gate.isShut());
        const auto storm = copy.running.size();
        for (int i = 0; i < Starts; ++i) {
            const QString file = copy.path(QStringLiteral("in/%1.").arg(i, 2, 10, QChar(u'0')) + input);
            QVERIFY(writeInput(file));
            expected.insert(file);
            copy.running.push_back(std::make_unique<QProcess>());
            gate.start(*copy.running.back(), copy.program(), {file});
        }
        QTRY_COMPARE_WITH_TIMEOUT(gate.arrived(), qint64(Starts), TestSupport::StartTimeoutMs);
        gate.open();

        // Settled: every start that hands over has ended, and the window lists what they handed over.
        const QDeadlineTimer deadline(SettleMs);
        while (!deadline.hasExpired() && (stillRunning(copy) != 1 || listedFiles(copy) != expected))
            QTest::qWait(50);
        int failedStarts = 0;
        for (auto process = copy.running.begin() + qsizetype(storm); process != copy.running.end(); ++process) {
            if ((*process)->state() == QProcess::NotRunning &&
                ((*process)->exitStatus() != QProcess::NormalExit || (*process)->exitCode() != 0))
                ++failedStarts;
        }
        const int windows = stillRunning(copy);
        const QSet<QString> listed = listedFiles(copy);
        const qsizetype found = QSet<QString>(listed).intersect(expected).size();
        const QString outcome = QStringLiteral("%1 window(s), %2 of %3 listed, %4 other(s), %5 failed")
                                    .arg(windows)
                                    .arg(found)
                                    .arg(expected.size())
                                    .arg(listed.size() - found)
                                    .arg(failedStarts);
        qInfo("round %d: %s", round + 1, qPrintable(outcome));
        outcomes.append(outcome);
    }
    const QString settled = QStringLiteral("1 window(s), %1 of %1 listed, 0 other(s), 0 failed").arg(Starts + 1);
    QCOMPARE(outcomes, QStringList(rounds, settled));
}

QTEST_GUILESS_MAIN(TestStartStorm)
#include "tst_startstorm.moc"
