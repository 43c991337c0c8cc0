#pragma once

#include "batchcontroller.h"

#include <QTimer>

#include <functional>

namespace TestSupport {

/** How many of the batch's converters run right now with their progress table begun. */
inline int convertingJobs(const BatchController &batch)
{
    int count = 0;
    for (const auto &job : batch.jobs()) {
        if (job->isActive() && job->file().ProgressSeen)
            ++count;
    }
    return count;
}

/** Runs the action once, while the batch pumps, as soon as `count` converters are past their table's start. */
inline void onceConverting(QObject *context, const BatchController &batch, const std::function<void()> &action,
                           int count = 1)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, context, [&batch, timer, action, count] {
        if (convertingJobs(batch) >= count) {
            timer->stop();
            timer->deleteLater();
            action();
        }
    });
    timer->start();
}

} // namespace TestSupport
