/*
 * Sorts LAME's output lines by what has been seen so far: before the table header they are matched
 * by prefix, after it they are read as progress, and from the statistics header on they go to the
 * run log. The flags and the last progress line are kept in m_globals, and nothing here resets the
 * flags.
 */
#include "encoderoutputparser.h"

#include "batchdisplay.h"
#include "batchfigures.h"
#include "batchtexts.h"
#include "text.h"
#include "tglobalvars.h"

namespace {

const QString StatisticsHeader = QStringLiteral("----- bitrate statistics -----");
const QString AverageLine = QStringLiteral("average:");
// LAME 3.100 prints the table header after a bare CR, so it starts a line of its own.
const QString TableHeader = QStringLiteral("    Frame          ");
const QString EncodingAs = QStringLiteral("Encoding as ");
// Lines with EncodingAs match this prefix too, so that one must be tested first.
const QString Encoding = QStringLiteral("Encoding ");

} // namespace

void EncoderOutputParser::chunkStarted()
{
    m_statisticsNote.clear();
}

void EncoderOutputParser::handleLine(TRedirector *, const QString &line, qsizetype lineCount)
{
    if (line.startsWith(StatisticsHeader)) {
        m_statisticsNote = m_globals.LastProgressLine;
        m_globals.StatsMode = true;
        m_globals.RunLog.append(line);
    } else if (m_globals.StatsMode) {
        // Tested before ProgressSeen, which stays set, or the statistics would be read as
        // progress.
        m_globals.RunLog.append(line);
        if (line.startsWith(AverageLine))
            m_globals.LastProgressLine = m_statisticsNote;
    } else if (m_globals.ProgressSeen) {
        progressStep(line, lineCount);
    } else if (line.startsWith(TableHeader)) {
        m_globals.ProgressSeen = true;
    } else if (line.startsWith(EncodingAs)) {
        // The encoding parameters, not the file.
    } else if (line.startsWith(Encoding)) {
        showWorkingOn();
    }
}

void EncoderOutputParser::progressStep(const QString &line, qsizetype lineCount)
{
    const double elapsed = BatchFigures::elapsedDays(m_globals.BatchStart);
    // The 1-based column of the three characters before the percent sign, kept for later lines: a
    // sign at index 17 gives 18 - 3 = 15.
    if (m_globals.PercentColumn == 0)
        m_globals.PercentColumn = qint32(line.indexOf(u'%') + 1) - 3;

    QString field = Text::trimmed(line.mid(std::max(m_globals.PercentColumn, 1) - 1, 3));
    // A short percentage such as "(5%" lets the bracket into the field.
    if (field.startsWith(u'('))
        field.remove(0, 1);
    const qint64 percent = BatchFigures::decimalOrZero(field);
    // Zero or a value above 100 leaves the previous percentage standing.
    if (percent >= 1 && percent <= 100)
        m_globals.CurrentPercent = qint32(percent);

    updateBatchFigures();
    // Refreshed when the chunk has fewer lines than were counted since the last refresh.
    paceRemainingTime(elapsed, [lineCount](qint32 counted) { return lineCount < counted; });
    m_display.setTrayTip(
        BatchTexts::TrayProgress.arg(m_globals.CurrentFileName, QString::number(m_globals.CurrentPercent)));
    m_globals.LastProgressLine = line;
}
