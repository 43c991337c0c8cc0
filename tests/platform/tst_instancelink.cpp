// The link between a running program and its later starts, inside one process: what a later start hands over
// arrives, and what is no frame of ours does not; a start never takes the place of a program that listens, and of
// starts at one moment one listens.

#include "instancelink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <barrier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestInstanceLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handOver_arrivesWhole();
    void strangers_areIgnored();
    void listen_takesOnlyAPlaceNobodyAnswersAt_data();
    void listen_takesOnlyAPlaceNobodyAnswersAt();
    void startsAtOneMoment_oneListensTheOthersHandOver();
    void hungStartHoldingTheLock_data();
    void hungStartHoldingTheLock();
    void arrivalsBeforeAConnection_areKept();
    void noSafeFolder_runsOnItsOwn();

private:
    /** Connects to the link's socket as any program could; -1 when it cannot. */
    int rawConnection();
    QString socketPath() const { return m_runtime.filePath("linktest.instance"); }
    QTemporaryDir m_runtime;
};

void TestInstanceLink::initTestCase()
{
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

int TestInstanceLink::rawConnection()
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath());
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void TestInstanceLink::handOver_arrivesWhole()
{
    InstanceLink later("linktest");
    QVERIFY(!later.handOver({"a.wav"})); // nobody listens yet
    InstanceLink running("linktest");
    QVERIFY(running.listen());
    QSignalSpy arrived(&running, &InstanceLink::argumentsArrived);
    // A start that connects and says nothing holds nobody up.
    const int silent = rawConnection();
    QVERIFY(silent >= 0);

    const QString many = QString("x").repeated(100000); // more than one read takes
    QVERIFY(later.handOver({"-C", "/music/ä b.wav", many}));
    QTRY_COMPARE(arrived.size(), 1);
    QCOMPARE(arrived.first().first().toStringList(), (QStringList{"-C", "/music/ä b.wav", many}));
    QVERIFY(later.handOver({}));
    QTRY_COMPARE(arrived.size(), 2);
    QCOMPARE(arrived.last().first().toStringList(), QStringList());
    ::close(silent);
}

void TestInstanceLink::strangers_areIgnored()
{
    InstanceLink running("linktest");
    QVERIFY(running.listen());
    QSignalSpy arrived(&running, &InstanceLink::argumentsArrived);
    const auto send = [&](const QByteArray &bytes) {
        const int fd = rawConnection();
        QVERIFY(fd >= 0);
        // The link reads in this process's event loop: the sender waits on it without blocking.
        QVERIFY(::fcntl(fd, F_SETFL, O_NONBLOCK) == 0);
        qsizetype written = 0;
        while (written < bytes.size()) {
            const ssize_t count =
                ::send(fd, bytes.constData() + written, std::size_t(bytes.size() - written), MSG_NOSIGNAL);
            if (count > 0)
                written += count;
            else if (count < 0 && errno == EAGAIN)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            else
                break; // the link closed a frame too long for it
        }
        ::close(fd);
    };
    send("hello\0a.wav");
    send(QByteArray());
    send("tolvane-arguments-1" + QByteArray(InstanceLink::MaxFrameBytes, 'x'));
    QTest::qWait(300);
    QCOMPARE(arrived.size(), 0);
    // And the link still listens.
    InstanceLink later("linktest");
    QVERIFY(later.handOver({"b.wav"}));
    QTRY_COMPARE(arrived.size(), 1);
}

void TestInstanceLink::listen_takesOnlyAPlaceNobodyAnswersAt_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("listens");
    QTest::newRow("nothing there") << "nothing" << true;
    QTest::newRow("a socket left behind") << "left behind" << true;
    QTest::newRow("a program listening") << "listening" << false;
}

void TestInstanceLink::listen_takesOnlyAPlaceNobodyAnswersAt()
{
    QFETCH(QString, before);
    QFETCH(bool, listens);
    std::unique_ptr<InstanceLink> first;
    std::unique_ptr<QSignalSpy> atFirst;
    if (before == "listening") {
        first = std::make_unique<InstanceLink>("linktest");
        QVERIFY(first->listen());
        atFirst = std::make_unique<QSignalSpy>(first.get(), &InstanceLink::argumentsArrived);
    } else if (before == "left behind") {
        // What a program killed outright leaves: a socket's file that nobody answers at.
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(socketPath()));
    }
    {
        InstanceLink second("linktest");
        QCOMPARE(second.listen(), listens);
        QSignalSpy atSecond(&second, &InstanceLink::argumentsArrived);
        InstanceLink later("linktest");
        QVERIFY(later.handOver({"a.wav"}));
        QSignalSpy &hearing = listens ? atSecond : *atFirst;
        QTRY_COMPARE(hearing.size(), 1);
        QCOMPARE(hearing.first().first().toStringList(), QStringList{"a.wav"});
        if (atFirst) {
            QTest::qWait(100);
            QCOMPARE(atSecond.size(), 0);
        }
    }
    // The one that did not listen leaves the socket where it was.
    InstanceLink later("linktest");
    QCOMPARE(later.handOver({"b.wav"}), !listens);
    if (atFirst)
        QTRY_COMPARE(atFirst->size(), 2);
}

