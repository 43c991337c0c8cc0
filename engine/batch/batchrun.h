#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

/** Where a batch stands; the numbers are those of the batch's record. */
enum class BatchStates : qint32 { NotStarted = 0, Running = -1, StoppedNow = 6, StopWhenDone = 7, Finished = 99 };

/** What the user answered when asked how to stop a batch. */
enum class StopAnswer { StopNow, WhenDone, GoOn };

/**
 * The record of a batch as a whole: its counts and byte totals, its state and its run log. The batch controller
 * owns it and changes it only through the named steps below, which keep the counts consistent with each other;
 * everyone else reads it by the fields' names.
 */
class BatchRun final
{
public:
    /** Files of the batch: the row count at its start, kept current as rows come and go. */
    qint32 TotalFiles() const { return m_totalFiles; }
    qint32 DoneCount() const { return m_doneCount; }
    qint32 FailCount() const { return m_failCount; }
    bool AnyError() const { return m_anyError; }
    qint32 BatchPercent() const { return m_batchPercent; }
    bool StopWhenDone() const { return m_stopWhenDone; }
    /** Bytes of the batch's files, kept current like TotalFiles. */
    qint64 TotalBytes() const { return m_totalBytes; }
    /** Bytes counted as converted, the running files' shares included. */
    qint64 ProgressBytes() const { return m_progressBytes; }
    /** Bytes of the files whose converters have ended, whatever their verdicts. */
    qint64 DoneBytes() const { return m_doneBytes; }
    QDateTime BatchStart() const { return m_batchStart; }
    BatchStates BatchState() const { return m_batchState; }
    /** The run log of the current or last batch. */
    const QStringList &RunLog() const { return m_runLog; }

    /** A batch starts: no counts, no error, no stop asked, an empty log, the state running. */
    void begin(qint32 files, qint64 bytes, const QDateTime &start);
    /** A file joined the list, during a batch or before one. */
    void fileJoined(qint64 size);
    /** A file left the list without being converted. */
    void fileWithdrawn(qint64 size);
    void fileDone();
    void fileFailed();
    /** A file's converter has ended while the batch goes on: its bytes count as converted. */
    void fileEnded(qint64 size);
    /** Bytes converted so far; the batch's percentage follows them. */
    void setProgress(qint64 bytes);
    void appendLog(const QString &line);
    void appendLog(const QStringList &lines);
    /**
     * The user's answer to the stop question. A batch that finished while the question was open stays finished;
     * only "When done" leaves a stop asked for.
     */
    void stopAnswered(StopAnswer answer);
    /** The batch stops at once, as when its window closes. */
    void stopNow();
    void finish();

private:
    qint32 m_totalFiles = 0;
    qint32 m_doneCount = 0;
    qint32 m_failCount = 0;
    bool m_anyError = false;
    qint32 m_batchPercent = 0;
    bool m_stopWhenDone = false;
    qint64 m_totalBytes = 0;
    qint64 m_progressBytes = 0;
    qint64 m_doneBytes = 0;
    QDateTime m_batchStart;
    BatchStates m_batchState = BatchStates::NotStarted;
    QStringList m_runLog;
};
