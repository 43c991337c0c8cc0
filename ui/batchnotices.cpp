#include "batchnotices.h"

#include "accessibility.h"
#include "batchtexts.h"

#include <algorithm>
#include <cmath>

BatchNotices::BatchNotices(Announcer &announcer, QObject *parent)
    : QObject(parent)
    , m_announcer(announcer)
{
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherMs);
    connect(&m_gather, &QTimer::timeout, this, &BatchNotices::tellStarts);
}

qint64 BatchNotices::now() const
{
    return m_clock ? m_clock() : m_sinceStart.elapsed();
}

void BatchNotices::batchStarted()
{
    m_sinceStart.start();
    m_gather.stop();
    m_gathered.clear();
    m_estimates.clear();
    m_lastNumber = 0;
    m_totalFiles = 0;
    m_remainingToldMs = -1;
    m_running = true;
}

void BatchNotices::workingOn(const WorkingOn &files)
{
    m_totalFiles = files.totalFiles;
    // The status line names the files converting now; a listener is told each file once, as it starts.
    for (qsizetype i = 0; i < files.names.size(); ++i) {
        const qint32 number = files.firstNumber + qint32(i);
        if (number <= m_lastNumber)
            continue;
        if (m_gathered.isEmpty())
            m_firstGathered = number;
        m_gathered.append(files.names.at(i));
        m_lastNumber = number;
    }
    if (!m_gathered.isEmpty() && !m_gather.isActive())
        m_gather.start();
}

void BatchNotices::tellStarts()
{
    m_gather.stop();
    if (m_gathered.isEmpty())
        return;
    m_announcer.tell(BatchTexts::workingOn({m_firstGathered, m_totalFiles, m_gathered}));
    m_gathered.clear();
}

void BatchNotices::fileFailed(const QString &fileName, const QString &reason)
{
    // A file's failure is news after its start.
    tellStarts();
    m_announcer.tell(tr("%1 failed: %2").arg(fileName, reason));
}

void BatchNotices::remaining(double seconds, const QString &text)
{
    if (!m_running)
        return;
    const qint64 at = now();
    const double end = at / 1000.0 + seconds;
    m_estimates.append({at, end});
    // Only the estimates of the last moments tell whether the end they expect has settled.
    while (m_estimates.size() > 1 && at - m_estimates.at(1).atMs >= SettleMs)
        m_estimates.removeFirst();
    if (seconds < LeastToldSeconds || m_announcer.isHeld())
        return;
    if (m_remainingToldMs >= 0 && at - m_remainingToldMs < RemainingPaceMs)
        return;
    // The first guesses, made before the converter found its pace, are far off: the time is told once the
    // expected end has held still for a while.
    if (m_remainingToldMs < 0) {
        if (at < SettleMs || at - m_estimates.first().atMs < SettleMs)
            return;
        const auto [lowest, highest] =
            std::minmax_element(m_estimates.cbegin(), m_estimates.cend(),
                                [](const Estimate &a, const Estimate &b) { return a.endSeconds < b.endSeconds; });
        if (highest->endSeconds - lowest->endSeconds > SettledShare * seconds)
            return;
    }
    m_remainingToldMs = at;
    m_announcer.tell(text);
}

void BatchNotices::batchEnded()
{
    tellStarts();
    m_running = false;
}
