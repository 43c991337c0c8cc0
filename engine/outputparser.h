#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class BatchDisplay;
class TRedirector;
struct TBatchRun;
struct TFileProgress;

/**
 * Reads the converter's console output chunk by chunk while a file converts. A chunk is cut into lines and
 * each line handed on; nothing of a chunk is kept for the next, so a line the converter's output splits across
 * two chunks counts as two lines.
 */
class OutputParser
{
public:
    /** run: the batch's figures and log; file: the file being converted. */
    OutputParser(TBatchRun &run, TFileProgress &file, BatchDisplay &display);
    virtual ~OutputParser() = default;
    Q_DISABLE_COPY_MOVE(OutputParser)

    /** The runner's data callback, for standard output and standard error alike. */
    void ConverterOutput(TRedirector *sender, const char *data, quint32 size);

    /**
     * Whether the output asked for the converter to be stopped at once (a damaged stream); cleared by asking.
     * Stopping it is the owner's decision, the parser only reads.
     */
    bool takeStopRequest() { return std::exchange(m_stopRequested, false); }

    /** The chunk as lines: 8-bit text up to the first zero byte, cut at CR, LF or CR LF. */
    static QStringList chunkLines(const char *data, quint32 size);

protected:
    virtual void chunkStarted() {}
    /** One line of a chunk that had lineCount lines in all. */
    virtual void handleLine(const QString &line, qsizetype lineCount) = 0;
    void requestStop() { m_stopRequested = true; }
    /** Batch figures from the current file's percentage: progress bytes, batch percent, label and gauge. */
    void updateBatchFigures();
    /** The status line naming the file being worked on and the batch's count. */
    void showWorkingOn();
    /**
     * The remaining batch time, shown when refreshDue says so for the lines counted since the last refresh;
     * nothing is counted before the batch has made progress.
     */
    void paceRemainingTime(double elapsed, const std::function<bool(qint32 linesSinceRefresh)> &refreshDue);

    TBatchRun &m_run;
    TFileProgress &m_file;
    BatchDisplay &m_display;

private:
    /** Paces the remaining-time label so it is not rewritten on every progress line. */
    qint32 m_remainingRefreshCount = 0;
    bool m_stopRequested = false;
};
