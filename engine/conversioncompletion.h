#pragma once

#include <QString>

#include <functional>

class BatchHost;
class FileListModel;
class TRedirector;
struct ProgramDescription;
struct TBatchRun;
struct TFileProgress;
struct TSettings;

/**
 * Judges a file when its converter has ended and moves the batch on: the row goes (or moves to the end when
 * the file failed), and either the next file is asked for or the batch ends with its summary.
 *
 * A file is done only when its progress table began, its converter returned 0 by itself, nothing marked it
 * failed and its output exists with some bytes in it; every other ending fails it, so a source is never
 * deleted for a run that was cut short.
 */
class ConversionCompletion
{
public:
    /** startNext asks for the next file once the current handlers have returned. */
    ConversionCompletion(const ProgramDescription &program, const TSettings &settings, TBatchRun &run,
                         TFileProgress &file, FileListModel &fileList, BatchHost &host, const QString &programFolder,
                         std::function<void()> startNext);
    virtual ~ConversionCompletion() = default;
    Q_DISABLE_COPY_MOVE(ConversionCompletion)

    /**
     * The runner's end callback. An error in one of its steps goes to the error report; the verdict, the
     * counts, the log and the next file or the batch's end still follow.
     */
    void ConversionEnded(TRedirector *sender);
    /** The batch's end: sound, output folder, state, summary lines and tooltip. */
    void finishBatch();

protected:
    /** Runs first of all, also for a stopped batch. */
    virtual void beforeJudging() {}
    /** A file converted well, its row already gone. */
    virtual void fileDone() {}

    const ProgramDescription &m_program;
    const TSettings &m_settings;
    TBatchRun &m_run;
    TFileProgress &m_file;
    FileListModel &m_fileList;
    BatchHost &m_host;

    /** Runs one step of the completion; what it raises is reported and the completion goes on. */
    void attempt(const std::function<void()> &step);

private:
    /** Whether the converter's run can be trusted: it ran to its end by itself and left an output. */
    bool ranCleanly(const TRedirector *sender) const;
    void judgeDone();
    void judgeFailed();
    void continueBatch();

    QString m_programFolder;
    std::function<void()> m_startNext;
};

/** The encoder's completion: a converted file leaves its summary line in the run log. */
class EncoderCompletion final : public ConversionCompletion
{
public:
    using ConversionCompletion::ConversionCompletion;

    /**
     * "Encoded %s samples in %s (CPU: %s) (%s x)" from fixed columns of the last progress line, or nothing
     * when its frame count is no number above 0.
     */
    static QString fileSummaryLine(const QString &lastProgressLine);
    /**
     * The same line from the "|"-separated fields of a LAME 3.100 progress line, whose columns have moved: the
     * total frame count, the real time, the CPU time and the play/CPU ratio without its "x".
     */
    static QString fileSummaryFromFields(const QString &lastProgressLine);

protected:
    void fileDone() override;
};

/** The decoder's completion: the window's actions are brought up to date before anything else. */
class DecoderCompletion final : public ConversionCompletion
{
public:
    using ConversionCompletion::ConversionCompletion;

protected:
    void beforeJudging() override;
};
