#pragma once

#include "outputparser.h"

/**
 * The encoder's reading of LAME's output: the "Encoding " line names the file, the progress table drives the
 * batch figures, and the bitrate statistics block goes into the run log.
 */
class EncoderOutputParser final : public OutputParser
{
public:
    using OutputParser::OutputParser;

protected:
    void chunkStarted() override;
    void handleLine(TRedirector *sender, const QString &line, qsizetype lineCount) override;

private:
    void progressStep(const QString &line, qsizetype lineCount);
    /** The last progress line before the statistics block, for the file's summary line; one chunk long. */
    QString m_statisticsNote;
};
