#include "redirectorthread.h"

#include "redirector.h"

#include <QMetaObject>

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int IdleWaitMs = 100;

quint32 bytesWaiting(int fd)
{
    int count = 0;
    // A failed peek counts as nothing waiting.
    if (fd < 0 || ::ioctl(fd, FIONREAD, &count) != 0 || count <= 0)
        return 0;
    return static_cast<quint32>(count);
}

} // namespace

TRedirectorThread::TRedirectorThread(TRedirector *redirector)
    : Redirector(redirector)
    , m_stdoutFd(redirector->m_stdout.readEnd)
    , m_stderrFd(redirector->m_stderr.readEnd)
    , m_processFd(redirector->m_processFd)
    , m_wakeFd(redirector->m_wakeFd)
{
    setObjectName(QStringLiteral("TRedirectorThread"));
}

// Runs on its own thread because waiting for a child's output blocks, and the window must not.
void TRedirectorThread::run()
{
    TRedirector *const r = Redirector;
    m_sinceHandOff.start();
    for (;;) {
        bool idle = true;
        if (!r->m_stdoutBroken && readIfWaiting(m_stdoutFd, r->m_stdoutBroken, false))
            idle = false;
        if (!r->m_stderrBroken && readIfWaiting(m_stderrFd, r->m_stderrBroken, true))
            idle = false;
        if (deliveryDue())
            handOffChunks();
        if (r->m_cancelled)
            return;

        if (idle) {
            // New output and the child's end both end the wait at once; 100 ms stays its upper bound, and output
            // held back is handed over when its pause is over.
            int waitMs = IdleWaitMs;
            if (!r->m_chunks.empty())
                waitMs = int(qBound<qint64>(1, r->DeliveryPauseMs - m_sinceHandOff.elapsed(), qint64(IdleWaitMs)));
            pollfd fds[4] = {{m_processFd, POLLIN, 0},
                             {r->m_stdoutBroken ? -1 : m_stdoutFd, POLLIN, 0},
                             {r->m_stderrBroken ? -1 : m_stderrFd, POLLIN, 0},
                             {m_wakeFd, POLLIN, 0}};
            ::poll(fds, 4, waitMs);
            if (r->m_cancelled)
                return;
            if (fds[0].revents & POLLIN) {
                // The child is gone but may have left more in a pipe than one read takes: read until empty.
                while (!r->m_stdoutBroken && readIfWaiting(m_stdoutFd, r->m_stdoutBroken, false)) {
                }
                while (!r->m_stderrBroken && readIfWaiting(m_stderrFd, r->m_stderrBroken, true)) {
                }
                if (!r->m_chunks.empty())
                    handOffChunks();
                if (r->m_cancelled)
                    return;
                if (!r->m_stop)
                    handOff(&TRedirector::endOfChild);
            }
        }
        if (r->m_stop && idle)
            return;
    }
}

bool TRedirectorThread::readIfWaiting(int fd, bool &broken, bool standardError)
{
    const quint32 count = bytesWaiting(fd);
    if (count == 0)
        return false;
    TRedirector::Chunk chunk;
    chunk.standardError = standardError;
    chunk.bytes.resize(count);
    ssize_t got;
    do {
        got = ::read(fd, chunk.bytes.data(), count);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        // A pipe that cannot be read is given up; the worker still waits for the child's end.
        broken = true;
        chunk.readErrno = errno;
        chunk.bytes.clear();
    } else {
        chunk.bytes.truncate(got);
    }
    Redirector->m_chunks.push_back(std::move(chunk));
    return got > 0;
}

bool TRedirectorThread::deliveryDue() const
{
    return !Redirector->m_chunks.empty() &&
           (Redirector->DeliveryPauseMs <= 0 || m_sinceHandOff.elapsed() >= Redirector->DeliveryPauseMs);
}

void TRedirectorThread::handOffChunks()
{
    handOff(&TRedirector::deliverChunks);
    m_sinceHandOff.start();
}

void TRedirectorThread::handOff(void (TRedirector::*step)())
{
    TRedirector *const r = Redirector;
    {
        std::lock_guard lock(r->m_mutex);
        r->m_stepFinished = false;
    }
    QMetaObject::invokeMethod(
        r->m_receiver.get(), [r, step] { r->runStep(step); }, Qt::QueuedConnection);
    std::unique_lock lock(r->m_mutex);
    r->m_stepDone.wait(lock, [r] { return r->m_stepFinished || r->m_cancelled.load(); });
}
