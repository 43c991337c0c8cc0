#include "batchcontroller.h"

#include "apperror.h"
#include "batchfigures.h"
#include "batchhost.h"
#include "batchtexts.h"
#include "commandline.h"
#include "conversioncompletion.h"
#include "encoderswitches.h"
#include "failurereasons.h"
#include "filelistmodel.h"
#include "filewriter.h"
#include "outputpaths.h"
#include "programdescription.h"
#include "programmessages.h"
#include "text.h"
#include "tglobalvars.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <QScopeGuard>

#include <algorithm>

namespace {

/** Hands the posted start of the next files to the controller. */
class StartNextReceiver final : public QObject
{
public:
    StartNextReceiver(QEvent::Type type, std::function<void()> handler)
        : m_type(type)
        , m_handler(std::move(handler))
    {}

    bool event(QEvent *event) override
    {
        if (event->type() != m_type)
            return QObject::event(event);
        m_handler();
        return true;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

QEvent::Type startNextEvent(const ProgramDescription &program)
{
    return ProgramMessages::eventType(program.isEncoder() ? ProgramMessages::StartNextEncode
                                                          : ProgramMessages::StartNextDecode);
}

} // namespace

BatchController::BatchController(const ProgramDescription &program, const TGlobalVars &globals, const TMP3Settings &mp3,
                                 FileListModel &fileList, std::function<void()> saveList, BatchHost &host,
                                 const UserFolders &folders)
    : m_program(program)
    , m_globals(globals)
    , m_mp3(mp3)
    , m_fileList(fileList)
    , m_host(host)
    , m_folders(folders)
    , m_remainingPacing(program.isEncoder() ? BatchFigures::RemainingTimePacing::Rule::FewerChunkLinesThanCounted
                                            : BatchFigures::RemainingTimePacing::Rule::EveryHundredFirstLine)
{
    m_added = QObject::connect(&fileList, &FileListModel::fileAdded, [this](qint64 size) { m_run.fileJoined(size); });
    m_withdrawn =
        QObject::connect(&fileList, &FileListModel::fileWithdrawn, [this](qint64 size) { m_run.fileWithdrawn(size); });
    m_completion = std::make_unique<ConversionCompletion>(program, globals, m_run, fileList, std::move(saveList), host,
                                                          folders.programFolder());
    m_receiver = std::make_unique<StartNextReceiver>(startNextEvent(program), [this] {
        reportingErrors([this] { startNextRequested(); },
                        [this](std::exception_ptr error) { m_host.reportError(error); });
    });
}

BatchController::~BatchController()
{
    QObject::disconnect(m_added);
    QObject::disconnect(m_withdrawn);
    // The runners' callbacks point in here: they go first.
    m_jobs.clear();
    m_endedJobs.clear();
}

int BatchController::jobLimit() const
{
    return TSettings::allowedJobs(m_globals.Jobs);
}

bool BatchController::anyConverterActive() const
{
    return activeJobCount() > 0;
}

QList<const TFileProgress *> BatchController::convertingFiles() const
{
    QList<const TFileProgress *> files;
    for (const auto &job : m_jobs) {
        if (job->isActive())
            files.append(&job->file());
    }
    return files;
}

QSet<QString> BatchController::convertingPaths() const
{
    QSet<QString> paths;
    for (const TFileProgress *file : convertingFiles())
        paths.insert(file->CurrentSourcePath);
    return paths;
}

int BatchController::activeJobCount() const
{
    return int(convertingFiles().size());
}

QStringList BatchController::convertingNames() const
{
    QStringList names;
    for (const TFileProgress *file : convertingFiles())
        names.append(file->CurrentFileName);
    return names;
}

void BatchController::ActionDecodeExecute()
{
    if (isBusy())
        return;
    if (startChecksPass())
        RunBatch();
}

bool BatchController::startChecksPass()
{
    if (!QFileInfo::exists(m_globals.ConverterPath)) {
        m_host.tellStartRefused(StartRefusal::ConverterMissing, m_globals.ConverterPath);
        return false;
    }
    if (m_fileList.rowCount() == 0) {
        m_host.tellStartRefused(StartRefusal::NoFiles, {});
        return false;
    }
    const auto outputPath = [this](const TFileItem &item) {
        return OutputPaths::checkedOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension,
                                              keptSubfolder(item));
    };
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        const TFileItem &item = m_fileList.item(row);
        if (QString::compare(outputPath(item), item.fullPath(), Qt::CaseInsensitive) == 0) {
            m_host.tellStartRefused(StartRefusal::SameInputAndOutput, {});
            return false;
        }
    }
    m_overwriteAll = false;
    // Two rows with one output are asked about once: only the first of them will write it.
    QSet<QString> asked;
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        const QString output = outputPath(m_fileList.item(row));
        // A folder of that name is nothing to overwrite; the converter fails on it like on any unwritable place.
        if (const QFileInfo existing(output); !existing.exists() || existing.isDir())
            continue;
        const QString identity = OutputPaths::identity(output);
        if (asked.contains(identity))
            continue;
        asked.insert(identity);
        const OverwriteAnswer answer = m_host.askOverwrite(output);
        if (answer == OverwriteAnswer::YesToAll) {
            m_overwriteAll = true;
            return true;
        }
        if (answer == OverwriteAnswer::No)
            return false;
    }
    return true;
}

