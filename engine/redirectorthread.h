#pragma once

#include <QThread>

class TRedirector;

/**
 * The worker of one child: waits for output and for the child's end and hands each read and the end to
 * the runner's thread, blocking until that step has run. It never touches program state itself.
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
    bool readIfWaiting(int fd, void (TRedirector::*step)());
    void handOff(void (TRedirector::*step)());
    int m_stdoutFd = -1;
    int m_stderrFd = -1;
    int m_processFd = -1;
    int m_wakeFd = -1;
};
