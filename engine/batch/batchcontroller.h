#pragma once

#include "batchfigures.h"
#include "batchhost.h"
#include "batchrun.h"
#include "conversioncompletion.h"
#include "conversionjob.h"
#include "encoderoutputparser.h"
#include "entryid.h"
#include "outputnaming.h"
#include "outputpaths.h"
#include "parserevents.h"

#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ConversionKind;
class FileQueue;
class QObject;
struct ProgramDescription;
struct TFileItem;
struct TGlobalVars;
struct TMP3Settings;
class UserFolders;

/**
 * Turns the file list into converter runs: the start checks, the reset of the run state, a job for each of the
 * first rows up to the number of files converted at once, and what follows the batch. It sums the running files'
 * progress into the batch's figures and judges when the batch is over. A batch starts and returns; from then on
 * it moves by events (a job's end, the posted start of the next files, an answer) and tells its host what
 * happened, until finished(). The host's commands (start, stop, the window closing) come in here.
 */
class BatchController final : private JobOwner, private ParserEvents
{
public:
    /** What becomes of an output that exists when the batch starts. */
    enum class OverwriteRule {
        /** The user is asked; any answer but Yes or Yes to All starts nothing. */
        Ask,
        /** The user is asked; No leaves that file out, Cancel starts nothing. */
        AskEach,
        /** Replaced without a question. */
        Replace,
        /** Left as it is, and its source out of the batch. */
        Keep,
    };

    /** naming: how outputs are named, which the window's options preview asks too. */
    BatchController(const ProgramDescription &program, const TGlobalVars &globals, const TMP3Settings &mp3,
                    FileQueue &fileList, OutputNaming &naming, BatchHost &host, const UserFolders &folders);
    ~BatchController() override;
    Q_DISABLE_COPY_MOVE(BatchController)

    /** The start checks in order; when all pass, the batch starts. Returns at once; the host hears the rest. */
    void start();
    /** The posted start of the next files: starts nothing unless the batch runs and may start more. */
    void startNextRequested() { step(); }
    /** Asks how to stop the running batch, and stops it as answered. */
    void stop();
    /** The program is ending: the batch stops at once and asks nothing more; finished() follows. */
    void stopForExit();
    void setOverwriteRule(OverwriteRule rule) { m_overwriteRule = rule; }
    /** The rule the settings' choice for existing outputs gives: ask, keep or replace. */
    static OverwriteRule ruleFor(qint32 existing, OverwriteRule asking);
    /**
     * Rows whose outputs are kept by the overwrite rule stay in the list for a later batch, left out of this one;
     * otherwise they go.
     */
    void setKeptRowsStay(bool stay) { m_keptRowsStay = stay; }
    /**
     * Whether a batch is between its start and its end, with or without a converter running right now. No
     * converter runs outside a batch: its jobs end with it.
     */
    bool isRunning() const { return m_phase == Phase::Running; }
    /**
     * Whether a batch is checking, running or still at its end (the offer of the log, the log file): no batch
     * may start before the last one is finished.
     */
    bool isBusy() const { return m_phase != Phase::Idle; }
    /** The record of the running or the last batch. */
    const BatchRun &run() const { return m_run; }
    /** Whether any converter runs right now. */
    bool anyConverterActive() const;
    /** The entries whose jobs are under way right now, their source looked at or converting: not to remove. */
    QSet<EntryId> convertingEntries() const;
    /** How many files convert at once in a batch: the setting, kept within 1 and the machine's cores. */
    int jobLimit() const;