void BatchController::RunBatch()
{
    m_host.setTrayTip(BatchTexts::Starting);
    qint64 totalBytes = 0;
    for (int row = 0; row < m_fileList.rowCount(); ++row)
        totalBytes += m_fileList.item(row).Size;
    m_run.begin(m_fileList.rowCount(), totalBytes, QDateTime::currentDateTime());
    m_fileList.clearFailures();
    m_completion->batchStarted();
    m_started.clear();
    m_claimedOutputs.clear();
    m_sourcesAtStart.clear();
    for (int row = 0; row < m_fileList.rowCount(); ++row)
        m_sourcesAtStart.insert(m_fileList.item(row).fullPath());
    setRunning(true);
    m_startPending = false;
    m_closing = false;
    const auto notRunning = qScopeGuard([this] {
        setRunning(false);
        m_overwriteAll = false;
        m_jobs.clear();
        m_endedJobs.clear();
    });
    startJobs();
    m_host.refreshActions();

    // Every runner callback, start message and user command of the batch is handled in here. The pump also
    // ends when nothing is left that could move the batch on, so no fault can leave it waiting for ever.
    while (!m_run.isStoppedOrFinished() && (anyConverterActive() || m_startPending))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Files cut short by a stop keep the lines they wrote in the log, as every other file does.
    for (const auto &job : m_jobs) {
        job->stop();
        m_completion->fileEnded(*job);
    }
    m_jobs.clear();
    if (!m_run.isStoppedOrFinished())
        m_completion->finishBatch();
    setRunning(false);
    endOfBatch();
}

void BatchController::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    m_host.setBatchRunning(running);
}

void BatchController::endOfBatch()
{
    m_ending = true;
    const auto ended = qScopeGuard([this] { m_ending = false; });
    if (!m_closing && m_run.BatchState() == BatchStates::Finished)
        m_host.tellBatchFinished(m_completion->endSummary());
    // When the window is closing there is nobody left to ask; the log is kept all the same.
    if (m_run.AnyError() && !m_closing && m_host.askViewLog())
        m_host.showLog(m_run.RunLog());
    // The log of a batch with errors matters most: it is written whether or not the user looked at it.
    reportingErrors([this] { writeLogFile(); }, [this](std::exception_ptr error) { m_host.reportError(error); });
    if (!m_run.AnyError() && !m_closing && m_host.exitWhenDoneTicked() && m_run.BatchState() == BatchStates::Finished)
        m_host.closeWindow();
}

void BatchController::writeLogFile()
{
    const QString logFile = !m_logFile.isEmpty() ? m_logFile
                                                 : m_folders.place(m_folders.programFolder() + m_program.logFileName,
                                                                   UserFolders::Kind::State);
    FileWriter::replaceContentOrRaise(logFile, Text::joinCrLf(m_run.RunLog()));
}

QString BatchController::keptSubfolder(const TFileItem &item) const
{
    return OutputPaths::keptSubfolder(item, m_globals.KeepFolders);
}

QString BatchController::outputPathOf(const TFileItem &item) const
{
    return OutputPaths::plannedOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension,
                                          keptSubfolder(item));
}

QString BatchController::commandLine(const TFileItem &item, const QString &outputPath,
                                     const QString &sourceSwitches) const
{
    const QString switches = m_program.isEncoder() ? BuildEncoderSwitches(m_mp3) : QStringLiteral(" --decode");
    // Quoted so that any file name reaches the converter as one argument; a plain converter path stays bare.
    return CommandLine::quoteIfNeeded(m_globals.ConverterPath) + switches + sourceSwitches + u' ' +
           CommandLine::quote(item.fullPath()) + u' ' + CommandLine::quote(outputPath);
}

