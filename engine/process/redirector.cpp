#include "redirector.h"

#include "apperror.h"
#include "commandline.h"
#include "redirectorthread.h"
#include "text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QObject>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

/** The default largest pipe an unprivileged process may ask for. */
constexpr int PausedPipeBytes = 1 << 20;

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int pidfdOpen(pid_t pid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

/**
 * Where the kernel gives no process descriptor (older kernels, some container profiles, valgrind), the read end of
 * a pipe whose write end a thread closes once the child has ended, which makes it readable the same way. The
 * thread only waits, it never reaps: the child's status stays for the runner's own waitpid. -1 when no pipe can be
 * made.
 */
int endOfChildPipe(pid_t pid)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    std::thread([pid, writeEnd = ends[1]] {
        siginfo_t info{};
        while (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
        ::close(writeEnd);
    }).detach();
    return ends[0];
}

/** Signals the process behind the descriptor, never another that has taken over a reaped child's pid. */
void pidfdKill(int processFd)
{
    ::syscall(SYS_pidfd_send_signal, processFd, SIGKILL, nullptr, 0);
}

/** Niceness standing in for the Windows priority classes; nullopt leaves the parent's. */
std::optional<int> nicenessFor(quint8 priority)
{
    switch (priority) {
    case TRedirector::IdlePriority:
        return 19;
    case TRedirector::NormalPriority:
        return 0;
    case TRedirector::HighPriority:
        return -10;
    case TRedirector::RealtimePriority:
        return -20;
    default:
        return std::nullopt;
    }
}

/** The program as execve wants it: a path with a slash is taken as it is, a bare name is looked up in PATH. */
QByteArray resolveProgram(const QString &program)
{
    const QByteArray encoded = QFile::encodeName(program);
    if (encoded.contains('/'))
        return encoded;
    QByteArray path = qgetenv("PATH");
    if (path.isEmpty())
        path = "/usr/local/bin:/usr/bin:/bin";
    for (const QByteArray &folder : path.split(':')) {
        const QByteArray candidate = (folder.isEmpty() ? QByteArray(".") : folder) + '/' + encoded;
        if (::access(candidate.constData(), X_OK) == 0)
            return candidate;
    }
    return {};
}

/** Holds the encoded strings and the null-terminated pointer array that execve takes. */
class CStringArray
{
public:
    explicit CStringArray(const QStringList &texts)
    {
        for (const QString &text : texts)
            m_storage.push_back(QFile::encodeName(text));
        for (QByteArray &bytes : m_storage)
            m_pointers.push_back(bytes.data());
        m_pointers.push_back(nullptr);
    }
    char **data() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char *> m_pointers;
};

} // namespace

TRedirector::TRedirector()
    : m_receiver(std::make_unique<QObject>())
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{}

TRedirector::~TRedirector()
{
    if (Active() && KillOnDestroy) {
        OnTerminated = nullptr;
        m_stop = true;
        Terminate(0);
    }
    // The worker may be polling or waiting in a hand-off that this thread will never run now: wake it, and
    // only then let the memory and handles it uses go.
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_stepDone.notify_all();
    if (m_wakeFd >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const auto written = ::write(m_wakeFd, &one, sizeof one);
    }
    if (m_thread)
        m_thread->wait();
    m_thread.reset();
    m_receiver.reset(); // drops a hand-off still queued for this runner
    if (m_processId > 0) {
        // A killed child is reaped at once; one left running goes on by itself.
        ::waitpid(m_processId, nullptr, KillOnDestroy ? 0 : WNOHANG);
        m_processId = 0;
    }
    closeFd(m_processFd);
    closeHandles();
    closeFd(m_wakeFd);
}

void TRedirector::setCommandline(const QString &commandline)
{
    if (Active() && QString::compare(commandline, fullCommandLine(), Qt::CaseInsensitive) != 0)
        throw AppError(QStringLiteral("Cannot change Commandline while process is active"));
    m_commandline = commandline;
}

