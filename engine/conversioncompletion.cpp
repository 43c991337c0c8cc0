#include "conversioncompletion.h"

#include "batchfigures.h"
#include "batchhost.h"
#include "batchtexts.h"
#include "filelistmodel.h"
#include "programdescription.h"
#include "redirector.h"
#include "text.h"
#include "tglobalvars.h"

#include <QFile>
#include <QFileInfo>

ConversionCompletion::ConversionCompletion(const ProgramDescription &program, const TSettings &settings, TBatchRun &run,
                                           TFileProgress &file, FileListModel &fileList, BatchHost &host,
                                           const QString &programFolder, std::function<void()> startNext)
    : m_program(program)
    , m_settings(settings)
    , m_run(run)
    , m_file(file)
    , m_fileList(fileList)
    , m_host(host)
    , m_programFolder(programFolder)
    , m_startNext(std::move(startNext))
{}

void ConversionCompletion::attempt(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        m_host.reportError(std::current_exception());
    }
}

bool ConversionCompletion::ranCleanly(const TRedirector *sender) const
{
    // A run that ended before the progress table began (input refused, input gone) has converted nothing;
    // one that crashed, was killed or returned an error after it began has cut its output short.
    if (!m_file.ProgressSeen || !sender || sender->ExitSignal() != 0 || sender->ExitStatus() != 0)
        return false;
    const QFileInfo output(m_file.CurrentOutputPath);
    return output.isFile() && output.size() > 0;
}

void ConversionCompletion::ConversionEnded(TRedirector *sender)
{
    attempt([this] { beforeJudging(); });
    if (m_run.BatchState == BatchStates::StoppedNow)
        return;
    if (!ranCleanly(sender))
        m_file.FileFailed = true;

    if (m_file.FileFailed)
        judgeFailed();
    else
        judgeDone();

    const bool complete =
        m_run.StopWhenDone || m_run.DoneCount + m_run.FailCount == m_run.TotalFiles || m_fileList.rowCount() == 0;
    if (complete)
        finishBatch();
    else
        continueBatch();
}

void ConversionCompletion::judgeDone()
{
    if (m_settings.Delete)
        QFile::remove(m_file.CurrentSourcePath);
    attempt([this] {
        if (m_fileList.RemoveFileRow(m_file.CurrentSourcePath))
            m_host.saveFileList();
    });
    attempt([this] { fileDone(); });
    m_run.DoneCount += 1;
    if (m_run.DoneCount == m_run.TotalFiles) {
        m_host.setBatchText(QStringLiteral("100%"));
        m_host.setGauge(0);
        m_host.setRemainingText(m_program.finishedLabel);
    }
}

void ConversionCompletion::judgeFailed()
{
    m_run.AnyError = true;
    m_run.FailCount += 1;
    attempt([this] {
        if (m_fileList.MoveFileRowToEnd(m_file.CurrentSourcePath))
            m_host.saveFileList();
    });
    // A failed run may leave an empty output behind; anything the converter did write is kept.
    const QFileInfo output(m_file.CurrentOutputPath);
    if (output.isFile() && output.size() == 0)
        QFile::remove(m_file.CurrentOutputPath);
    m_run.RunLog.append(m_program.errorLine.arg(m_file.CurrentSourcePath));
}

void ConversionCompletion::finishBatch()
{
    if (m_settings.PlaySound)
        attempt([this] { m_host.playSound(m_programFolder + BatchTexts::CompletionSound); });
    if (m_settings.AutoOpen)
        attempt([this] { m_host.openFolder(m_settings.OutDir); });
    m_run.BatchState = BatchStates::Finished;
    m_run.RunLog.append(QString());
    const QString elapsed = BatchFigures::formatDuration(BatchFigures::elapsedDays(m_run.BatchStart));
    if (m_run.DoneCount == 1)
        m_run.RunLog.append(m_program.doneOneFile.arg(elapsed));
    else
        m_run.RunLog.append(m_program.doneFiles.arg(QString::number(m_run.DoneCount), elapsed));
    if (m_run.FailCount == 1)
        m_run.RunLog.append(m_program.failedOneFile);
    else if (m_run.FailCount > 1)
        m_run.RunLog.append(m_program.failedFiles.arg(m_run.FailCount));
    m_host.setTrayTip(m_program.finishedTip);
}

void ConversionCompletion::continueBatch()
{
    m_run.ProgressBytes = m_run.DoneBytes + m_file.CurrentFileSize;
    m_run.DoneBytes = m_run.ProgressBytes;
    BatchFigures::showBatchPercent(m_run, m_host);
    if (m_run.ProgressBytes > 0) {
        m_host.setRemainingText(BatchFigures::remainingText(m_run.TotalBytes, m_run.ProgressBytes,
                                                            BatchFigures::elapsedDays(m_run.BatchStart)));
    }
    if (m_fileList.rowCount() > 0) {
        m_run.RunLog.append(QString());
        m_startNext();
    }
}

namespace {

/** The summary line from its four pieces, or nothing when the frame count is no number above 0. */
QString summaryLine(const QString &frames, const QString &cpuTime, const QString &realTime, const QString &ratio)
{
    bool ok = false;
    const qint64 count = frames.toLongLong(&ok, 10);
    if (!ok || count <= 0)
        return {};
    return QStringLiteral("Encoded %1 samples in %2 (CPU: %3) (%4 x)").arg(frames, realTime, cpuTime, ratio);
}

} // namespace

QString EncoderCompletion::fileSummaryLine(const QString &lastProgressLine)
{
    const auto piece = [&](int first, int last) {
        return Text::trimmed(lastProgressLine.mid(first - 1, last - first + 1));
    };
    return summaryLine(piece(9, 13), piece(21, 28), piece(39, 46), piece(57, 66));
}

QString EncoderCompletion::fileSummaryFromFields(const QString &lastProgressLine)
{
    // "   767/767   (100%)|    0:00/    0:00|    0:00/    0:00|   33.471x|    0:00 "
    const QStringList fields = lastProgressLine.split(u'|');
    if (fields.size() < 4)
        return {};
    const QString counts = fields.at(0);
    const qsizetype slash = counts.indexOf(u'/');
    if (slash < 0)
        return {};
    // The total is the word after the slash, whether or not a bracket stands before the percentage.
    const QString total = Text::trimmed(counts.mid(slash + 1)).section(u' ', 0, 0);
    const auto timeUsed = [](const QString &field) {
        return Text::trimmed(field.section(u'/', 0, 0));
    };
    QString ratio = Text::trimmed(fields.at(3));
    if (ratio.endsWith(u'x'))
        ratio.chop(1);
    return summaryLine(total, timeUsed(fields.at(1)), timeUsed(fields.at(2)), Text::trimmed(ratio));
}

void EncoderCompletion::fileDone()
{
    // Only a converter that printed the old statistics block keeps the old columns.
    const QString line =
        m_file.StatsMode ? fileSummaryLine(m_file.LastProgressLine) : fileSummaryFromFields(m_file.LastProgressLine);
    if (!line.isEmpty())
        m_run.RunLog.append(line);
}

void DecoderCompletion::beforeJudging()
{
    m_host.refreshActions();
}
