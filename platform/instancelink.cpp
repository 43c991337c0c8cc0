#include "instancelink.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
bool peerIsThisUser(const QLocalSocket &socket)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace

InstanceLink::InstanceLink(const QString &name, QObject *parent)
    : QObject(parent)
{
    if (const QString folder = socketFolder(); !folder.isEmpty())
        m_socketPath = folder + u'/' + name + QStringLiteral(".instance");
}

InstanceLink::~InstanceLink()
{
    // The socket's file goes with the server, so the next start need not try it.
    if (m_server)
        m_server->close();
}

bool InstanceLink::handOver(const QStringList &arguments)
{
    if (m_socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(ConnectTimeoutMs) || !peerIsThisUser(socket))
        return false;
    QByteArray frame = FrameMark;
    for (const QString &argument : arguments)
        frame += '\0' + argument.toUtf8();
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(WriteTimeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool InstanceLink::listen()
{
    if (m_socketPath.isEmpty())
        return false;
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    if (!m_server->listen(m_socketPath)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            receive(socket);
    });
    return true;
}

void InstanceLink::receive(QLocalSocket *socket)
{
    if (!peerIsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The frame is read whole once the sender has closed its end.
    const auto read = [this, socket] {
        if (socket->bytesAvailable() > MaxFrameBytes)
            socket->abort();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        const QList<QByteArray> parts = socket->readAll().split('\0');
        socket->deleteLater();
        if (parts.first() != FrameMark)
            return;
        QStringList arguments;
        for (qsizetype i = 1; i < parts.size(); ++i)
            arguments.append(QString::fromUtf8(parts.at(i)));
        emit argumentsArrived(arguments);
    });
}
