#pragma once

#include "conversionkind.h"
#include "cuesheet.h"
#include "entryid.h"
#include "fileprogress.h"
#include "fileverdict.h"
#include "parserevents.h"
#include "pendingoutput.h"
#include "redirector.h"
#include "sourcelookahead.h"

#include <QElapsedTimer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ConversionJob;
class LoudnessMeter;
class OutputParser;
class PendingLoudness;
class TrackFeed;
class QObject;
struct FileSummary;
struct ProgressTableLayout;

/** Told when a job is over, on the thread that started the job, from its event loop. */
class JobOwner
{
public:
    virtual ~JobOwner() = default;

    /**
     * The job is over: its converter ended, was stopped, or never started. The call comes as an event of its own,
     * never from inside the job's steps, so the job may be destroyed in it.
     */
    virtual void jobEnded(ConversionJob &job) = 0;
};

/**
 * One file's conversion: the converter's run, the reading of its output, the file's progress and the lines it
 * leaves for the run log, and the verdict on how the run ended.
 */
class ConversionJob final
{
public:
    /**
     * entry: the queue's entry the job converts, which its end is applied to.
     * file: a fresh progress with the row's paths and size; the converter's reports fill in the rest.
     * layout: the progress table's columns, shared by every file of the program's run.
     * events: hears from the output's parser what moves the batch.
     * track: the row is a cue sheet's track, which LAME gets from its image through a pipe, as it gets a source
     * its reader does not read whole.
     */
    ConversionJob(const ConversionKind &kind, EntryId entry, const TFileProgress &file, ProgressTableLayout &layout,
                  ParserEvents &events, JobOwner &owner, TRedirector::ErrorHook onError,
                  std::optional<SheetTrack> track = std::nullopt);
    ~ConversionJob();
    Q_DISABLE_COPY_MOVE(ConversionJob)

    /**
     * Looks at the source before the converter sees it, away from the thread that started the job: a float
     * source's peak and a length its header leaves open take a decode of the whole file. inspected() comes as an
     * event on this job's thread with why the source cannot be converted, or nothing when it may go to the
     * converter; not at all once the job is stopped or gone. What it learns is kept to check the output against.
     * early: what a look ahead already found, which is then told as the look's event without a second look.
     */
    void inspectSource(std::function<void(std::optional<Failure>)> inspected,
                       std::optional<SourceLook> early = std::nullopt);
    /** Whether the look at the source is under way. */
    bool isInspecting() const { return bool(m_inspection); }
    /**
     * The switches this source needs beyond the program's own, each beginning with a blank: a float source's
     * level, the room its tags (and a ReplayGain's) will take. Known once the source has been inspected.
     */
    QString sourceSwitches() const;
    /**
     * Makes the hidden file the converter writes to, beside the output's place; why it cannot, or nothing. The
     * command line names workingOutputPath().
     */
    std::optional<Failure> prepareOutput();
    QString workingOutputPath() const { return m_output.workingPath(); }
    /**
     * The source's loudness is measured beside the converter, from its start on, for the output's ReplayGain;
     * asked before start(). scale: the factor LAME scales its input by, which the gain is for.
     */
    void measureLoudness(double scale);
    /** The factor LAME scales this source by, as measureLoudness() was told. */
    double loudnessScale() const { return m_loudnessScale; }
    /**
     * The source's loudness, once measured: waits for the measurement when it is not done yet. Nothing when it was
     * not measured or could not be.
     */
    std::shared_ptr<const LoudnessMeter> loudness() const;
    /** What the command line names as LAME's input: the source, or the pipe a track comes through. */
    QString inputPath() const;
    /** The cue sheet's track the job converts, when it converts one. */
    const std::optional<SheetTrack> &sheetTrack() const { return m_track; }
    /**
     * Starts the converter at low priority; raises when it cannot be started, and the job is then not active.
     * ownProcessGroup: the converter is kept out of the terminal's Ctrl+C, which its starter handles.
     */
    void start(const QString &commandLine, bool ownProcessGroup = false);
    /** Ends the job as failed without a converter run. */
    void failWithoutRun(const Failure &reason);
    /** Kills the converter at once, or gives up the look at the source; the end is reported as usual. */
    void stop();
    /** Whether the converter was started. */
    bool ran() const { return m_ran; }
    /** Whether a stop came while the source was looked at, so that no converter started. */
    bool stoppedBeforeRun() const { return m_stoppedBeforeRun; }
    /** Whether the source is being looked at or the converter runs: the job takes one of the batch's places. */
    bool isBusy() const { return isInspecting() || isActive(); }
    /** Waits at most timeoutMs until a converter that was stopped has ended; returns whether it has. */
    bool waitForExit(int timeoutMs) const { return m_runner.waitForExit(timeoutMs); }
    bool isActive() const { return m_runner.Active(); }
    /** The converter's process while it runs. */
    pid_t processId() const { return m_runner.processId(); }

