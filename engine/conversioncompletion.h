#pragma once

#include <QString>

class BatchHost;
class FileListModel;
class TRedirector;
struct ProgramDescription;
struct TGlobalVars;

/**
 * Judges a file when its converter has ended and moves the batch on: the row goes (or moves to the end when
 * the file failed), and either the next file is asked for or the batch ends with its summary.
 */
class ConversionCompletion
{
public:
    ConversionCompletion(const ProgramDescription &program, TGlobalVars &globals, FileListModel &fileList,
                         BatchHost &host, const QString &programFolder);
    virtual ~ConversionCompletion() = default;
    Q_DISABLE_COPY_MOVE(ConversionCompletion)

    /** The runner's end callback. */
    void ConversionEnded(TRedirector *sender);

protected:
    /** Runs first of all, also for a stopped batch. */
    virtual void beforeJudging() {}
    /** A file converted well, its row already gone. */
    virtual void fileDone() {}

    const ProgramDescription &m_program;
    TGlobalVars &m_globals;
    FileListModel &m_fileList;
    BatchHost &m_host;

private:
    void judgeDone();
    void judgeFailed();
    void finishBatch();
    void continueBatch();

    QString m_programFolder;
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
