#pragma once

#include <QDateTime>
#include <QString>

/** The arithmetic of the batch's progress display. */
namespace BatchFigures {

/** Days from the batch's start to now, as a fraction. */
double elapsedDays(const QDateTime &batchStart);

/** "h:nn:ss" of the time of day of a duration in days: hours without a leading zero, wrapping at a day. */
QString formatDuration(double days);

/** 100 × progress ÷ total, truncated; 0 when the batch has no bytes at all. */
qint32 batchPercent(qint64 progressBytes, qint64 totalBytes);

/** The gauge position for a percentage: tenths, halves to even, kept within 0 to 1000. */
int gaugeValue(qint32 batchPercent);

/** The remaining time in days: the estimated total (from the share done so far) minus what has elapsed. */
double remainingDays(qint64 totalBytes, qint64 progressBytes, double elapsed);

/**
 * Paces the remaining-time label, so it is not rewritten on every progress line. One count serves the program's
 * whole run; only progress lines that come once the batch has made progress are counted.
 */
class RemainingTimePacing
{
public:
    enum class Rule {
        /** Refreshed when the line's chunk has fewer lines than were counted since the last refresh. */
        FewerChunkLinesThanCounted,
        /** Refreshed on every 101st line. */
        EveryHundredFirstLine,
    };

    explicit RemainingTimePacing(Rule rule)
        : m_rule(rule)
    {}

    /** One progress line, from a chunk of chunkLines lines: whether the label is refreshed now. */
    bool progressLine(qsizetype chunkLines);

private:
    Rule m_rule;
    qint32 m_count = 0;
};

} // namespace BatchFigures
