#pragma once

#include <QString>
#include <QStringList>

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
 * Reads one file's converter output chunk by chunk: it keeps the file's progress and its lines for the run log, and
 * reports what moves the batch. A chunk is cut into lines and each line handed on; nothing of a chunk is kept for
 * the next, so a line the converter's output splits across two chunks counts as two lines.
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
    /** The converter's lines for the run log, in the order they came. */
    const QStringList &logLines() const { return m_logLines; }
    /** The output says the converter is not worth running any longer (a damaged stream). */
    bool stopWanted() const { return m_stopWanted; }

    /** A number as LAME prints it: decimal text, blanks before the digits allowed; anything else gives 0. */
    static qint64 decimalOrZero(QStringView text);

protected:
    virtual void chunkStarted() {}
    /**
     * One line of a chunk that had lineCount lines in all: 8-bit text up to the chunk's first zero byte, cut at CR,
     * LF or CR LF. The view lasts as long as the call.
     */
    virtual void handleLine(QStringView line, qsizetype lineCount) = 0;
    /**
     * A line the parser has no use for: the converter's last such words say why it gave up, if it did. They are
     * the file's once the chunk is read.
     */
    void noteLastWords(const QString &line);
    void logLine(const QString &line) { m_logLines.append(line); }
    void wantStop() { m_stopWanted = true; }

    TFileProgress &m_file;
    ParserEvents &m_events;

private:
    QStringList m_logLines;
    /** The line the last words are taken from once its chunk is read. */
    QString m_lastWords;
    bool m_stopWanted = false;
};
