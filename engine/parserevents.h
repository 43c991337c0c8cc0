#pragma once

#include <QString>

/**
 * What an output parser reports while it reads one file's converter output. The parser keeps the file's own
 * state; whatever the batch makes of a report (figures, texts, the log, stopping the converter) is decided by
 * whoever listens.
 */
class ParserEvents
{
public:
    virtual ~ParserEvents() = default;

    /** The converter named the file it works on. */
    virtual void fileNamed() = 0;
    /** A progress line moved the file on; answers whether the batch as a whole has made progress yet. */
    virtual bool progressed() = 0;
    /** The remaining time is due to be shown again. */
    virtual void remainingDue() = 0;
    /** A line of the converter's output that belongs in the run log. */
    virtual void logLine(const QString &line) = 0;
    /** The output says the converter is not worth running any longer (a damaged stream). */
    virtual void stopRequested() = 0;
};
