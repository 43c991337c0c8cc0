#include "conversioncompletion.h"

#include "batchfigures.h"
#include "batchhost.h"
#include "batchtexts.h"
#include "conversionjob.h"
#include "filelistmodel.h"
#include "programdescription.h"
#include "text.h"
#include "tglobalvars.h"

#include <QFile>
#include <QFileInfo>

ConversionCompletion::ConversionCompletion(const ProgramDescription &program, const TSettings &settings, TBatchRun &run,
                                           FileListModel &fileList, BatchHost &host, const QString &programFolder)
    : m_program(program)
    , m_settings(settings)
    , m_run(run)
    , m_fileList(fileList)
    , m_host(host)
    , m_programFolder(programFolder)
{}

void ConversionCompletion::attempt(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        m_host.reportError(std::current_exception());
    }
}

void ConversionCompletion::fileEnded(const ConversionJob &job)
{
    attempt([this] { beforeJudging(); });
    logLines(job);
    if (m_run.BatchState == BatchStates::StoppedNow) {
        // A stopped run is cut short: nothing it wrote may look like a finished file. The row stays.
        removeOutputOf(job);
        return;
    }
    if (const QString failure = job.failureReason(); failure.isEmpty())
        judgeDone(job);
    else
        judgeFailed(job, failure);
}

void ConversionCompletion::removeOutputOf(const ConversionJob &job)
{
    const QString &path = job.file().CurrentOutputPath;
    if (job.changedOutput())
        QFile::remove(path);
}

void ConversionCompletion::logLines(const ConversionJob &job)
{
    // An empty line keeps each file's lines apart from the file before.
    if (m_filesLogged > 0)
        m_run.RunLog.append(QString());
    m_run.RunLog.append(job.logLines());
    ++m_filesLogged;
}

void ConversionCompletion::judgeDone(const ConversionJob &job)
{
    const TFileProgress &file = job.file();
    if (m_settings.Delete)
        QFile::remove(file.CurrentSourcePath);
    attempt([&] {
        if (m_fileList.RemoveFileRow(file.CurrentSourcePath))
            m_host.saveFileList();
    });
    attempt([&] { fileDone(job); });
    m_run.DoneCount += 1;
    if (m_run.DoneCount == m_run.TotalFiles) {
        m_host.setBatchText(QStringLiteral("100%"));
        m_host.setGauge(0);
        m_host.setRemainingText(m_program.finishedLabel);
    }
}

void ConversionCompletion::judgeFailed(const ConversionJob &job, const QString &failure)
{
    const TFileProgress &file = job.file();
    m_run.AnyError = true;
    m_run.FailCount += 1;
    attempt([&] {
        if (m_fileList.MoveFileRowToEnd(file.CurrentSourcePath))
            m_host.saveFileList();
    });
    // An empty output is no use to anyone. What a failed run wrote is cut short (a full disk, a crash, a damaged
    // source): it goes too, so that nothing beside the source looks converted. Anything else stays.
    const QFileInfo output(file.CurrentOutputPath);
    if (output.isFile() && output.size() == 0)
        QFile::remove(file.CurrentOutputPath);
    else
        removeOutputOf(job);
    // The reason first, in plain words, then the line that names the file.
    m_run.RunLog.append(failure);
    m_run.RunLog.append(m_program.errorLine.arg(file.CurrentSourcePath));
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

void EncoderCompletion::fileDone(const ConversionJob &job)
{
    // Only a converter that printed the old statistics block keeps the old columns.
    const TFileProgress &file = job.file();
    const QString line =
        file.StatsMode ? fileSummaryLine(file.LastProgressLine) : fileSummaryFromFields(file.LastProgressLine);
    if (!line.isEmpty())
        m_run.RunLog.append(line);
}

void DecoderCompletion::beforeJudging()
{
    m_host.refreshActions();
}
