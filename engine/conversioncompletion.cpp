#include "conversioncompletion.h"

#include "batchfigures.h"
#include "batchhost.h"
#include "batchtexts.h"
#include "filelistmodel.h"
#include "outputpaths.h"
#include "programdescription.h"
#include "text.h"
#include "tglobalvars.h"

#include <QFile>
#include <QFileInfo>

ConversionCompletion::ConversionCompletion(const ProgramDescription &program, TGlobalVars &globals,
                                           FileListModel &fileList, BatchHost &host, const QString &programFolder)
    : m_program(program)
    , m_globals(globals)
    , m_fileList(fileList)
    , m_host(host)
    , m_programFolder(programFolder)
{}

void ConversionCompletion::ConversionEnded(TRedirector *)
{
    beforeJudging();
    if (m_globals.BatchState == BatchStates::StoppedNow)
        return;
    // A run that ended before the progress table began (input refused, input gone, converter crashed) has
    // converted nothing: it fails, or its row would be started again without end.
    if (!m_globals.ProgressSeen)
        m_globals.FileFailed = true;

    if (m_globals.FileFailed)
        judgeFailed();
    else
        judgeDone();

    const bool complete = m_globals.StopWhenDone || m_globals.DoneCount + m_globals.FailCount == m_globals.TotalFiles ||
                          m_fileList.rowCount() == 0;
    if (complete)
        finishBatch();
    else
        continueBatch();
}

void ConversionCompletion::judgeDone()
{
    if (m_globals.Delete)
        QFile::remove(m_globals.CurrentSourcePath);
    if (m_fileList.RemoveFileRow(m_globals.CurrentSourcePath))
        m_host.saveFileList();
    fileDone();
    m_globals.DoneCount += 1;
    if (m_globals.DoneCount == m_globals.TotalFiles) {
        m_host.setBatchText(QStringLiteral("100%"));
        m_host.setGauge(0);
        m_host.setRemainingText(m_program.finishedLabel);
    }
}

void ConversionCompletion::judgeFailed()
{
    m_globals.AnyError = true;
    m_globals.FailCount += 1;
    if (m_fileList.MoveFileRowToEnd(m_globals.CurrentSourcePath))
        m_host.saveFileList();
    // A failed run may leave an empty output behind; anything the converter did write is kept.
    const QString output =
        OutputPaths::checkedOutputPath(m_globals.OutDir, m_globals.CurrentSourcePath, m_program.outputExtension);
    const QFileInfo outputInfo(output);
    if (outputInfo.isFile() && outputInfo.size() == 0)
        QFile::remove(output);
    m_globals.RunLog.append(m_program.errorLine.arg(m_globals.CurrentSourcePath));
}

void ConversionCompletion::finishBatch()
{
    if (m_globals.PlaySound)
        m_host.playSound(m_programFolder + BatchTexts::CompletionSound);
    if (m_globals.AutoOpen)
        m_host.openFolder(m_globals.OutDir);
    m_globals.BatchState = BatchStates::Finished;
    m_globals.RunLog.append(QString());
    const QString elapsed = BatchFigures::formatDuration(BatchFigures::elapsedDays(m_globals.BatchStart));
    if (m_globals.DoneCount == 1)
        m_globals.RunLog.append(m_program.doneOneFile.arg(elapsed));
    else
        m_globals.RunLog.append(m_program.doneFiles.arg(QString::number(m_globals.DoneCount), elapsed));
    if (m_globals.FailCount == 1)
        m_globals.RunLog.append(m_program.failedOneFile);
    else if (m_globals.FailCount > 1)
        m_globals.RunLog.append(m_program.failedFiles.arg(m_globals.FailCount));
    m_host.setTrayTip(m_program.finishedTip);
}

void ConversionCompletion::continueBatch()
{
    m_globals.ProgressBytes = m_globals.DoneBytes + m_globals.CurrentFileSize;
    m_globals.DoneBytes = m_globals.ProgressBytes;
    BatchFigures::showBatchPercent(m_globals, m_host);
    if (m_globals.ProgressBytes > 0) {
        m_host.setRemainingText(BatchFigures::remainingText(m_globals.TotalBytes, m_globals.ProgressBytes,
                                                            BatchFigures::elapsedDays(m_globals.BatchStart)));
    }
    if (m_fileList.rowCount() > 0) {
        m_globals.RunLog.append(QString());
        m_host.postStartNext(m_program.startNextMessage);
    }
}

QString EncoderCompletion::fileSummaryLine(const QString &lastProgressLine)
{
    const auto piece = [&](int first, int last) {
        return Text::trimmed(lastProgressLine.mid(first - 1, last - first + 1));
    };
    const QString frames = piece(9, 13);
    bool ok = false;
    const qint64 count = frames.toLongLong(&ok, 10);
    if (!ok || count <= 0)
        return {};
    return QStringLiteral("Encoded %1 samples in %2 (CPU: %3) (%4 x)")
        .arg(frames, piece(39, 46), piece(21, 28), piece(57, 66));
}

void EncoderCompletion::fileDone()
{
    const QString line = fileSummaryLine(m_globals.LastProgressLine);
    if (!line.isEmpty())
        m_globals.RunLog.append(line);
}

void DecoderCompletion::beforeJudging()
{
    m_host.refreshActions();
}
