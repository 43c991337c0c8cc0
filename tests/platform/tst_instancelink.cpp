// The link between a running program and its later starts, inside one process: what a later start hands over
// arrives, and what is no frame of ours does not.

#include "instancelink.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestInstanceLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handOver_arrivesWhole();
    void strangers_areIgnored();

private:
    /** Connects to the link's socket as any program could; -1 when it cannot. */
    int rawConnection();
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
    const QByteArray path = QFile::encodeName(m_runtime.filePath("linktest.instance"));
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

QTEST_GUILESS_MAIN(TestInstanceLink)
#include "tst_instancelink.moc"