void TRedirector::setDefaultErrorMode(bool defaultErrorMode)
{
    if (Active() && defaultErrorMode != m_defaultErrorMode)
        throw AppError(QStringLiteral("Cannot change DefaultErrorMode while process is active"));
    m_defaultErrorMode = defaultErrorMode;
}

void TRedirector::setInitialPriority(quint8 priority)
{
    if (Active() && priority != m_initialPriority)
        throw AppError(QStringLiteral("Cannot change InititalPriority while process is active"));
    m_initialPriority = priority;
}

QString TRedirector::fullCommandLine() const
{
    if (ApplicationName.isEmpty())
        return m_commandline;
    return ApplicationName + u' ' + m_commandline;
}

void TRedirector::Execute()
{
    if (Active())
        throw AppError(QStringLiteral("Process is already active"));
    if (Text::trimmed(fullCommandLine()).isEmpty())
        throw AppError(QStringLiteral("No commandline to run"));

    // The previous worker returns right after reporting its child's end; collect it before the next.
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
    m_stop = false;
    m_stdoutBroken = false;
    m_stderrBroken = false;
    m_exitStatus = -1;
    m_exitSignal = 0;

    try {
        createPipe(m_stdin, "Error on STDIN pipe creation : ");
        createPipe(m_stdout, "Error on STDOUT pipe creation : ");
        createPipe(m_stderr, "Error on STDERR pipe creation : ");
        if (DeliveryPauseMs > 0) {
            // What a chatty child writes within a pause waits in the pipes; the larger they are, the longer it
            // can go on writing. A refusal leaves the pipe as it is.
            for (const Pipe *pipe : {&m_stdout, &m_stderr})
                ::fcntl(pipe->readEnd, F_SETPIPE_SZ, PausedPipeBytes);
        }
        spawnChild();
        m_thread = std::make_unique<TRedirectorThread>(this);
        m_thread->start();
    } catch (...) {
        if (m_processId > 0) {
            ::kill(m_processId, SIGKILL);
            ::waitpid(m_processId, nullptr, 0);
        }
        m_processId = 0;
        closeFd(m_processFd);
        closeHandles();
        m_thread.reset();
        throw;
    }
}

void TRedirector::Terminate(int exitCode)
{
    Q_UNUSED(exitCode) // a killed Linux process has no exit code of the killer's choosing
    if (!Active())
        throw AppError(QStringLiteral("Cannot Terminate an inactive process"));
    // Until it is reaped, a child's pid is its own even without a descriptor.
    if (m_processFdIsPidfd)
        pidfdKill(m_processFd);
    else
        ::kill(m_processId, SIGKILL);
}