void BatchController::requestStartNext()
{
    m_startPending = true;
    // Ahead of the repaint and the list saves the ended file left queued: the converter waits for nothing else.
    QCoreApplication::postEvent(m_receiver.get(), new QEvent(startNextEvent(m_program)), Qt::HighEventPriority);
}

void BatchController::startNextRequested()
{
    m_startPending = false;
    // The runners of ended jobs have returned from their end reports by now.
    m_endedJobs.clear();
    startJobs();
}

void BatchController::startJobs()
{
    // One question at a time: files that end while it is open wait for its answer before more start.
    if (m_asking)
        return;
    // A message still queued when the batch was stopped, is stopping or has ended starts nothing.
    while (m_run.BatchState() == BatchStates::Running && activeJobCount() < jobLimit()) {
        const int row = nextRow();
        if (row < 0)
            return;
        const TFileItem item = m_fileList.item(row);
        const QString output = outputPathOf(item);
        if (const std::optional<QString> refusal = claimOutput(item, output))
            startRow(item, output, *refusal);
    }
}

int BatchController::nextRow() const
{
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        if (!m_started.contains(m_fileList.item(row).fullPath()))
            return row;
    }
    return -1;
}

std::optional<QString> BatchController::claimOutput(const TFileItem &item, const QString &output)
{
    const QString source = item.fullPath();
    const QString identity = OutputPaths::identity(output);
    // No output is written twice in one batch: albums and compilations share track names all the time, and the
    // second would replace the first.
    if (const auto claim = m_claimedOutputs.constFind(identity); claim != m_claimedOutputs.cend() && *claim != source)
        return FailureReasons::outputClaimed(output);
    // A file that joined the batch was not asked about at its start; a file that was, or "Yes to All", needs no
    // second question.
    const QFileInfo existing(output);
    if (!m_sourcesAtStart.contains(source) && !m_overwriteAll && existing.exists() && !existing.isDir()) {
        m_asking = true;
        const OverwriteAnswer answer = [&] {
            const auto answered = qScopeGuard([this] { m_asking = false; });
            return m_host.askOverwrite(output);
        }();
        // The batch may have been stopped, or the file taken off the list, while the question was open.
        if (m_run.BatchState() != BatchStates::Running || m_fileList.FindFileRow(item.FileName, item.Folder) < 0)
            return std::nullopt;
        if (answer == OverwriteAnswer::No) {
            m_started.insert(source);
            return FailureReasons::outputKept(output);
        }
        if (answer == OverwriteAnswer::YesToAll)
            m_overwriteAll = true;
    }
    m_claimedOutputs.insert(identity, source);
    return QString();
}

void BatchController::startRow(const TFileItem &item, const QString &plannedOutput, const QString &refusal)
{
    m_started.insert(item.fullPath());
    TFileProgress file;
    file.CurrentSourcePath = item.fullPath();
    file.CurrentFileName = item.FileName;
    file.CurrentFileSize = item.Size;
    file.CurrentOutputPath = plannedOutput;
    JobOwner &owner = *this;
    ParserEvents &events = *this;
    m_jobs.push_back(std::make_unique<ConversionJob>(m_program, file, m_tableLayout, events, owner,
                                                     [this](std::exception_ptr error) { m_host.reportError(error); }));
    ConversionJob &job = *m_jobs.back();
    if (!refusal.isEmpty()) {
        job.failWithoutRun(refusal);
        return;
    }
    const auto start = [&] {
        // LAME "converts" much that it cannot read and ends as if all went well: what it would misread stays
        // away from it.
        if (const QString why = job.checkSource(); !why.isEmpty()) {
            job.failWithoutRun(why);
            return;
        }
        OutputPaths::startOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension, keptSubfolder(item));
        if (const QString why = job.prepareOutput(); !why.isEmpty()) {
            job.failWithoutRun(why);
            return;
        }
        // LAME writes beside the output's place; only a verified run takes that place.
        job.start(commandLine(item, job.workingOutputPath(), job.sourceSwitches()), m_convertersApart);
    };
    // The file that could not be started fails like one the converter refused, so the batch goes on.
    reportingErrors(start, [&](std::exception_ptr error) {
        m_host.reportError(error);
        job.discardOutput();
        job.failWithoutRun(FailureReasons::notStarted(exceptionMessage(error)));
        m_host.refreshActions();
    });
}

