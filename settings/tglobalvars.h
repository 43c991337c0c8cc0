#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ProgramDescription;

/** The program's settings and the state of its batch; one instance per program, passed to what needs it. */
struct TGlobalVars
{
    /** Full path of the converter started for every file. */
    QString ConverterPath;

    // Settings kept in the settings file.
    QString OutDir;
    QString tmpOutDir;
    bool Delete = false;
    bool ExitWhenDone = false;
    bool PlaySound = false;
    bool Stayontop = false;
    bool AutoOpen = false;
    QString LastOpenDir;

    // State of the batch.
    /** Files of the batch: the row count at its start, kept current as rows come and go. */
    qint32 TotalFiles = 0;
    qint32 DoneCount = 0;
    qint32 FailCount = 0;
    /** Failure mark of the file being converted. */
    bool FileFailed = false;
    bool AnyError = false;
    QString CurrentSourcePath;
    QString CurrentFileName;
    /** The output the converter was told to write for the current file. */
    QString CurrentOutputPath;
    /** Last accepted percentage of the current file; never reset, so a new file starts from the last one. */
    qint32 CurrentPercent = 0;
    qint32 BatchPercent = 0;
    bool StopWhenDone = false;
    /** The converter's progress table has begun for the current file. */
    bool ProgressSeen = false;
    /** The converter's statistics block has begun for the current file. */
    bool StatsMode = false;
    /** Bytes of the batch's files, kept current like TotalFiles. */
    qint64 TotalBytes = 0;
    qint64 ProgressBytes = 0;
    qint64 DoneBytes = 0;
    qint64 CurrentFileSize = 0;
    QDateTime BatchStart;
    QString LastProgressLine;
    /** Column of the percentage in the progress lines, found once per program run. */
    qint32 PercentColumn = 0;
    /** 0 before any batch, -1 running, 6 stopped now, 7 stopping when the file is done, 99 finished. */
    qint32 BatchState = 0;

    QStringList RunLog;
    QStringList FileTypes;

    /** Sets every settings field to the program's default; the converter is the first-start one. */
    void assignDefaults(const ProgramDescription &program, const QString &programFolder);
};

/** Values of TGlobalVars::BatchState. */
namespace BatchStates {
enum : qint32 { NotStarted = 0, Running = -1, StoppedNow = 6, StopWhenDone = 7, Finished = 99 };
}
