/*
 * Works out a batch's percentage, gauge position and times from byte counts and its UTC start.
 * Times are in days, which formatDuration turns into text.
 */
#include "batchfigures.h"

#include <algorithm>
#include <cmath>

namespace BatchFigures {

namespace {

constexpr double MsecsPerDay = 86400000.0;
constexpr int GaugeMaximum = 1000;

} // namespace

double elapsedDays(const QDateTime &batchStart)
{
    return double(batchStart.msecsTo(QDateTime::currentDateTimeUtc())) / MsecsPerDay;
}

QString formatDuration(double days)
{
    // Whole days are dropped: 1.5 gives 12:00:00.
    const double fraction = days - std::floor(days);
    // The 1e-6 keeps a product just under a whole second from losing that second; the modulo turns
    // 86400 into 0.
    qint64 seconds = qint64(std::floor(fraction * 86400.0 + 1e-6)) % 86400;
    const qint64 hours = seconds / 3600;
    seconds %= 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

qint32 batchPercent(qint64 progressBytes, qint64 totalBytes)
{
    // A batch of empty files has nothing to divide by: it shows 0 until it is done.
    if (totalBytes == 0)
        return 0;
    return static_cast<qint32>(100 * progressBytes / totalBytes);
}

int gaugeValue(qint32 batchPercent)
{
    const double tenths = std::nearbyint(double(qint64(batchPercent) * GaugeMaximum) / 100.0);
    return int(std::clamp(tenths, 0.0, double(GaugeMaximum)));
}

// Assumes a steady rate: 200 of 800 bytes in 0.1 days gives 0.4 in total, 0.3 left. progressBytes
// must not be zero.
double remainingDays(qint64 totalBytes, qint64 progressBytes, double elapsed)
{
    const double estimatedTotal = double(totalBytes) * elapsed / double(progressBytes);
    return estimatedTotal - elapsed;
}

bool RemainingTimePacing::progressLine(qsizetype chunkLines)
{
    constexpr qint32 HundredLines = 100;
    const bool due = m_rule == Rule::FewerChunkLinesThanCounted ? chunkLines < m_count : m_count > HundredLines;
    if (due)
        m_count = 0;
    // The due line counts too, so by the hundred-line rule the next one due is the 101st after it.
    ++m_count;
    return due;
}

} // namespace BatchFigures
