#pragma once

#include "batchcontroller.h"

#include <QTest>
#include <QTimer>

#include <functional>

namespace TestSupport {

/** What a test waits for before it acts in a running batch. */
enum class Converting {
    /** The converter runs; its progress reaches the batch only a few times a second, so this comes first. */
    Started,
    /** The converter has read its source and shown its progress table. */
    TableShown,
};

/** How many of the batch's converters are converting right now, as `state` says. */
inline int convertingJobs(const BatchController &batch, Converting state = Converting::Started)
{
    int count = 0;
    for (const auto &job : batch.jobs()) {
        if (job->isActive() && (state == Converting::Started || job->file().ProgressSeen))
            ++count;
    }
    return count;
}

/** Runs the action once, while the batch pumps, as soon as `count` converters are converting as `state` says. */
inline void onceConverting(QObject *context, const BatchController &batch, const std::function<void()> &action,
                           int count = 1, Converting state = Converting::Started)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, context, [&batch, timer, action, count, state] {
        if (convertingJobs(batch, state) >= count) {
            timer->stop();
            timer->deleteLater();
            action();
        }
    });
    timer->start();
}

/**
 * Runs the event loop until the batch is over, its log written, as the program's own loop would; a batch that
 * never ends fails the test instead of hanging it.
 */
inline void waitUntilIdle(const BatchController &batch, int timeoutMs = 240000)
{
    QTRY_VERIFY_WITH_TIMEOUT(!batch.isBusy(), timeoutMs);
    // What the batch's end left queued (the list's last save) is handled too.
    QCoreApplication::sendPostedEvents();
}

} // namespace TestSupport
