#include "redirectorthread.h"

#include "redirector.h"

#include <QMetaObject>

#include <poll.h>
#include <sys/ioctl.h>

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
    for (;;) {
        bool idle = true;
        if (!r->m_stdoutBroken && readIfWaiting(m_stdoutFd, &TRedirector::readStandardOutput))
            idle = false;
        if (r->m_cancelled)
            return;
        if (!r->m_stderrBroken && readIfWaiting(m_stderrFd, &TRedirector::readStandardError))
            idle = false;
        if (r->m_cancelled)
            return;

        if (idle) {
            // New output and the child's end both end the wait at once; 100 ms stays its upper bound.
            pollfd fds[4] = {{m_processFd, POLLIN, 0},
                             {r->m_stdoutBroken ? -1 : m_stdoutFd, POLLIN, 0},
                             {r->m_stderrBroken ? -1 : m_stderrFd, POLLIN, 0},
                             {m_wakeFd, POLLIN, 0}};
            ::poll(fds, 4, IdleWaitMs);
            if (r->m_cancelled)
                return;
            if (fds[0].revents & POLLIN) {
                // The child is gone but may have left more in a pipe than one read takes: read until empty.
                while (!r->m_stdoutBroken && readIfWaiting(m_stdoutFd, &TRedirector::readStandardOutput)) {
                    if (r->m_cancelled)
                        return;
                }
                while (!r->m_stderrBroken && readIfWaiting(m_stderrFd, &TRedirector::readStandardError)) {
                    if (r->m_cancelled)
                        return;
                }
                if (!r->m_stop)
                    handOff(&TRedirector::endOfChild);
            }
        }
        if (r->m_stop && idle)
            return;
    }
}

bool TRedirectorThread::readIfWaiting(int fd, void (TRedirector::*step)())
{
    const quint32 count = bytesWaiting(fd);
    if (count == 0)
        return false;
    Redirector->BytesAvailable = count;
    handOff(step);
    return true;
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
