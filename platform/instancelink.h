#pragma once

#include <QObject>
#include <QStringList>

/**
 * One running window per program folder and user. A later start hands its arguments to the running program over a local
 * socket and ends; the running program hears them through argumentsArrived. The socket lies in a folder only the
 * user can enter (the runtime folder, else a private folder under the temporary one), and each side checks that
 * the other runs as the same user.
 */
class InstanceLink final : public QObject
{
    Q_OBJECT

public:
    /** name: the program's own, with a mark of its folder, which names the socket. */
    explicit InstanceLink(const QString &name, QObject *parent = nullptr);
    ~InstanceLink() override;
    Q_DISABLE_COPY_MOVE(InstanceLink)

    /** Hands the arguments to the running program; false when none listens. */
    bool handOver(const QStringList &arguments);
    /**
     * Listens for later starts, in place of a socket a program that ended without closing it left behind;
     * false when it cannot, and the program then runs on its own.
     */
    bool listen();

    /** A frame holds at most this many bytes: a list of names, not a file. */
    static constexpr qint64 MaxFrameBytes = 16 * 1024 * 1024;

signals:
    void argumentsArrived(const QStringList &arguments);

private:
    class Connection;

    /** Takes every waiting connection of a process running as this user. */
    void accept();
    void frameArrived(const QByteArray &frame);

    /** Empty when no folder safe for the socket was found. */
    QString m_socketPath;
    int m_listener = -1;
};
