#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <vector>

class QObject;
class TRedirectorThread;

/**
 * Runs one console program as a child process with its standard handles in pipes, hands what the child
 * writes to its owner chunk by chunk, and reports the child's end. Every callback runs on the thread that
 * created the runner (the GUI thread); a worker thread only watches the pipes and the process.
 *
 * After the end has been reported the runner can execute another command line; each conversion job keeps a
 * runner of its own all the same, so that jobs never wait for one another.
 */
class TRedirector final
{
public:
    using DataEvent = std::function<void(TRedirector *sender, const char *buffer, quint32 size)>;
    using NotifyEvent = std::function<void(TRedirector *sender)>;
    using ErrorHook = std::function<void(std::exception_ptr error)>;

    /** Priority classes of the child; any other value gives none. */
    enum Priority : quint8 {
        NoPriority = 0,
        IdlePriority = 1,
        NormalPriority = 2,
        HighPriority = 3,
        RealtimePriority = 4
    };

    TRedirector();
    ~TRedirector();
    Q_DISABLE_COPY_MOVE(TRedirector)

    /** Number of bytes the worker found waiting in the pipe for the chunk being handed over. */
    quint32 BytesAvailable = 0;
    /**
     * The least time between two hand-overs of output, in milliseconds. At 0 every read is handed over at once;
     * above, the owner's thread sleeps while a chatty child writes: what the child writes within the pause waits
     * in its pipe and is read and handed over in one go when the pause is over. The pipes are then made as large
     * as the system lets a user make them, and a child that half fills one within a pause gets shorter pauses, so
     * that it waits for the reader a few times at most. Output after a quiet spell and output before the child's
     * end are never held back.
     */
    int DeliveryPauseMs = 0;
    /** Program started in place of the command line's first word, when not blank. */
    QString ApplicationName;
    bool KillOnDestroy = false;
    /**
     * The child leads a process group of its own, so a terminal's Ctrl+C reaches the parent alone, which then
     * stops the child in its own way. A parent that dies of the signal leaves such a child running.
     */
    bool OwnProcessGroup = false;
    /** Working folder of the child; blank means the parent's. */
    QString CurrentDirectory;
    /** "NAME=value" entries for the child; none means the parent's environment. */
    std::optional<QStringList> Environment;
    /** Kept for the owner's sake and never read: a Linux child has no window to show. */
    quint16 ShowWindow = 0;

    DataEvent OnData;
    DataEvent OnErrorData;
    NotifyEvent OnTerminated;
    /**
     * Receives any error raised by a read or a callback run on the GUI thread. The runner goes on
     * after it, so the child's end is still reported once and its handles are closed.
     */
    ErrorHook OnError;

    QString Commandline() const { return m_commandline; }
    /** Refused while active, unless the text equals the full command line ignoring letter case. */
    void setCommandline(const QString &commandline);
    /** Kept for the owner's sake and never read: a Linux child has no error mode to inherit. */
    bool DefaultErrorMode() const { return m_defaultErrorMode; }
    void setDefaultErrorMode(bool defaultErrorMode);
    quint8 InitialPriority() const { return m_initialPriority; }
    void setInitialPriority(quint8 priority);

    /** ApplicationName, a blank and Commandline; Commandline alone when there is no ApplicationName. */
    QString fullCommandLine() const;
    bool Active() const { return m_processFd >= 0; }
    pid_t processId() const { return m_processId; }
    /**
     * Waits at most timeoutMs until the child has ended, without reporting its end; returns whether it has.
     * After a Terminate, what the child wrote is then complete: a killed child writes nothing more.
     */
    bool waitForExit(int timeoutMs) const;
    /**
     * How the last child ended, readable from OnTerminated on: the exit status it returned, or -1 when a
     * signal ended it (or it has not ended yet).
     */
    int ExitStatus() const { return m_exitStatus; }
    /** The signal that ended the last child; 0 when it returned by itself (or has not ended yet). */
    int ExitSignal() const { return m_exitSignal; }

    /** Starts the child and its worker; raises an AppError and leaves the runner inactive on failure. */
    void Execute();
    /** Kills the child at once; its end is then reported like any other. Linux cannot set the exit code. */
    void Terminate(int exitCode);

private:
    friend class TRedirectorThread;

    struct Pipe
    {
        int readEnd = -1;
        int writeEnd = -1;
    };

    void createPipe(Pipe &pipe, const char *creationError);
    void spawnChild();
    void closeHandles();
    /** Collects the ended child's status; the process descriptor stays open until the end is reported. */
    void reapChild();

    /** One read of a pipe, or why it failed, waiting to be handed over. */
    struct Chunk
    {
        bool standardError = false;
        QByteArray bytes;
        int readErrno = 0;
    };

    // Steps the worker hands to the GUI thread.
    void runStep(void (TRedirector::*step)());
    void deliverChunks();
    void endOfChild();
    void reportError(std::exception_ptr error);

    QString m_commandline;
    bool m_defaultErrorMode = false;
    quint8 m_initialPriority = NoPriority;

    pid_t m_processId = 0;
    /** Readable once the child has ended: its process descriptor, or a pipe that stands in for one. */
    int m_processFd = -1;
    bool m_processFdIsPidfd = true;
    int m_exitStatus = -1;
    int m_exitSignal = 0;
    Pipe m_stdin;
    Pipe m_stdout;
    Pipe m_stderr;
    bool m_stdoutBroken = false;
    bool m_stderrBroken = false;
    /** Filled by the worker, emptied by a hand-over while the worker waits for it. */
    std::vector<Chunk> m_chunks;

    std::unique_ptr<TRedirectorThread> m_thread;
    std::unique_ptr<QObject> m_receiver;
    int m_wakeFd = -1;

    // Hand-off between worker and GUI thread.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_cancelled{false};
    std::mutex m_mutex;
    std::condition_variable m_stepDone;
    bool m_stepFinished = false;
};
