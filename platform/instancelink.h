#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

/**
 * One running window per program folder and user. A later start hands its arguments to the running program over a local
 * socket and ends; the running program hears them through argumentsArrived. The socket lies in a folder only the
 * user can enter (the runtime folder, else a private folder under the temporary one), and each side checks that
 * the other runs as the same user. Beside the socket lies a lock that one start at a time holds while it hands
 * over or listens, so that of any number of starts at one moment one listens and the others hand over to it.
 */
class InstanceLink final : public QObject
{
    Q_OBJECT

public:
    /** What a start became. */
    enum class Role {
        /** A running program took the arguments: this start ends. */
        HandedOver,
        /** This program listens for later starts. */
        Listening,
        /** This program runs without listening; later starts do not find it. */
        OnItsOwn,
    };

    /** name: the program's own, with a mark of its folder, which names the socket and its lock. */
    explicit InstanceLink(const QString &name, QObject *parent = nullptr);
    ~InstanceLink() override;
    Q_DISABLE_COPY_MOVE(InstanceLink)

    /**
     * Hands the arguments to the running program, else listens in its place. OnItsOwn when no folder safe for the
     * socket was found, when a running program answers but does not take the arguments (its place stays its own),
     * or when another start held the lock for longer than LockWaitMs (it hangs while it chooses, and may yet
     * listen).
     */
    Role start(const QStringList &arguments);
    /** Hands the arguments to the running program; false when none took them. */
    bool handOver(const QStringList &arguments);
    /**
     * Listens for later starts, in place of a socket nobody answers at any more (a program that ended without
     * closing it left it behind); false when it cannot, or when a running program still listens there. The
     * program then runs on its own.
     */
    bool listen();

    /** A frame holds at most this many bytes: a list of names, not a file. */
    static constexpr qint64 MaxFrameBytes = 16 * 1024 * 1024;
    /**
     * How long a start waits for another one to choose. A start holds the lock for a few milliseconds, longer only
     * while it hands a list larger than the socket's buffer to a program slow to read it.
     */
    static constexpr int LockWaitMs = 5000;

signals:
    /** Arguments that arrive before anything is connected here are kept, and arrive once something is. */
    void argumentsArrived(const QStringList &arguments);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    class Connection;
    enum class Delivery { Taken, NobodyListens, NotTaken };

    Delivery deliver(const QStringList &arguments) const;
    /** Listens at the socket's place unless a running program answers there; the caller holds the lock. */
    bool claim();
    /** Takes every waiting connection of a process running as this user. */
    void accept();
    void frameArrived(const QByteArray &frame);
    void passKept();

    /** Empty when no folder safe for the socket was found. */
    QString m_socketPath;
    QString m_lockPath;
    int m_listener = -1;
    QList<QStringList> m_kept;
};
