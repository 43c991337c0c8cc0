#pragma once

#include "batchhost.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class Announcer;

/**
 * What a screen reader is told while a batch runs, beside the status line that shows it: every file's start (files
 * that start within a moment of each other in one notice), each failure as it happens, in the failure's own words,
 * and the remaining time once its estimate has settled, then at a steady pace; the time is never told while a
 * question is being read, and nothing is told over one.
 */
class BatchNotices final : public QObject
{
    Q_OBJECT

public:
    /** Files that start within this many milliseconds are named in one notice. */
    static constexpr int GatherMs = 400;
    /** The remaining time is told again after this long. */
    static constexpr qint64 RemainingPaceMs = 60000;
    /** An estimate is trusted once the batch's expected end has held within a share of it for this long. */
    static constexpr qint64 SettleMs = 5000;
    static constexpr double SettledShare = 0.15;
    /** Less than this is left: the end is near, telling the time would only talk over it. */
    static constexpr double LeastToldSeconds = 10;

    explicit BatchNotices(Announcer &announcer, QObject *parent = nullptr);

    /** Where the milliseconds since the batch started come from; a test gives its own clock. */
    void setClock(std::function<qint64()> elapsedMs) { m_clock = std::move(elapsedMs); }

    void batchStarted();
    void workingOn(const WorkingOn &files);
    void fileFailed(const QString &fileName, const QString &reason);
    /** A new estimate: seconds left, and the text that tells it. */
    void remaining(double seconds, const QString &text);
    /** Starts still gathering are told; the time is not told any more. */
    void batchEnded();

private:
    void tellStarts();
    qint64 now() const;

    struct Estimate
    {
        qint64 atMs = 0;
        double endSeconds = 0;
    };

    Announcer &m_announcer;
    std::function<qint64()> m_clock;
    QElapsedTimer m_sinceStart;
    QTimer m_gather;
    qint32 m_totalFiles = 0;
    /** The number of the last file whose start was told or is gathering. */
    qint32 m_lastNumber = 0;
    qint32 m_firstGathered = 0;
    QStringList m_gathered;
    QList<Estimate> m_estimates;
    /** When the remaining time was told last, -1 before it was. */
    qint64 m_remainingToldMs = -1;
    bool m_running = false;
};
