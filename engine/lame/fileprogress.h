#pragma once

#include <QString>

/** One file being converted and what its converter has reported so far. */
struct TFileProgress
{
    /** Failure mark of the file. */
    bool FileFailed = false;
    QString CurrentSourcePath;
    QString CurrentFileName;
    /** The output the converter was told to write. */
    QString CurrentOutputPath;
    qint64 CurrentFileSize = 0;
    /** Last accepted percentage of the file. */
    qint32 CurrentPercent = 0;
    /** The converter's progress table has begun. */
    bool ProgressSeen = false;
    /** The converter's statistics block has begun. */
    bool StatsMode = false;
    QString LastProgressLine;
    /** The frame number of the last progress line; -1 before the first. */
    qint64 FramesDone = -1;
    /** The frame total the converter announced in its progress lines; 0 while it does not know it. */
    qint64 FramesTotal = 0;
    /** What the encoder said it writes: the output's sample rate and the samples each of its frames holds. */
    qint32 OutputRate = 0;
    qint32 SamplesPerFrame = 0;
    /** The converter's last line that was neither progress nor statistics: what it said before it gave up. */
    QString LastWords;
    /** The converter said it could not write its output. */
    bool WriteFailed = false;
};
