#pragma once

#include "outputparser.h"

/**
 * Where LAME's progress table keeps its figures. Found in the first table of the program's run and kept for
 * every later file, which is read by the same columns; files that convert at once share it.
 */
struct ProgressTableLayout
{
    /** The 1-based column of the percentage; 0 until a table has shown it. */
    qint32 PercentColumn = 0;
};

/**
 * The encoder's reading of LAME's output: the "Encoding " line names the file, the progress table reports
 * progress, and the statistics at the end are lines for the run log. Older LAME closes with a
 * "----- bitrate statistics -----" block; LAME 3.100 closes with the last of its histogram blocks instead.
 */
class EncoderOutputParser final : public OutputParser
{
public:
    /** layout: the table's columns as earlier files found them; the parser fills in what it finds first. */
    EncoderOutputParser(TFileProgress &file, ParserEvents &events, ProgressTableLayout &layout);

    /**
     * Whether the line has the progress table's shape: "frames/total", "(nn%)" and the "|" fields. LAME also
     * writes histogram and closing lines into the table, which must not count as progress.
     */
    static bool isProgressLine(const QString &line);
    /**
     * The summary from fixed columns of a progress line, as older LAME printed them before its statistics
     * block; nothing when its frame count is no number above 0.
     */
    static std::optional<FileSummary> summaryFromColumns(const QString &lastProgressLine);
    /**
     * The summary from the "|"-separated fields of a LAME 3.100 progress line, whose columns have moved: the
     * total frame count, the real time, the CPU time and the play/CPU ratio without its "x".
     */
    static std::optional<FileSummary> summaryFromFields(const QString &lastProgressLine);

    std::optional<FileSummary> fileSummary() const override;

protected:
    void chunkStarted() override;
    void handleLine(QStringView view, qsizetype lineCount) override;

private:
    /** A line after the table header, outside the old statistics block. */
    void tableLine(const QString &line, qsizetype lineCount);
    void progressStep(const QString &line, qsizetype lineCount);
    /** The "Encoding as" line: what the output will be. */
    void encodingParameters(const QString &line);

    /** Where the current file's output stands in LAME 3.100's closing histogram block. */
    enum class FinalBlock { NotYet, Copying, Over };
    FinalBlock m_finalBlock = FinalBlock::NotYet;
    ProgressTableLayout &m_layout;
    /** The last progress line before the statistics block, for the file's summary line; one chunk long. */
    QString m_statisticsNote;
};
