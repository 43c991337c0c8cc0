#pragma once

#include <QtGlobal>

struct TFileProgress;

/**
 * What an output parser reports to the batch while it reads one file's converter output. The parser keeps the
 * file's own state, its lines for the run log and whether the converter is worth running on; whatever the batch
 * makes of a report (figures, texts, the remaining time) is decided by whoever listens.
 */
class ParserEvents
{
public:
    virtual ~ParserEvents() = default;

    /** The converter named the file it works on. */
    virtual void fileNamed(const TFileProgress &file) = 0;
    /** A progress line moved the file on; it came in a chunk of chunkLines lines, blank ones included. */
    virtual void progressLine(const TFileProgress &file, qsizetype chunkLines) = 0;
    /**
     * Every line of a chunk was read. A chunk can hold thousands of progress lines that came at one moment: what
     * they move is best shown once, here.
     */
    virtual void chunkRead(const TFileProgress &file) = 0;
};