    /**
     * For a host in a terminal, which handles Ctrl+C itself: the converters lead process groups of their own, so
     * the terminal's signal does not kill them before the batch stops them.
     */
    void setConvertersApart(bool apart) { m_convertersApart = apart; }
    /** Runs once a batch is over, its log written, before its host hears that it is finished. */
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }
    /** The run log goes to this file in place of the program's own log file. */
    void setLogFile(const QString &path) { m_logFile = path; }
    /** No log file is written at all unless one was named: a terminal's batch leaves the window's own alone. */
    void setOwnLogFileWritten(bool written) { m_ownLogFileWritten = written; }
    /**
     * A batch stopped at once closes its run log with how many files converted, as a finished one does; the
     * window's log keeps its own form without that line.
     */
    void setStopsLogged(bool logged) { m_stopsLogged = logged; }
    /**
     * How the host's user has outputs that exist replaced, in the host's words ("with Replace"), for the run log's
     * advice to convert an album again.
     */
    void setReplacingNamed(const QString &replacing);

    /** The command line that converts input into outputPath, with switches the source needs. */
    QString commandLine(const QString &input, const QString &outputPath, const QString &sourceSwitches = {}) const;
    /** The jobs that run or have ended without their end being handled yet, oldest first. */
    const std::vector<std::unique_ptr<ConversionJob>> &jobs() const { return m_jobs; }

