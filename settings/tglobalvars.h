#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ProgramDescription;

/** The settings kept in the settings file. */
struct TSettings
{
    QString OutDir;
    QString tmpOutDir;
    bool Delete = false;
    bool ExitWhenDone = false;
    bool PlaySound = false;
    bool Stayontop = false;
    bool AutoOpen = false;
    QString LastOpenDir;
    /** Files converted one after another unless the user asks for more at once. */
    static constexpr qint32 DefaultJobs = 1;
    /** How many files convert at once. */
    qint32 Jobs = DefaultJobs;

    /** The most files that may convert at once: one per core of the machine. */
    static qint32 maxJobs();
    /** The allowed number of files at once nearest to value. */
    static qint32 allowedJobs(qint64 value);
};

/** The figures and state of the batch as a whole. */
struct TBatchRun
{
    /** Files of the batch: the row count at its start, kept current as rows come and go. */
    qint32 TotalFiles = 0;
    qint32 DoneCount = 0;
    qint32 FailCount = 0;
    bool AnyError = false;
    qint32 BatchPercent = 0;
    bool StopWhenDone = false;
    /** Bytes of the batch's files, kept current like TotalFiles. */
    qint64 TotalBytes = 0;
    qint64 ProgressBytes = 0;
    qint64 DoneBytes = 0;
    QDateTime BatchStart;
    /** 0 before any batch, -1 running, 6 stopped now, 7 stopping when the file is done, 99 finished. */
    qint32 BatchState = 0;
    /** The run log of the current or last batch. */
    QStringList RunLog;
};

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
};

/**
 * The program's settings and the state of its batch; one instance per program. Its parts keep the fields'
 * names; a class that needs only one part is handed only that part. Each file being converted keeps its own
 * TFileProgress.
 */
struct TGlobalVars : TSettings, TBatchRun
{
    /** Full path of the converter started for every file. */
    QString ConverterPath;
    QStringList FileTypes;

    /** Sets every settings field to the program's default; the converter is the first-start one. */
    void assignDefaults(const ProgramDescription &program, const QString &programFolder);
};

/** Values of TGlobalVars::BatchState. */
namespace BatchStates {
enum : qint32 { NotStarted = 0, Running = -1, StoppedNow = 6, StopWhenDone = 7, Finished = 99 };
}
