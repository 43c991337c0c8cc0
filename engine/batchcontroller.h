#pragma once

#include "batchfigures.h"
#include "batchrun.h"
#include "conversionjob.h"
#include "encoderoutputparser.h"
#include "parserevents.h"

#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BatchHost;
class ConversionCompletion;
class FileListModel;
class QObject;
struct ProgramDescription;
struct TFileItem;
struct TGlobalVars;
struct TMP3Settings;
class UserFolders;

/**
 * Turns the file list into converter runs: the start checks, the reset of the run state, a job for each of the
 * first rows up to the number of files converted at once, a message pump until the batch is finished or
 * stopped, and what follows it. It sums the running files' progress into the batch's figures and judges when
 * the batch is over. The window forwards its Encode, Cancel and close commands here.
 */
class BatchController final : private JobOwner, private ParserEvents
{
public:
    /** saveList: saves the file list, as each file that ends changes it. */
    BatchController(const ProgramDescription &program, const TGlobalVars &globals, const TMP3Settings &mp3,
                    FileListModel &fileList, std::function<void()> saveList, BatchHost &host,
                    const UserFolders &folders);
    ~BatchController() override;
    Q_DISABLE_COPY_MOVE(BatchController)

    /** The start checks in order; when all pass, the whole batch runs before this returns. */
    void ActionDecodeExecute();
    void RunBatch();
    /** The posted start of the next files: starts nothing unless the batch runs; a failed start fails that file. */
    void startNextRequested();
    void ActionCancelExecute();
    /** Whether the window may close; asks first while a batch runs, and stops it when the answer is OK. */
    bool FormCloseQuery();
    /**
     * Whether a batch is between its start and its end, with or without a converter running right now. No
     * converter runs outside a batch: its jobs end with it.
     */
    bool isRunning() const { return m_running; }
    /**
     * Whether a batch is running or still at its end (the questions, the log offer, the log file): no batch
     * may start before the last one's log is written.
     */
    bool isBusy() const { return m_running || m_ending; }
    /** The record of the running or the last batch. */
    const BatchRun &run() const { return m_run; }
    /** Whether any converter runs right now. */
    bool anyConverterActive() const;
    /** The sources whose converters run right now. */
    QSet<QString> convertingPaths() const;
    /** How many files convert at once in a batch: the setting, kept within 1 and the machine's cores. */
    int jobLimit() const;

    /** Where the row's file is converted to, by the output settings. */
    QString outputPathOf(const TFileItem &item) const;
    /**
     * For a host in a terminal, which handles Ctrl+C itself: the converters lead process groups of their own, so
     * the terminal's signal does not kill them before the batch stops them.
     */
    void setConvertersApart(bool apart) { m_convertersApart = apart; }
    /** The run log goes to this file in place of the program's own log file. */
    void setLogFile(const QString &path) { m_logFile = path; }

    /** The command line that converts the row's file into outputPath, with switches the source needs. */
    QString commandLine(const TFileItem &item, const QString &outputPath, const QString &sourceSwitches = {}) const;
    /** The jobs that run or have just ended, oldest first. */
    const std::vector<std::unique_ptr<ConversionJob>> &jobs() const { return m_jobs; }

private:
    bool startChecksPass();
    /** The folders below the output folder that the file's output goes to, when the source folders are kept. */
    QString keptSubfolder(const TFileItem &item) const;
    void endOfBatch();
    void writeLogFile();
    /** Starts jobs on the next rows until the limit is reached or no row may start now. */
    void startJobs();
    /** The first row not yet started in this batch; -1 when there is none. */
    int nextRow() const;
    /**
     * Claims the output for the file, asking first when a file that joined the batch would overwrite one. Empty
     * when the file may start, why it fails instead, or nothing when it must not start now (the batch stopped or
     * the file left the list while the question was open).
     */
    std::optional<QString> claimOutput(const TFileItem &item, const QString &output);
    /** Starts the file's job, or fails it at once for the refusal when there is one. */
    void startRow(const TFileItem &item, const QString &plannedOutput, const QString &refusal);
    void requestStartNext();
    bool batchComplete() const;
    /** The progress of each file whose converter runs right now, oldest first. */
    QList<const TFileProgress *> convertingFiles() const;
    int activeJobCount() const;
    QStringList convertingNames() const;
    /** The one place a batch starts or ends running; the display is told. */
    void setRunning(bool running);
    /** The status line naming the running files and the batch's count. */
    void showWorkingOn();
    /** Bytes of the batch converted so far: the files that ended plus each running file's share. */
    void updateBatchFigures();
    void showRemainingTime();

    // What the converters' output and the jobs report.
    void fileNamed(const TFileProgress &file) override;
    void progressLine(const TFileProgress &file, qsizetype chunkLines) override;
    void jobEnded(ConversionJob &job) override;

    const ProgramDescription &m_program;
    const TGlobalVars &m_globals;
    /** The batch's record: only this controller and the completion it owns change it. */
    BatchRun m_run;
    const TMP3Settings &m_mp3;
    FileListModel &m_fileList;
    BatchHost &m_host;
    const UserFolders &m_folders;
    std::unique_ptr<ConversionCompletion> m_completion;
    /** Receives the posted start of the next files. */
    std::unique_ptr<QObject> m_receiver;
    std::vector<std::unique_ptr<ConversionJob>> m_jobs;
    /** Ended jobs wait here until their runners have returned from reporting the end. */
    std::vector<std::unique_ptr<ConversionJob>> m_endedJobs;
    /** Sources started in this batch: a file that failed is not started again. */
    QSet<QString> m_started;
    /** The sources listed when the batch started, whose outputs the start checks asked about. */
    QSet<QString> m_sourcesAtStart;
    /** Outputs of this batch, as the file system tells them apart, and the source that writes each. */
    QHash<QString, QString> m_claimedOutputs;
    /** "Yes to All" was the answer to an overwrite question of this batch. */
    bool m_overwriteAll = false;
    /** An overwrite question is open. */
    bool m_asking = false;
    /** Found in the first progress table of the program's run and read by every later file. */
    ProgressTableLayout m_tableLayout;
    BatchFigures::RemainingTimePacing m_remainingPacing;
    bool m_convertersApart = false;
    /** Empty: the program's own log file. */
    QString m_logFile;
    bool m_running = false;
    /** A start of the next files has been posted and has not run yet. */
    bool m_startPending = false;
    /** The batch's end is under way. */
    bool m_ending = false;
    /** The window is closing: the batch's end asks nothing more. */
    bool m_closing = false;
    /** Files added and withdrawn during a batch change its figures. */
    QMetaObject::Connection m_added;
    QMetaObject::Connection m_withdrawn;
};
