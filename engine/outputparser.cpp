/*
 * Cuts each chunk of converter output into lines for handleLine() and keeps the batch's figures
 * and labels in step with the current file. chunkStarted() runs once before a chunk's lines.
 */
#include "outputparser.h"

#include "batchdisplay.h"
#include "batchfigures.h"
#include "batchtexts.h"
#include "text.h"
#include "tglobalvars.h"

#include <cstring>

OutputParser::OutputParser(TBatchRun &run, TFileProgress &file, BatchDisplay &display)
    : m_run(run)
    , m_file(file)
    , m_display(display)
{}

QStringList OutputParser::chunkLines(const char *data, quint32 size)
{
    const void *zero = std::memchr(data, 0, size);
    const qsizetype length = zero ? static_cast<const char *>(zero) - data : qsizetype(size);
    return Text::splitLines(QString::fromLocal8Bit(data, length));
}

void OutputParser::ConverterOutput(TRedirector *, const char *data, quint32 size)
{
    chunkStarted();
    const QStringList lines = chunkLines(data, size);
    for (const QString &line : lines) {
        if (Text::trimmed(line).isEmpty())
            continue;
        // The count includes the blank lines skipped above.
        handleLine(line, lines.size());
    }
}

void OutputParser::updateBatchFigures()
{
    // Finished files count in full and the current one by its percentage: 2000 bytes at 45 percent
    // after 10000 done make 10900.
    m_run.ProgressBytes = m_file.CurrentFileSize * m_file.CurrentPercent / 100 + m_run.DoneBytes;
    BatchFigures::showBatchPercent(m_run, m_display);
}

void OutputParser::showWorkingOn()
{
    // One arg() call: a file name holding "%1" must stay as it is.
    m_display.setWorkingText(BatchTexts::WorkingOn.arg(QString::number(m_run.DoneCount + m_run.FailCount + 1),
                                                       QString::number(m_run.TotalFiles), m_file.CurrentFileName));
}

// Reads ProgressBytes, so updateBatchFigures() has to run first for the current line to count. The
// count goes back to 0 and is raised at once, so the line after a refresh passes 1 to refreshDue.
void OutputParser::paceRemainingTime(double elapsed, const std::function<bool(qint32)> &refreshDue)
{
    if (m_run.ProgressBytes <= 0)
        return;
    if (refreshDue(m_remainingRefreshCount)) {
        m_display.setRemainingText(BatchFigures::remainingText(m_run.TotalBytes, m_run.ProgressBytes, elapsed));
        m_remainingRefreshCount = 0;
    }
    ++m_remainingRefreshCount;
}
