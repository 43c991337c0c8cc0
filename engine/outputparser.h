#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ParserEvents;
struct TFileProgress;

/** The figures of a converted file's summary, as the converter printed them. */
struct FileSummary
{
    QString frames;
    QString realTime;
    QString cpuTime;
    /** Play time over CPU time, without its "x". */
    QString ratio;
};

/**
 * Reads one file's converter output chunk by chunk and turns it into events. A chunk is cut into lines and
 * each line handed on; nothing of a chunk is kept for the next, so a line the converter's output splits across
 * two chunks counts as two lines.
 */
class OutputParser
{
public:
    /** file: the progress of the file being converted, which the parser keeps up to date. */
    OutputParser(TFileProgress &file, ParserEvents &events);
    virtual ~OutputParser() = default;
    Q_DISABLE_COPY_MOVE(OutputParser)

    /** One chunk of standard output or standard error alike. */
    void ConverterOutput(const char *data, quint32 size);
    /** The summary of the file converted so far, when the converter printed one that can be read. */
    virtual std::optional<FileSummary> fileSummary() const { return std::nullopt; }

    /** The chunk as lines: 8-bit text up to the first zero byte, cut at CR, LF or CR LF. */
    static QStringList chunkLines(const char *data, quint32 size);

protected:
    virtual void chunkStarted() {}
    /** One line of a chunk that had lineCount lines in all. */
    virtual void handleLine(const QString &line, qsizetype lineCount) = 0;
    /**
     * Reports a progress step, then the remaining time when refreshDue says so for the progress lines counted
     * since the last refresh; nothing is counted before the batch has made progress.
     */
    void reportProgress(const std::function<bool(qint32 linesSinceRefresh)> &refreshDue);
    /** A line the parser has no use for: the converter's last such words say why it gave up, if it did. */
    void noteLastWords(const QString &line);

    TFileProgress &m_file;
    ParserEvents &m_events;

private:
    /** Paces the remaining-time label so it is not rewritten on every progress line. */
    qint32 m_remainingRefreshCount = 0;
};
