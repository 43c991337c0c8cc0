#pragma once

#include <QElapsedTimer>
#include <QThread>

class TRedirector;

/**
 * The worker of one child: waits for output and for the child's end, reads the output, and hands it and the end
 * to the runner's thread, blocking until that step has run. It never touches program state itself.
 */
class TRedirectorThread final : public QThread
{
public:
    explicit TRedirectorThread(TRedirector *redirector);
    Q_DISABLE_COPY_MOVE(TRedirectorThread)

    TRedirector *const Redirector;

protected:
    void run() override;

private:
    /** Reads what waits in each pipe that still works, output first; whether anything was read. */
    bool readPipes();
    /** Reads what waits in the pipe into the runner's queue; whether anything was read. */
    bool readIfWaiting(int fd, bool &broken, bool standardError);
    void handOffChunks();
    void handOff(void (TRedirector::*step)());
    QElapsedTimer m_sinceHandOver;
    bool m_handedOver = false;
    /** The pause after a hand-over, shortened for a child that writes faster than its pipes hold. */
    int m_pauseMs = 0;
    /** The most bytes found waiting in a pipe since the last hand-over. */
    quint32 m_mostWaiting = 0;
    /** What the smaller of the two output pipes holds. */
    quint32 m_pipeCapacity = 0;
    int m_stdoutFd = -1;
    int m_stderrFd = -1;
    int m_processFd = -1;
    int m_wakeFd = -1;
};
