#pragma once

#include <QSocketNotifier>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

/**
 * Turns the process's termination signals (Ctrl+C, a closed terminal, a logout's request to end) into a call on
 * the event loop's thread, where the program can stop its converters and keep its files as a stop by the user
 * would. A signal handler may do nothing more than note the signal; the loop does the rest. One watch at a time.
 */
class SignalWatch final
{
public:
    explicit SignalWatch(std::initializer_list<int> watched);
    ~SignalWatch();
    Q_DISABLE_COPY_MOVE(SignalWatch)

    /** Runs on the event loop once a watched signal has come; again for each later one. */
    void onSignal(std::function<void()> handler) { m_onSignal = std::move(handler); }
    /** Whether a watched signal has come. */
    bool signalled() const;

private:
    std::vector<int> m_signals;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onSignal;
};
