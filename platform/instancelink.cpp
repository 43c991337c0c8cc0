#include "instancelink.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int ConnectTimeoutMs = 1000;
constexpr int WriteTimeoutMs = 5000;
/**
 * A frame: this mark, then each argument in UTF-8 after a NUL byte; arguments hold no NUL bytes. The sender closes
 * its end when the frame is written.
 */
const QByteArray FrameMark = QByteArrayLiteral("tolvane-arguments-1");

/** A folder that is the user's alone: owned by them, a real folder and not a link, closed to everybody else. */
bool isPrivateFolder(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return runtime;
    // Without a runtime folder, a folder of the user's own under the temporary one; one somebody else made
    // first is not used.
    const QString folder = QDir::tempPath() + QStringLiteral("/tolvane-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

/** Whether the process at the socket's other end runs as this user. */
bool peerIsThisUser(int fd)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

/** The socket's address; false when the path is too long for one. */
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

/** Waits until the descriptor is ready for the events or the deadline passes. */
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd ready = {fd, events, 0};
        const int result = ::poll(&ready, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (result > 0)
            return !(ready.revents & (POLLERR | POLLNVAL));
        if (result == 0 || errno != EINTR)
            return false;
    }
}

/** Closes a descriptor when it goes out of scope. */
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

/** Whether a connection that failed with the error found nobody at the socket's place. */
bool nobodyListens(int error)
{
    return error == ENOENT || error == ECONNREFUSED;
}

/**
 * A connection to the socket at the address; -1 and the error when there is none. A listener whose queue is full
 * takes the connection once it has room.
 */
int connectTo(const sockaddr_un &address, int &error)
{
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        error = errno;
        return -1;
    }
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return socket.release();
    error = errno;
    if (error != EAGAIN && error != EINPROGRESS)
        return -1;
    socklen_t size = sizeof error;
    if (!waitFor(socket.get(), POLLOUT, QDeadlineTimer(ConnectTimeoutMs))) {
        error = ETIMEDOUT;
        return -1;
    }
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    return error == 0 ? socket.release() : -1;
}

/**
 * The lock one start at a time holds while it chooses between handing over and listening, held while it lives.
 * The file stays: a start that removed it could leave the next two locking two different files.
 */
class StartLock
{
public:
    enum class State { Held, TimedOut, Unavailable };

    StartLock(const QString &path, int waitMs)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (m_fd.get() < 0)
            return;
        const QDeadlineTimer deadline(waitMs);
        for (;;) {
            if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0) {
                m_state = State::Held;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (deadline.hasExpired()) {
                m_state = State::TimedOut;
                return;
            }
            // The holder is done within milliseconds as a rule; a blocking wait could not be bounded.
            QThread::msleep(LockPollMs);
        }
    }

    State state() const { return m_state; }

private:
    static constexpr unsigned long LockPollMs = 5;
    Descriptor m_fd;
    /** A folder whose files cannot be locked leaves each start to choose as it could without the lock. */
    State m_state = State::Unavailable;
};

} // namespace

/** One later start's connection: its frame is read whole once the sender has closed its end. */
class InstanceLink::Connection final : public QObject
{
public:
    Connection(int fd, InstanceLink &link)
        : QObject(&link)
        , m_fd(fd)
        , m_link(link)
        , m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readSome(); });
    }
    ~Connection() override { ::close(m_fd); }
    Q_DISABLE_COPY_MOVE(Connection)

private:
    void readSome()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
            if (count > 0) {
                m_frame.append(buffer, count);
                if (m_frame.size() > MaxFrameBytes)
                    return end();
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            // The sender closed its end (or the connection broke): the frame is complete, or of no use. The
            // connection ends first: what the frame starts may open a dialog whose loop would read it again, and
            // may outlive this object, which is touched no more.
            const QByteArray frame = count == 0 ? m_frame : QByteArray();
            end();
            if (count == 0)
                m_link.frameArrived(frame);
            return;
        }
    }
    void end()
    {
        // The sender learns at once that nothing more is read, not only when this object goes.
        m_notifier.setEnabled(false);
        ::shutdown(m_fd, SHUT_RDWR);
        deleteLater();
    }

    int m_fd;
    InstanceLink &m_link;
    QSocketNotifier m_notifier;
    QByteArray m_frame;
};

InstanceLink::InstanceLink(const QString &name, QObject *parent)
    : QObject(parent)
{
    const QString folder = socketFolder();
    if (folder.isEmpty())
        return;
    // A path too long for a socket's address leaves the program on its own, as no folder does.
    const QString path = folder + u'/' + name + QStringLiteral(".instance");
    if (sockaddr_un address; !socketAddress(path, address))
        return;
    m_socketPath = path;
    m_lockPath = folder + u'/' + name + QStringLiteral(".lock");
}

