#pragma once

#include "outputparser.h"

#include <utility>

/**
 * The decoder's reading of LAME's output: "input: " names the file, the "Frame# " lines report progress,
 * and a damaged stream fails the file and asks for the converter to be stopped.
 */
class DecoderOutputParser final : public OutputParser
{
public:
    using OutputParser::OutputParser;

    /** The percentage of a progress line with "[total]" or "frame/total", or nothing when it has none. */
    static std::optional<qint32> framePercent(QStringView line);
    /** The frame number and the total of a progress line, each 0 where it holds no number. */
    static std::pair<qint64, qint64> frameCounts(QStringView line);

protected:
    void handleLine(QStringView line, qsizetype lineCount) override;

private:
    void progressStep(QStringView line, qsizetype lineCount);
};