void TestInstanceLink::startsAtOneMoment_oneListensTheOthersHandOver()
{
    constexpr int Starts = 16;
    std::barrier together(Starts);
    std::atomic<int> listening = 0;
    std::atomic<int> handedOver = 0;
    QStringList heard; // by the one that listens, in its own thread
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < Starts; ++i) {
        threads.emplace_back(QThread::create([&, i] {
            InstanceLink link("linktest");
            together.arrive_and_wait();
            switch (link.start({QString::number(i)})) {
            case InstanceLink::Role::HandedOver:
                ++handedOver;
                return;
            case InstanceLink::Role::OnItsOwn:
                return;
            case InstanceLink::Role::Listening:
                break;
            }
            ++listening;
            // The others' frames wait in the socket's queue until this thread reads them.
            QEventLoop loop;
            connect(&link, &InstanceLink::argumentsArrived, &loop, [&](const QStringList &arguments) {
                heard += arguments;
                if (heard.size() == Starts - 1)
                    loop.quit();
            });
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        QVERIFY(thread->wait(20000));
    QCOMPARE(listening.load(), 1);
    QCOMPARE(handedOver.load(), Starts - 1);
    QCOMPARE(QSet<QString>(heard.begin(), heard.end()).size(), Starts - 1);
}

void TestInstanceLink::hungStartHoldingTheLock_data()
{
    QTest::addColumn<bool>("programListening");
    QTest::newRow("a program listening") << true;
    QTest::newRow("nobody listening") << false;
}

void TestInstanceLink::hungStartHoldingTheLock()
{
    QFETCH(bool, programListening);
    InstanceLink running("linktest");
    if (programListening)
        QVERIFY(running.listen());
    QSignalSpy arrived(&running, &InstanceLink::argumentsArrived);
    // A start stopped while it chooses holds the lock beside the socket.
    const int lock = ::open(QFile::encodeName(m_runtime.filePath("linktest.lock")).constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(lock >= 0);
    QVERIFY(::flock(lock, LOCK_EX) == 0);
    InstanceLink later("linktest");
    QElapsedTimer waited;
    waited.start();
    const InstanceLink::Role role = later.start({"a.wav"});
    const qint64 elapsed = waited.elapsed();
    ::close(lock);
    if (programListening) {
        // The running program takes it without the lock.
        QCOMPARE(role, InstanceLink::Role::HandedOver);
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        QTRY_COMPARE(arrived.size(), 1);
    } else {
        // The wait ends, and the start runs on its own without taking the place the stopped one may take.
        QCOMPARE(role, InstanceLink::Role::OnItsOwn);
        QVERIFY2(elapsed >= InstanceLink::LockWaitMs && elapsed < InstanceLink::LockWaitMs + 2000,
                 qPrintable(QString::number(elapsed)));
        QVERIFY(!QFileInfo::exists(socketPath()));
        QVERIFY(!InstanceLink("linktest").handOver({"b.wav"}));
    }
}

void TestInstanceLink::arrivalsBeforeAConnection_areKept()
{
    InstanceLink running("linktest");
    QVERIFY(running.listen());
    InstanceLink later("linktest");
    QVERIFY(later.handOver({"first.wav"}));
    QVERIFY(later.handOver({"second.wav"}));
    // Read while nothing is connected, as in an event loop that runs while the window is made.
    QTest::qWait(300);
    QSignalSpy arrived(&running, &InstanceLink::argumentsArrived);
    QVERIFY(later.handOver({"third.wav"}));
    QTRY_COMPARE(arrived.size(), 3);
    QCOMPARE(arrived.at(0).first().toStringList(), QStringList{"first.wav"});
    QCOMPARE(arrived.at(1).first().toStringList(), QStringList{"second.wav"});
    QCOMPARE(arrived.at(2).first().toStringList(), QStringList{"third.wav"});
}

void TestInstanceLink::noSafeFolder_runsOnItsOwn()
{
    // A runtime folder others may enter, and a folder of the user's name under the temporary one that somebody
    // made open to all.
    QTemporaryDir open;
    QVERIFY(QDir(open.path()).mkdir("runtime") && QDir(open.path()).mkdir(QString("tolvane-%1").arg(::geteuid())));
    for (const QString &folder : {open.filePath("runtime"), open.filePath(QString("tolvane-%1").arg(::geteuid()))})
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.filePath("runtime")));
    qputenv("TMPDIR", QFile::encodeName(open.path()));
    InstanceLink alone("linktest");
    qputenv("XDG_RUNTIME_DIR", runtime);
    temporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temporary);
    QCOMPARE(alone.start({"a.wav"}), InstanceLink::Role::OnItsOwn);
    QVERIFY(!alone.listen());
    // Nothing was made in either folder.
    QCOMPARE(QDir(open.filePath("runtime")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
    QCOMPARE(QDir(open.filePath(QString("tolvane-%1").arg(::geteuid())))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
}

QTEST_GUILESS_MAIN(TestInstanceLink)
#include "tst_instancelink.moc"