InstanceLink::~InstanceLink()
{
    // The socket's file goes with the listener, so the next start need not try it. It goes while the listener
    // still answers there, so that it is still this program's: no start replaces a socket that answers.
    if (m_listener >= 0) {
        ::unlink(QFile::encodeName(m_socketPath).constData());
        ::close(m_listener);
    }
}

InstanceLink::Role InstanceLink::start(const QStringList &arguments)
{
    if (m_socketPath.isEmpty())
        return Role::OnItsOwn;
    const auto outcome = [](Delivery delivery) {
        return delivery == Delivery::Taken ? Role::HandedOver : Role::OnItsOwn;
    };
    // With a program running, as with most starts, the lock is not needed.
    if (const Delivery delivery = deliver(arguments); delivery != Delivery::NobodyListens)
        return outcome(delivery);
    const StartLock lock(m_lockPath, LockWaitMs);
    // Another start may have begun to listen while this one waited for the lock. One that holds the lock too
    // long may yet listen: this start does not take the place it may be taking.
    if (const Delivery delivery = deliver(arguments);
        delivery != Delivery::NobodyListens || lock.state() == StartLock::State::TimedOut)
        return outcome(delivery);
    return claim() ? Role::Listening : Role::OnItsOwn;
}

bool InstanceLink::handOver(const QStringList &arguments)
{
    return deliver(arguments) == Delivery::Taken;
}

bool InstanceLink::listen()
{
    if (m_socketPath.isEmpty())
        return false;
    const StartLock lock(m_lockPath, LockWaitMs);
    return lock.state() != StartLock::State::TimedOut && claim();
}

InstanceLink::Delivery InstanceLink::deliver(const QStringList &arguments) const
{
    sockaddr_un address;
    if (m_socketPath.isEmpty() || !socketAddress(m_socketPath, address))
        return Delivery::NobodyListens;
    int error = 0;
    const Descriptor socket(connectTo(address, error));
    if (socket.get() < 0)
        return nobodyListens(error) ? Delivery::NobodyListens : Delivery::NotTaken;
    if (!peerIsThisUser(socket.get()))
        return Delivery::NotTaken;
    QByteArray frame = FrameMark;
    for (const QString &argument : arguments)
        frame += '\0' + argument.toUtf8();
    const QDeadlineTimer deadline(WriteTimeoutMs);
    qsizetype written = 0;
    while (written < frame.size()) {
        const ssize_t count =
            ::send(socket.get(), frame.constData() + written, std::size_t(frame.size() - written), MSG_NOSIGNAL);
        if (count > 0) {
            written += count;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            if (!waitFor(socket.get(), POLLOUT, deadline))
                return Delivery::NotTaken;
        } else {
            return Delivery::NotTaken;
        }
    }
    return Delivery::Taken;
}

bool InstanceLink::claim()
{
    if (m_listener >= 0)
        return true;
    sockaddr_un address;
    if (m_socketPath.isEmpty() || !socketAddress(m_socketPath, address))
        return false;
    int error = 0;
    // A socket that answers is a running program's, and something there that is neither is left alone.
    if (const Descriptor probe(connectTo(address, error)); probe.get() >= 0 || !nobodyListens(error))
        return false;
    // A program that ended without closing its socket left the file behind.
    if (error == ECONNREFUSED)
        ::unlink(address.sun_path);
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listener.get() < 0)
        return false;
    if (::bind(listener.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listener.get(), SOMAXCONN) != 0)
        return false;
    m_listener = listener.release();
    auto *notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { accept(); });
    return true;
}

void InstanceLink::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Connection(fd, *this);
    }
}

void InstanceLink::frameArrived(const QByteArray &frame)
{
    const QList<QByteArray> parts = frame.split('\0');
    if (parts.first() != FrameMark)
        return;
    QStringList arguments;
    for (qsizetype i = 1; i < parts.size(); ++i)
        arguments.append(QString::fromUtf8(parts.at(i)));
    // A frame read before anything is connected here (a question the window asks while it is made runs an event
    // loop) waits for the connection, and frames after it wait behind it.
    if (!m_kept.isEmpty() || !isSignalConnected(QMetaMethod::fromSignal(&InstanceLink::argumentsArrived))) {
        m_kept.append(arguments);
        return;
    }
    emit argumentsArrived(arguments);
}

void InstanceLink::connectNotify(const QMetaMethod &signal)
{
    // Queued: the one connecting is still inside its connect.
    if (signal == QMetaMethod::fromSignal(&InstanceLink::argumentsArrived) && !m_kept.isEmpty())
        QMetaObject::invokeMethod(this, &InstanceLink::passKept, Qt::QueuedConnection);
}

void InstanceLink::passKept()
{
    while (!m_kept.isEmpty() && isSignalConnected(QMetaMethod::fromSignal(&InstanceLink::argumentsArrived)))
        emit argumentsArrived(m_kept.takeFirst());
}
