#include "redirectorthread.h"

#include "redirector.h"

#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int IdleWaitMs = 100;
/** A pause this short saves nothing over reading at once. */
constexpr int LeastPauseMs = 20;

quint32 bytesWaiting(int fd)
{
    int count = 0;
    // A failed peek counts as nothing waiting.
    if (fd < 0 || ::ioctl(fd, FIONREAD, &count) != 0 || count <= 0)
        return 0;
    return static_cast<quint32>(count);
}

quint32 pipeCapacity(int fd)
{
    const int capacity = fd < 0 ? -1 : ::fcntl(fd, F_GETPIPE_SZ);
    return capacity > 0 ? static_cast<quint32>(capacity) : 65536;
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
    m_pauseMs = r->DeliveryPauseMs;
    m_pipeCapacity = std::min(pipeCapacity(m_stdoutFd), pipeCapacity(m_stderrFd));
    for (;;) {
        // Within a pause after a hand-over the pipes are left to fill: what the child writes meanwhile is read in
        // one go when the pause is over, so neither this thread nor the owner's wakes for every write. Only the
        // child's end, or the runner going, ends a pause early.
        const qint64 pauseLeft = m_handedOver && m_pauseMs > 0 ? m_pauseMs - m_sinceHandOver.elapsed() : 0;
        const bool pausing = pauseLeft > 0;
        bool idle = true;
        if (!pausing) {
            idle = !readPipes();
            if (!r->m_chunks.empty())
                handOffChunks();
            if (r->m_cancelled)
                return;
        }

        if (idle) {
            // New output (outside a pause) and the child's end both end the wait at once; outside a pause 100 ms
            // stays its upper bound, within one the pause's end is.
            const bool watchPipes = !pausing;
            pollfd fds[4] = {{m_processFd, POLLIN, 0},
                             {watchPipes && !r->m_stdoutBroken ? m_stdoutFd : -1, POLLIN, 0},
                             {watchPipes && !r->m_stderrBroken ? m_stderrFd : -1, POLLIN, 0},
                             {m_wakeFd, POLLIN, 0}};
            ::poll(fds, 4, pausing ? int(pauseLeft) : IdleWaitMs);
            if (r->m_cancelled)
                return;
            // A process descriptor reads as ready, the pipe that stands in for one as hung up.
            if (fds[0].revents & (POLLIN | POLLHUP)) {
                // The child is gone but may have left more in a pipe than one read takes: read until empty.
                while (readPipes()) {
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

bool TRedirectorThread::readPipes()
{
    TRedirector *const r = Redirector;
    bool read = false;
    if (!r->m_stdoutBroken && readIfWaiting(m_stdoutFd, r->m_stdoutBroken, false))
        read = true;
    if (!r->m_stderrBroken && readIfWaiting(m_stderrFd, r->m_stderrBroken, true))
        read = true;
    return read;
}

bool TRedirectorThread::readIfWaiting(int fd, bool &broken, bool standardError)
{
    const quint32 count = bytesWaiting(fd);
    if (count == 0)
        return false;
    m_mostWaiting = std::max(m_mostWaiting, count);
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

void TRedirectorThread::handOffChunks()
{
    // A child that half filled a pipe within the pause may fill it within the next and then wait for this
    // thread: the pause halves until the pipe keeps up, however fast the child writes.
    if (m_handedOver && m_pauseMs > 0 && m_mostWaiting >= m_pipeCapacity / 2)
        m_pauseMs = m_pauseMs / 2 >= LeastPauseMs ? m_pauseMs / 2 : 0;
    m_mostWaiting = 0;
    handOff(&TRedirector::deliverChunks);
    m_sinceHandOver.start();
    m_handedOver = true;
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
