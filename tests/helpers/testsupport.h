#pragma once

// Small helpers the tests share: captured converter output and a display that records; files and WAV files
// come from their own headers.

#include "batchdisplay.h"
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

/** Records what the batch shows. */
class RecordingDisplay : public BatchDisplay
{
public:
    QString working;
    QString batch;
    QString remaining;
    QStringList remainingHistory;
    int gauge = 0;
    QString trayTip;

    void setWorkingText(const QString &text) override { working = text; }
    void setBatchText(const QString &text) override { batch = text; }
    void setRemainingText(const QString &text) override
    {
        remaining = text;
        remainingHistory.append(text);
    }
    void setGauge(int value) override { gauge = value; }
    void setTrayTip(const QString &text) override { trayTip = text; }
};

/** Records what an output parser reports. */
class RecordingParserEvents : public ParserEvents
{
public:
    int named = 0;
    int progressSteps = 0;
    int remainingRefreshes = 0;
    QStringList log;
    bool stop = false;
    /** The answer to "has the batch made progress yet?". */
    bool batchHasProgress = true;

    void fileNamed() override { ++named; }
    bool progressed() override
    {
        ++progressSteps;
        return batchHasProgress;
    }
    void remainingDue() override { ++remainingRefreshes; }
    void logLine(const QString &line) override { log.append(line); }
    void stopRequested() override { stop = true; }
};

} // namespace TestSupport
