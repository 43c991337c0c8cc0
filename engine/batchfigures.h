#pragma once

#include <QDateTime>
#include <QString>

class BatchDisplay;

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

/** The remaining time: the estimated total (from the share done so far) minus what has elapsed. */
QString remainingText(qint64 totalBytes, qint64 progressBytes, double elapsed);

/** Shows the batch's percentage in the batch label and the gauge. */
void showBatchPercent(qint32 batchPercent, BatchDisplay &display);

/** Decimal text, blanks before the digits allowed; anything else gives 0. */
qint64 decimalOrZero(const QString &text);

} // namespace BatchFigures