void BatchController::showWorkingOn()
{
    const QStringList names = convertingNames();
    const qint32 first = m_run.DoneCount() + m_run.FailCount() + 1;
    const QString total = QString::number(m_run.TotalFiles());
    // One arg() call each: a file name holding "%1" must stay as it is.
    if (names.size() <= 1) {
        m_host.setWorkingText(BatchTexts::WorkingOn.arg(QString::number(first), total, names.value(0)));
        return;
    }
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(u'"' + name + u'"');
    m_host.setWorkingText(BatchTexts::WorkingOnSeveral.arg(
        QString::number(first), QString::number(first + names.size() - 1), total, quoted.join(QStringLiteral(", "))));
}

void BatchController::updateBatchFigures()
{
    qint64 progress = m_run.DoneBytes();
    for (const TFileProgress *file : convertingFiles())
        progress += file->CurrentFileSize * file->CurrentPercent / 100;
    m_run.setProgress(progress);
    BatchFigures::showBatchPercent(m_run.BatchPercent(), m_host);
}

void BatchController::showRemainingTime()
{
    m_host.setRemainingText(BatchFigures::remainingText(m_run.TotalBytes(), m_run.ProgressBytes(),
                                                        BatchFigures::elapsedDays(m_run.BatchStart())));
}

void BatchController::fileNamed(const TFileProgress &)
{
    showWorkingOn();
}

void BatchController::progressLine(const TFileProgress &file, qsizetype chunkLines)
{
    updateBatchFigures();
    if (const QStringList names = convertingNames(); names.size() > 1) {
        m_host.setTrayTip(BatchTexts::TrayProgressSeveral.arg(names.join(QStringLiteral(", ")),
                                                              QString::number(m_run.BatchPercent())));
    } else {
        const qint32 percent = m_program.trayShowsBatchPercent ? m_run.BatchPercent() : file.CurrentPercent;
        m_host.setTrayTip(BatchTexts::TrayProgress.arg(file.CurrentFileName, QString::number(percent)));
    }
    // Files added or removed during the run change the count the status line shows.
    if (m_program.recountsWhileConverting && m_fileList.FListChanged()) {
        showWorkingOn();
        m_fileList.countShown();
    }
    // Nothing is counted before the batch has made progress: there is no estimate to show yet.
    if (m_run.ProgressBytes() > 0 && m_remainingPacing.progressLine(chunkLines))
        showRemainingTime();
}

bool BatchController::batchComplete() const
{
    // A file waits for the answer to its question; the batch goes on once it is given.
    if (m_asking)
        return false;
    return m_run.StopWhenDone() || m_run.DoneCount() + m_run.FailCount() == m_run.TotalFiles() ||
           m_fileList.rowCount() == 0 || (activeJobCount() == 0 && nextRow() < 0);
}

void BatchController::jobEnded(ConversionJob &job)
{
    const auto found = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto &item) { return item.get() == &job; });
    if (found != m_jobs.end()) {
        m_endedJobs.push_back(std::move(*found));
        m_jobs.erase(found);
    }
    m_completion->fileEnded(job);
    if (m_run.BatchState() == BatchStates::StoppedNow)
        return;
    m_run.fileEnded(job.file().CurrentFileSize);
    if (batchComplete()) {
        // Files still converting end the batch when the last of them is over.
        if (activeJobCount() == 0)
            m_completion->finishBatch();
        return;
    }
    updateBatchFigures();
    if (m_run.ProgressBytes() > 0)
        showRemainingTime();
    if (activeJobCount() > 0)
        showWorkingOn();
    requestStartNext();
}

void BatchController::ActionCancelExecute()
{
    if (m_run.BatchState() != BatchStates::Running && m_run.BatchState() != BatchStates::StopWhenDone)
        return;
    const StopAnswer answer = m_host.askStop();
    // The batch may have finished while the question was open: the record keeps it finished.
    m_run.stopAnswered(answer);
    if (m_run.BatchState() == BatchStates::StoppedNow) {
        for (const auto &job : m_jobs)
            job->stop();
    }
}

bool BatchController::FormCloseQuery()
{
    // Converters run only inside a batch.
    if (!m_running)
        return true;
    if (!m_host.askAbortAndExit())
        return false;
    // The batch's pump ends on this state, so the program ends with its window.
    m_run.stopNow();
    m_closing = m_running;
    for (const auto &job : m_jobs)
        job->stop();
    return true;
}
