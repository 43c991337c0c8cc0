#pragma once

// Small helpers the tests share: captured converter output and a display that records; files and WAV files
// come from their own headers.

#include "files.h"
#include "parserevents.h"
#include "wavfile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

/** Captured converter output: the chunks as they arrived, separated by NUL bytes in the file. */
inline QList<QByteArray> capturedChunks(const QString &name)
{
    QFile file(QStringLiteral(TOLVANE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\0');
}

/**
 * Readies the stand-in converter: it will print the chunks, write its output, wait holdMs and then return
 * exitStatus, or end by the signal when one is given. The script goes into folder; returns the path to use as
 * the converter, or nothing when the script could not be written.
 */
inline QString standInConverter(const QString &folder, const QList<QByteArray> &chunks, int holdMs = 0,
                                int exitStatus = 0, int signal = 0)
{
    const QString script = folder + QStringLiteral("/stand-in script");
    if (!writeAll(script, chunks.join('\0')))
        return {};
    qputenv("TOLVANE_FAKE_SCRIPT", QFile::encodeName(script));
    qputenv("TOLVANE_FAKE_HOLD_MS", QByteArray::number(holdMs));
    qputenv("TOLVANE_FAKE_EXIT", QByteArray::number(exitStatus));
    qputenv("TOLVANE_FAKE_SIGNAL", QByteArray::number(signal));
    return QStringLiteral(TOLVANE_FAKECONVERTER);
}

/** Feeds a parser fixture the chunks of a captured converter run, as they came; whether there were any. */
template<typename Fixture>
bool feedCaptured(Fixture &fixture, const QString &name)
{
    const QList<QByteArray> chunks = capturedChunks(name);
    for (const QByteArray &chunk : chunks)
        fixture.feed(chunk);
    return !chunks.isEmpty();
}

/** Records what an output parser reports. */
class RecordingParserEvents : public ParserEvents
{
public:
    int named = 0;
    int progressSteps = 0;
    int chunks = 0;
    /** The line count of each progress line's chunk. */
    QList<qsizetype> chunkLines;

    void fileNamed(const TFileProgress &) override { ++named; }
    void progressLine(const TFileProgress &, qsizetype lines) override
    {
        ++progressSteps;
        chunkLines.append(lines);
    }
    void chunkRead(const TFileProgress &) override { ++chunks; }
};

} // namespace TestSupport
