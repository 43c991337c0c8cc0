#include "signalwatch.h"

#include "apperror.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

/** Written by the signal handler, read by the event loop: the only way out of a handler that is safe. */
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalCame = 0;

extern "C" void noteSignal(int)
{
    const int saved = errno;
    signalCame = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalWatch::SignalWatch(std::initializer_list<int> watched)
    : m_signals(watched)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw AppError::system(QCoreApplication::translate("SignalWatch", "Error creating pipe : "), errno);
    struct sigaction action
    {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a terminal's question waiting for its answer gives up on Ctrl+C.
    action.sa_flags = 0;
    for (const int signal : m_signals)
        ::sigaction(signal, &action, nullptr);
    // A reader that went away (… | head) must not end the program before its converters are stopped.
    std::signal(SIGPIPE, SIG_IGN);
    m_notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (m_onSignal)
            m_onSignal();
    });
}

SignalWatch::~SignalWatch()
{
    m_notifier.reset();
    for (const int signal : m_signals)
        std::signal(signal, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
    signalCame = 0;
}

bool SignalWatch::signalled() const
{
    return signalCame != 0;
}