bool TRedirector::waitForExit(int timeoutMs) const
{
    if (m_processFd < 0)
        return true;
    // A process descriptor becomes readable when its process has ended; reading it does not reap the child. The
    // pipe that stands in for one is closed then.
    pollfd ended{m_processFd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&ended, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void TRedirector::createPipe(Pipe &pipe, const char *creationError)
{
    int ends[2];
    // All ends are close-on-exec: the child gets its own ends as descriptors 0, 1 and 2, nothing else.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw AppError::system(QString::fromLatin1(creationError), errno);
    pipe.readEnd = ends[0];
    pipe.writeEnd = ends[1];
}

void TRedirector::spawnChild()
{
    QStringList arguments = CommandLine::split(m_commandline);
    const bool hasApplication = !Text::trimmed(ApplicationName).isEmpty();
    if (arguments.isEmpty())
        arguments.append(ApplicationName);
    const QByteArray program = resolveProgram(hasApplication ? ApplicationName : arguments.first());
    if (program.isEmpty())
        throw AppError::system(QCoreApplication::translate("Redirector", "Error creating process : "), ENOENT);

    CStringArray argv(arguments);
    std::optional<CStringArray> envp;
    if (Environment)
        envp.emplace(*Environment);
    char **const environment = envp ? envp->data() : environ;
    const QByteArray directory =
        Text::trimmed(CurrentDirectory).isEmpty() ? QByteArray() : QFile::encodeName(CurrentDirectory);
    const std::optional<int> niceness = nicenessFor(m_initialPriority);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto destroyActions = qScopeGuard([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_adddup2(&actions, m_stdin.readEnd, 0);
    posix_spawn_file_actions_adddup2(&actions, m_stdout.writeEnd, 1);
    posix_spawn_file_actions_adddup2(&actions, m_stderr.writeEnd, 2);
    if (!directory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    const auto destroyAttributes = qScopeGuard([&] { posix_spawnattr_destroy(&attributes); });
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (OwnProcessGroup) {
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);

    // posix_spawn shares the parent's memory until the exec, so starting a child costs the same however
    // large the program has grown; fork would copy its page tables for every file. A child takes its nice
    // value from the thread that starts it, so a short-lived thread of the wanted niceness starts it.
    pid_t pid = 0;
    int result = 0;
    std::thread spawner([&] {
        if (niceness)
            ::setpriority(PRIO_PROCESS, ::gettid(), *niceness); // a refused raise keeps the parent's
        result = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environment);
    });
    spawner.join();
    if (result != 0)
        throw AppError::system(QCoreApplication::translate("Redirector", "Error creating process : "), result);

    m_processId = pid;
    m_processFd = pidfdOpen(pid);
    m_processFdIsPidfd = m_processFd >= 0;
    if (m_processFd < 0 && (errno == ENOSYS || errno == EPERM))
        m_processFd = endOfChildPipe(pid);
    if (m_processFd < 0)
        throw AppError::system(QCoreApplication::translate("Redirector", "Error creating process : "), errno);
}

void TRedirector::closeHandles()
{
    for (Pipe *pipe : {&m_stdin, &m_stdout, &m_stderr}) {
        closeFd(pipe->readEnd);
        closeFd(pipe->writeEnd);
    }
}

void TRedirector::runStep(void (TRedirector::*step)())
{
    try {
        (this->*step)();
    } catch (...) {
        reportError(std::current_exception());
    }
    {
        std::lock_guard lock(m_mutex);
        m_stepFinished = true;
    }
    m_stepDone.notify_all();
}

void TRedirector::deliverChunks()
{
    std::vector<Chunk> chunks;
    chunks.swap(m_chunks);
    // A raising callback costs only its own chunk: the rest still reach the owner, in order.
    for (const Chunk &chunk : chunks) {
        try {
            if (chunk.readErrno != 0) {
                throw AppError::system(chunk.standardError
                                           ? QCoreApplication::translate("Redirector", "Error reading STDERR pipe : ")
                                           : QCoreApplication::translate("Redirector", "Error reading STDOUT pipe : "),
                                       chunk.readErrno);
            }
            BytesAvailable = quint32(chunk.bytes.size());
            const DataEvent &callback = chunk.standardError ? OnErrorData : OnData;
            if (callback)
                callback(this, chunk.bytes.constData(), BytesAvailable);
        } catch (...) {
            reportError(std::current_exception());
        }
    }
}

void TRedirector::reapChild()
{
    // The process descriptor reported the end, so this returns at once.
    int status = 0;
    pid_t reaped;
    do {
        reaped = ::waitpid(m_processId, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == m_processId) {
        if (WIFEXITED(status)) {
            m_exitStatus = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            m_exitSignal = WTERMSIG(status);
        }
    }
    m_processId = 0;
}

void TRedirector::endOfChild()
{
    m_stop = true;
    // The handles close and the runner becomes inactive even when the owner's callback raises.
    struct Cleanup
    {
        TRedirector *runner;
        ~Cleanup()
        {
            runner->closeHandles();
            closeFd(runner->m_processFd);
        }
    } cleanup{this};
    reapChild();
    if (OnTerminated)
        OnTerminated(this);
}

void TRedirector::reportError(std::exception_ptr error)
{
    if (OnError) {
        try {
            OnError(error);
            return;
        } catch (...) {
            error = std::current_exception();
        }
    }
    qWarning().noquote() << exceptionMessage(error);
}