private:
    enum class Phase { Idle, Checking, Running, Ending };
    /** The answer the batch waits for; it moves on when it comes. */
    enum class Awaiting { Nothing, OverwriteAtStart, OverwriteJoined, Stop, LogOffer };

    // The start checks.
    void refuse(StartRefusal refusal, const QString &detail = {}, const QString &reason = {});
    /** Goes on with the existing outputs from the row whose turn it is. */
    void continueOverwriteChecks();
    void overwriteAnsweredAtStart(OverwriteAnswer answer);
    void checksPassed();

    /** kept: every file whose output stays, its row listed (and left out) or gone. */
    void RunBatch(const QList<TFileItem> &kept);
    /** Runs step() once the events queued now have been handled; several requests run it once. */
    void scheduleStep();
    /** Moves the batch on as its state says: more files, its end, or nothing while an answer is awaited. */
    void step();
    void endBatch();
    void logOffered();
    void writeLogFile();
    BatchSummary summary() const;
    /** Starts jobs on the next rows until the limit is reached or no row may start now. */
    void startJobs();
    /** The first row not yet started in this batch; -1 when there is none. */
    int nextRow() const;
    /** The first `count` rows not yet started in this batch, in the order they start. */
    QList<int> rowsToStart(int count) const;
    /**
     * Claims the file's planned output for this batch; a second file with the same output fails. A file that
     * joined the batch while it ran, whose existing output nobody was asked about, has its user asked first.
     * Returns whether the file goes on to its start now.
     */
    bool claimOutput(EntryId id, const TFileItem &item);
    void overwriteAnsweredForJoined(EntryId id, const TFileItem &item, OverwriteAnswer answer);
    /** A file that joined the batch stays out of it, its existing output kept as the user wants. */
    void leaveOut(EntryId id, const TFileItem &item);
    /** Starts the file's job, or fails it at once for the refusal when there is one. */
    void startEntry(EntryId id, const TFileItem &item, const std::optional<Failure> &refusal = std::nullopt);
    /** The job's source passed its inspection: its converter starts. */
    void startConverter(ConversionJob &job, const TFileItem &item, const OutputPaths::OutputName &name);
    /** Tells the host of each folder made that this batch has not told yet, and logs it once the batch runs. */
    void tellMade(const QList<MadeFolder> &made);
    /**
     * Whether the batch starts no more files: a stop was asked for once the files converting are done, every
     * file has ended, or none is left to start.
     */
    bool nothingLeftToStart() const;
    void stopJobs();
    /** The progress of each file whose converter runs right now, oldest first. */
    QList<const TFileProgress *> convertingFiles() const;
    /** The jobs that take one of the batch's slots: their source being looked at, or converting. */
    int activeJobCount() const;
    QStringList convertingNames() const;
    /** Tells the host which files convert. */
    void tellWorkingOn();
    /** Begins the looks at the sources of the entries that start next. */
    void lookAhead();
    /** Bytes of the batch converted so far: the files that ended plus each running file's share. */
    void updateBatchFigures();
    BatchProgress progressNow() const;
    double remainingDays() const;

    // What the converters' output and the jobs report.
    void fileNamed(const TFileProgress &file) override;
    void progressLine(const TFileProgress &file, qsizetype chunkLines) override;
    void chunkRead(const TFileProgress &file) override;
    void jobEnded(ConversionJob &job) override;
    /** What the completion judged of an ended file: its entry goes or moves as judged, then its host hears. */
    void applyJudgement(const ConversionCompletion::Judgement &judgement);

    const ProgramDescription &m_program;
    const ConversionKind &m_kind;
    const TGlobalVars &m_globals;
    /** The batch's record: only this controller and the completion it owns change it. */
    BatchRun m_run;
    const TMP3Settings &m_mp3;
    FileQueue &m_queue;
    OutputNaming &m_naming;
    BatchHost &m_host;
    const UserFolders &m_folders;
    std::unique_ptr<ConversionCompletion> m_completion;
    /** Receives the posted step. */
    std::unique_ptr<QObject> m_receiver;
    std::vector<std::unique_ptr<ConversionJob>> m_jobs;
    /** The looks at the sources next in line, while the files before them convert. */
    SourceLookahead m_lookahead;
    Phase m_phase = Phase::Idle;
    Awaiting m_awaiting = Awaiting::Nothing;
    OverwriteRule m_overwriteRule = OverwriteRule::Ask;
    /** What the batch knows of one entry of the list: the record is made the first time the batch looks at it. */
    struct BatchEntry
    {
        enum class State {
            /** Not started yet in this batch. */
            Waiting,
            /** Its output exists and stays: this batch neither converts nor counts it. */
            LeftOut,
            /** Its job was started: a file that failed is not started again. */
            Started,
        };
        State state = State::Waiting;
        /** The output's folders and name, by the name pattern or the source's name. */
        OutputPaths::OutputName name;
        /** Where the file is converted to: worked out once, when the record is made. */
        QString plannedOutput;
        /** Listed when the batch started, its existing output looked at by the start checks. */
        bool checkedAtStart = false;
    };
    /** The entry's record, made now when the batch has none for it yet. */
    BatchEntry &entryOf(EntryId id, const TFileItem &item);

    /** How far the start checks are: the row whose existing output is checked next, and the outputs asked about. */
    int m_checkRow = 0;
    QSet<QString> m_askedOutputs;
    /** One record per entry this batch has looked at; those gone from the list are never looked up again. */
    QHash<EntryId, BatchEntry> m_entries;
    /** Outputs of this batch, as the file system tells them apart, and the entry that writes each. */
    QHash<QString, EntryId> m_claimedOutputs;
    /** The folders this batch made, each told once; those its start checks made head its log. */
    QList<MadeFolder> m_madeFolders;
    /** "Yes to All" was the answer to an overwrite question of this batch. */
    bool m_overwriteAll = false;
    /** The step has been posted and has not run yet. */
    bool m_stepPosted = false;
    /** The batch was stopped because its program ends. */
    bool m_forExit = false;
    /**
     * A file could not be started for a cause every file would meet: it was told once, and the batch starts no
     * more files.
     */
    bool m_startFault = false;
    bool m_keptRowsStay = false;
    /** Found in the first progress table of the program's run and read by every later file. */
    ProgressTableLayout m_tableLayout;
    BatchFigures::RemainingTimePacing m_remainingPacing;
    /** What the progress lines of the chunk being read moved, shown once the chunk is read. */
    bool m_chunkMoved = false;
    std::optional<double> m_chunkRemainingDays;
    bool m_convertersApart = false;
    bool m_stopsLogged = false;
    bool m_ownLogFileWritten = true;
    /** Empty: the program's own log file. */
    QString m_logFile;
    std::function<void()> m_onFinished;
    /** The summary of the batch at its end, told again when it is finished. */
    BatchSummary m_summary;
    /** The factor LAME scales its input by with this batch's switches, when ReplayGain is written. */
    double m_encoderScale = 1;
    /** Files added and withdrawn during a batch change its figures. */
    QMetaObject::Connection m_added;
    QMetaObject::Connection m_withdrawn;
};
