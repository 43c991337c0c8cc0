#pragma once

#include "batchrun.h"
#include "fileoutcome.h"
#include "madefolder.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

/** The answers to "overwrite the existing output?". */
enum class OverwriteAnswer {
    Yes,
    YesToAll,
    /** Not this one: with the batch's rule, either no batch or this file left out. */
    No,
    /** No batch at all. */
    Cancel,
};

/** Why a start brought no batch. */
enum class StartRefusal {
    ConverterMissing,
    NoFiles,
    SameInputAndOutput,
    /** An overwrite question was answered so that nothing starts. */
    OverwriteDeclined,
    /** Every file was left out because its output stays. */
    AllOutputsKept,
    /** The output folder cannot be made or written: no file could be converted. */
    OutputFolderUnusable,
};

/** The files converting right now and where they stand in the batch's count. */
struct WorkingOn
{
    /** The number of the first of them in the batch. */
    qint32 firstNumber = 1;
    qint32 totalFiles = 0;
    /** Oldest first; at most one name between files. */
    QStringList names;
};

/** Where the batch stands after a converter reported, or after a file ended. */
struct BatchProgress
{
    /** The file whose converter reported, and its own percentage. */
    struct Reporter
    {
        QString fileName;
        qint32 percent = 0;
    };

    qint32 percent = 0;
    qint32 filesEnded = 0;
    qint32 totalFiles = 0;
    /** The estimate of what is left, in days, when it is due to be shown again. */
    std::optional<double> remainingDays;
    /** Absent when a file's end moved the batch on. */
    std::optional<Reporter> reporter;
    /** The names of the files converting right now, oldest first. */
    QStringList converting;
};

/** How a batch ended. */
struct BatchSummary
{
    enum class Ending {
        /** Every file had its turn, or the user asked to stop once the files converting were done. */
        Finished,
        /** Stopped at once: the files converting were cut short and stay listed. */
        Stopped,
    };

    Ending ending = Ending::Finished;
    qint32 doneCount = 0;
    qint32 failCount = 0;
    qint32 totalFiles = 0;
    /** Every file of the batch converted. */
    bool allConverted = false;
    /** The batch was stopped because its program is ending: nobody is asked anything more. */
    bool forExit = false;
    /** What the end of the run log says: the files converted and the time taken, and failures. */
    QStringList closingLines;
    /** Failures, in the program's words: one or how many; empty when none failed. */
    QString failureSummary;
};

/**
 * What a batch tells the program that hosts it, in the batch's own terms, and the questions it puts to the user.
 * Events go one way; a question is answered by calling its answer, at once or later, while the batch waits in
 * a state of its own. Each host has one presenter that turns these into its words.
 */
class BatchHost
{
public:
    virtual ~BatchHost() = default;

    /** A start brought no batch; detail names the converter's path where it is missing. */
    virtual void startRefused(StartRefusal refusal, const QString &detail, const QString &reason) = 0;
    /** A file leaves the batch before it starts: its output exists and stays. */
    virtual void outputKept(const QString &sourcePath, const QString &outputPath) = 0;
    /**
     * The batch made a folder that did not exist: its output folder, or one above it. Told once per folder and
     * batch, as it is made: by the start checks, before batchStarted(), or by a file's start when the folder went
     * away during the batch.
     */
    virtual void folderMade(const MadeFolder &folder) = 0;
    /** The checks passed: the batch of so many files runs from now until finished(). */
    virtual void batchStarted(qint32 totalFiles) = 0;
    virtual void workingOn(const WorkingOn &files) = 0;
    virtual void progress(const BatchProgress &progress) = 0;
    virtual void fileEnded(const FileOutcome &outcome) = 0;
    /**
     * An album of the batch was not converted whole, by name: none of its files got an album gain, its new ones
     * keep their track gain. The run log says so too.
     */
    virtual void albumGainNotWritten(const QString &album) = 0;
    /** No file converts any more; the offer of the log and the log file follow. */
    virtual void batchEnded(const BatchSummary &summary) = 0;
    /** The batch is over with its log written: another may start. */
    virtual void finished(const BatchSummary &summary) = 0;
    /** An error no step of the batch expected; the batch goes on. */
    virtual void errorRaised(std::exception_ptr error) = 0;

    virtual void askOverwrite(const QString &outputPath, std::function<void(OverwriteAnswer)> answer) = 0;
    virtual void askStop(std::function<void(StopAnswer)> answer) = 0;
    /** Offered when a file failed: the run log, shown or not as the user wants; done() once that is over. */
    virtual void offerLog(const QStringList &lines, std::function<void()> done) = 0;
};