    const TFileProgress &file() const { return m_file; }
    EntryId entry() const { return m_entry; }
    /** The source's playing time, once the source's header has been read. */
    std::optional<double> audioSeconds() const;
    /** How long the converter has run, or ran; 0 when it never started. */
    double runSeconds() const;
    /** The converter's summary of the file, when it printed one. */
    std::optional<FileSummary> fileSummary() const;
    /** The converter's lines for the run log, in the order they came. */
    const QStringList &logLines() const;
    /** What the log tells of the source beside the converter's lines: how it was fed to the converter. */
    const QStringList &sourceNotes() const { return m_source.notes; }
    /**
     * Whether the run can be trusted: its progress table began, nothing marked the file failed, the converter
     * returned 0 by itself, and the output it wrote holds all of the source (or all a cut-short source holds).
     */
    FileVerdict verdict() const;
    /** The source's tags and cover into the output before it takes its place; a note for the log, or nothing. */
    QString copyTags() const;
    /** Whether what the converter wrote still holds all of the source, checked again once its tags are in. */
    FileVerdict outputVerdict() const;
    /** A verified output takes its place, over an older one; why it could not, or nothing. */
    std::optional<Failure> putOutputInPlace();
    /**
     * What the converter wrote goes, once the converter has really ended: a converter killed a moment ago may
     * still be opening its output. Whatever stood at the output's place before stays as it was.
     */
    void discardOutput();

private:
    struct Inspection;

    /** The verdict on the converter's run by what it said and wrote. */
    FileVerdict runVerdict() const;
    /** The owner hears of the end once the step that ended the job has returned. */
    void reportEnd();
    /** The look at the source is over: no answer of it reaches this job any more. */
    void endInspection();
    /** Tells what the look found, from any thread, unless the job has stopped waiting for it. */
    void inspectionFound(Inspection &inspection, SourceLook look,
                         std::function<void(std::optional<Failure>)> inspected);

    const ConversionKind &m_kind;
    const EntryId m_entry;
    TFileProgress m_file;
    JobOwner &m_owner;
    TRedirector m_runner;
    std::unique_ptr<OutputParser> m_parser;
    bool m_ran = false;
    QElapsedTimer m_runTime;
    qint64 m_runMs = -1;
    std::optional<Failure> m_notRunReason;
    /** What the source said of itself before the run; the output is checked against it. */
    SourceFacts m_source;
    PendingOutput m_output;
    /** Carries the end's report; it goes with the job, and a report not yet delivered with it. */
    std::unique_ptr<QObject> m_reporter;
    /** Shared with the thread that looks at the source while it does. */
    std::shared_ptr<Inspection> m_inspection;
    std::optional<SheetTrack> m_track;
    std::unique_ptr<TrackFeed> m_feed;
    /** The loudness to measure; measured once the converter started. */
    std::shared_ptr<PendingLoudness> m_loudness;
    bool m_measuring = false;
    double m_loudnessScale = 1;
    bool m_stoppedBeforeRun = false;
};
