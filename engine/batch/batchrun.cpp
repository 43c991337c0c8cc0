/*
 * Plain bookkeeping without checks: callers pair the steps themselves, since ending a file's bytes
 * and counting it done or failed are separate calls, and begin() clears the previous batch's
 * counts and log.
 */
#include "batchrun.h"

#include "batchfigures.h"

void BatchRun::begin(qint32 files, qint64 bytes, const QDateTime &start)
{
    m_anyError = false;
    m_stopWhenDone = false;
    m_runLog.clear();
    m_totalFiles = files;
    m_doneCount = 0;
    m_failCount = 0;
    m_totalBytes = bytes;
    m_doneBytes = 0;
    m_progressBytes = 0;
    m_batchStart = start;
    m_batchState = BatchStates::Running;
}

void BatchRun::fileJoined(qint64 size)
{
    m_totalFiles += 1;
    m_totalBytes += size;
}

void BatchRun::fileWithdrawn(qint64 size)
{
    // The size must be the one the file was counted with, or the byte total drifts.
    m_totalFiles -= 1;
    m_totalBytes -= size;
}

void BatchRun::fileDone()
{
    m_doneCount += 1;
}

void BatchRun::fileFailed()
{
    m_anyError = true;
    m_failCount += 1;
}

void BatchRun::fileEnded(qint64 size)
{
    m_doneBytes += size;
}

void BatchRun::setProgress(qint64 bytes)
{
    m_progressBytes = bytes;
    // Only this step recomputes the percentage: at 50 of 200 bytes it is 25, and a joining 50-byte
    // file brings it to 20 only at the next call.
    m_batchPercent = BatchFigures::batchPercent(m_progressBytes, m_totalBytes);
}

void BatchRun::appendLog(const QString &line)
{
    m_runLog.append(line);
}

void BatchRun::appendLog(const QStringList &lines)
{
    m_runLog.append(lines);
}

void BatchRun::stopAnswered(StopAnswer answer)
{
    if (m_batchState != BatchStates::Finished) {
        switch (answer) {
        case StopAnswer::StopNow:
            m_batchState = BatchStates::StoppedNow;
            break;
        case StopAnswer::WhenDone:
            m_batchState = BatchStates::StopWhenDone;
            break;
        case StopAnswer::GoOn:
            m_batchState = BatchStates::Running;
            break;
        }
    }
    // Set outside the check, so a late answer changes this flag even when the state stays
    // Finished.
    m_stopWhenDone = answer == StopAnswer::WhenDone;
}

void BatchRun::stopNow()
{
    m_batchState = BatchStates::StoppedNow;
}

void BatchRun::finish()
{
    m_batchState = BatchStates::Finished;
}
