#include "batchcontroller.h"

#include "apperror.h"
#include "batchfigures.h"
#include "commandline.h"
#include "conversioncompletion.h"
#include "conversionkind.h"
#include "encoderlevel.h"
#include "failure.h"
#include "filequeue.h"
#include "filewriter.h"
#include "outputpaths.h"
#include "programdescription.h"
#include "text.h"
#include "tglobalvars.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <utility>

namespace {

/** Hands the posted step, which starts the next files, to the controller. */
class StepReceiver final : public QObject
{
public:
    StepReceiver(QEvent::Type type, std::function<void()> handler)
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

} // namespace

BatchController::BatchController(const ProgramDescription &program, const TGlobalVars &globals, const TMP3Settings &mp3,
                                 FileQueue &fileList, OutputNaming &naming, BatchHost &host, const UserFolders &folders)
    : m_program(program)
    , m_kind(ConversionKind::of(program))
    , m_globals(globals)
    , m_mp3(mp3)
    , m_queue(fileList)
    , m_naming(naming)
    , m_host(host)
    , m_folders(folders)
    , m_lookahead(m_kind)
    , m_remainingPacing(m_kind.remainingPacing())
{
    m_added = QObject::connect(&fileList, &FileQueue::fileAdded, [this](qint64 size) { m_run.fileJoined(size); });
    m_withdrawn =
        QObject::connect(&fileList, &FileQueue::fileWithdrawn, [this](qint64 size) { m_run.fileWithdrawn(size); });
    m_completion = std::make_unique<ConversionCompletion>(program, globals, m_run, fileList, host);
    m_receiver = std::make_unique<StepReceiver>(QEvent::Type(m_kind.startNextMessage()), [this] {
        reportingErrors([this] { step(); }, [this](std::exception_ptr error) { m_host.errorRaised(error); });
    });
}

BatchController::~BatchController()
{
    QObject::disconnect(m_added);
    QObject::disconnect(m_withdrawn);
    // The runners' callbacks point in here: they go first.
    m_jobs.clear();
}

BatchController::OverwriteRule BatchController::ruleFor(qint32 existing, OverwriteRule asking)
{
    switch (existing) {
    case TSettings::SkipExisting:
        return OverwriteRule::Keep;
    case TSettings::ReplaceExisting:
        return OverwriteRule::Replace;
    default:
        return asking;
    }
}

void BatchController::setReplacingNamed(const QString &replacing)
{
    m_completion->setReplacingNamed(replacing);
}

int BatchController::jobLimit() const
{
    return TSettings::allowedJobs(m_globals.Jobs);
}

bool BatchController::anyConverterActive() const
{
    return !convertingFiles().isEmpty();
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

QSet<EntryId> BatchController::convertingEntries() const
{
    // A source still being looked at is as good as converting: its converter starts as soon as the look is over.
    QSet<EntryId> entries;
    for (const auto &job : m_jobs) {
        if (job->isBusy())
            entries.insert(job->entry());
    }
    return entries;
}

int BatchController::activeJobCount() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(), [](const auto &job) { return job->isBusy(); }));
}

QStringList BatchController::convertingNames() const
{
    QStringList names;
    for (const TFileProgress *file : convertingFiles())
        names.append(file->CurrentFileName);
    return names;
}

void BatchController::start()
{
    if (isBusy())
        return;
    // Tags, settings and the list may have changed since the last batch.
    m_naming.forgetTags();
    m_entries.clear();
    if (!QFileInfo::exists(m_globals.ConverterPath)) {
        refuse(StartRefusal::ConverterMissing, m_globals.ConverterPath);
        return;
    }
    if (m_queue.count() == 0) {
        refuse(StartRefusal::NoFiles);
        return;
    }
    // A folder that cannot be made or written would fail every file alike: said once, before anything starts.
    m_madeFolders.clear();
    QList<MadeFolder> made;
    const std::optional<QString> unusable = OutputPaths::unusableOutDir(m_globals.OutDir, made);
    tellMade(made);
    if (unusable) {
        refuse(StartRefusal::OutputFolderUnusable, m_globals.OutDir, *unusable);
        return;
    }
    for (int row = 0; row < m_queue.count(); ++row) {
        const TFileItem &item = m_queue.item(row);
        if (QString::compare(entryOf(m_queue.idAt(row), item).plannedOutput, item.fullPath(), Qt::CaseInsensitive) ==
            0) {
            refuse(StartRefusal::SameInputAndOutput);
            return;
        }
    }
    m_phase = Phase::Checking;
    m_overwriteAll = false;
    m_checkRow = 0;
    m_askedOutputs.clear();
    continueOverwriteChecks();
}

void BatchController::refuse(StartRefusal refusal, const QString &detail, const QString &reason)
{
    m_phase = Phase::Idle;
    m_host.startRefused(refusal, detail, reason);
}

void BatchController::continueOverwriteChecks()
{
    for (; m_checkRow < m_queue.count(); ++m_checkRow) {
        BatchEntry &entry = entryOf(m_queue.idAt(m_checkRow), m_queue.item(m_checkRow));
        const QString output = entry.plannedOutput;
        // A folder of that name is nothing to overwrite; the converter fails on it like on any unwritable place.
        if (const QFileInfo existing(output); !existing.exists() || existing.isDir())
            continue;
        // Two rows with one output are asked about once: only the first of them will write it.
        const QString identity = OutputPaths::identity(output);
        if (m_askedOutputs.contains(identity))
            continue;
        m_askedOutputs.insert(identity);
        switch (m_overwriteRule) {
        case OverwriteRule::Replace:
            m_overwriteAll = true;
            checksPassed();
            return;
        case OverwriteRule::Keep:
            entry.state = BatchEntry::State::LeftOut;
            continue;
        case OverwriteRule::Ask:
        case OverwriteRule::AskEach:
            break;
        }
        m_awaiting = Awaiting::OverwriteAtStart;
        m_host.askOverwrite(output, [this](OverwriteAnswer answer) { overwriteAnsweredAtStart(answer); });
        return;
    }
    checksPassed();
}

void BatchController::overwriteAnsweredAtStart(OverwriteAnswer answer)
{
    if (m_awaiting != Awaiting::OverwriteAtStart)
        return;
    m_awaiting = Awaiting::Nothing;
    switch (answer) {
    case OverwriteAnswer::Yes:
        break;
    case OverwriteAnswer::YesToAll:
        m_overwriteAll = true;
        checksPassed();
        return;
    case OverwriteAnswer::No:
        if (m_overwriteRule == OverwriteRule::AskEach) {
            // The list may have changed while the question was open: the row asked about is the one kept.
            if (m_checkRow < m_queue.count())
                entryOf(m_queue.idAt(m_checkRow), m_queue.item(m_checkRow)).state = BatchEntry::State::LeftOut;
            break;
        }
        refuse(StartRefusal::OverwriteDeclined);
        return;
    case OverwriteAnswer::Cancel:
        refuse(StartRefusal::OverwriteDeclined);
        return;
    }
    ++m_checkRow;
    continueOverwriteChecks();
}

void BatchController::checksPassed()
{
    QList<EntryId> keptIds;
    for (int row = 0; row < m_queue.count(); ++row) {
        if (entryOf(m_queue.idAt(row), m_queue.item(row)).state == BatchEntry::State::LeftOut)
            keptIds.append(m_queue.idAt(row));
    }
    QList<TFileItem> kept;
    for (const EntryId id : std::as_const(keptIds)) {
        const TFileItem item = m_queue.item(m_queue.indexOf(id));
        kept.append(item);
        m_host.outputKept(item.fullPath(), m_entries.value(id).plannedOutput);
        // A terminal's list lives for the batch alone; the window's row stays for a later batch.
        if (!m_keptRowsStay) {
            m_queue.remove(id);
            m_entries.remove(id);
        }
    }
    // Files left alone on purpose leave nothing to do.
    const qsizetype stayed = m_keptRowsStay ? keptIds.size() : 0;
    if (!keptIds.isEmpty() && m_queue.count() == stayed) {
        refuse(StartRefusal::AllOutputsKept);
        return;
    }
    RunBatch(kept);
}

void BatchController::RunBatch(const QList<TFileItem> &kept)
{
    qint64 totalBytes = 0;
    int leftOut = 0;
    for (int row = 0; row < m_queue.count(); ++row) {
        const TFileItem &item = m_queue.item(row);
        BatchEntry &entry = entryOf(m_queue.idAt(row), item);
        // Whatever is listed now had its output looked at; a file that joins later has not.
        entry.checkedAtStart = true;
        if (entry.state == BatchEntry::State::LeftOut)
            ++leftOut;
        else
            totalBytes += item.Size;
    }
    // Kept in UTC: the elapsed time is asked for every few hundred of LAME's lines, and a local time costs a look at
    // the time zone's rules each time.
    m_run.begin(m_queue.count() - leftOut, totalBytes, QDateTime::currentDateTimeUtc());
    // The log begins now: the folders the start checks made head it.
    for (const MadeFolder &folder : std::as_const(m_madeFolders))
        m_run.appendLog(folder.text());
    m_completion->batchStarted();
    // A kept file's album is not converted whole, whether or not its row is still listed.
    for (const TFileItem &item : kept)
        m_completion->fileLeftOut(item);
    m_claimedOutputs.clear();
    for (int row = 0; row < m_queue.count(); ++row) {
        if (const BatchEntry &entry = m_entries[m_queue.idAt(row)]; entry.state == BatchEntry::State::LeftOut)
            m_run.appendLog(FileNotes::outputKept(entry.plannedOutput, m_queue.item(row).fullPath()));
    }
    m_summary = {};
    m_forExit = false;
    m_startFault = false;
    // What the listener hears is the source at LAME's own level; the batch's switches tell it once.
    m_encoderScale = m_globals.ReplayGain ? EncoderLevel::scaleOf(m_globals.ConverterPath, m_kind.switches(m_mp3)) : 1;
    m_phase = Phase::Running;
    m_host.batchStarted(m_run.TotalFiles());
    startJobs();
    // Nothing could start: the step ends the batch.
    if (m_jobs.empty())
        scheduleStep();
}

void BatchController::scheduleStep()
{
    if (m_stepPosted)
        return;
    m_stepPosted = true;
    // Ahead of the repaint and the list saves the ended file left queued: the converter waits for nothing else.
    QCoreApplication::postEvent(m_receiver.get(), new QEvent(QEvent::Type(m_kind.startNextMessage())),
                                Qt::HighEventPriority);
}

void BatchController::step()
{
    m_stepPosted = false;
    if (m_phase != Phase::Running)
        return;
    // A file's overwrite question holds the batch where it is; its answer moves it on.
    if (m_awaiting == Awaiting::OverwriteJoined)
        return;
    if (m_run.BatchState() == BatchStates::Running || m_run.BatchState() == BatchStates::StopWhenDone) {
        if (!nothingLeftToStart()) {
            startJobs();
            if (m_jobs.empty())
                scheduleStep();
            return;
        }
        // Files still converting end the batch when the last of them is over.
        if (!m_jobs.empty())
            return;
        m_summary.closingLines = m_completion->finishBatch();
    }
    // Stopped at once: the files cut short end first, each by its own event.
    if (!m_jobs.empty())
        return;
    // The albums converted whole before the stop get their gain all the same; the others are told.
    if (m_run.BatchState() == BatchStates::StoppedNow)
        m_completion->finishAlbums();
    if (m_stopsLogged && m_run.BatchState() == BatchStates::StoppedNow && m_summary.closingLines.isEmpty())
        m_summary.closingLines = m_completion->stopBatch();
    // The batch goes on while the stop question is open, but its end, which asks questions of its own, waits for
    // the answer.
    if (m_awaiting == Awaiting::Stop)
        return;
    endBatch();
}

BatchSummary BatchController::summary() const
{
    BatchSummary summary;
    summary.ending =
        m_run.BatchState() == BatchStates::Finished ? BatchSummary::Ending::Finished : BatchSummary::Ending::Stopped;
    summary.doneCount = m_run.DoneCount();
    summary.failCount = m_run.FailCount();
    summary.totalFiles = m_run.TotalFiles();
    summary.allConverted = summary.ending == BatchSummary::Ending::Finished && m_run.DoneCount() == m_run.TotalFiles();
    summary.forExit = m_forExit;
    summary.closingLines = m_summary.closingLines;
    summary.failureSummary = m_completion->failureSummary();
    return summary;
}

void BatchController::endBatch()
{
    m_lookahead.clear();
    m_phase = Phase::Ending;
    m_overwriteAll = false;
    m_summary = summary();
    m_host.batchEnded(m_summary);
    // When the program is ending there is nobody left to ask; the log is kept all the same.
    if (m_run.AnyError() && !m_forExit) {
        m_awaiting = Awaiting::LogOffer;
        m_host.offerLog(m_run.RunLog(), [this] { logOffered(); });
        return;
    }
    logOffered();
}

void BatchController::logOffered()
{
    if (m_phase != Phase::Ending)
        return;
    m_awaiting = Awaiting::Nothing;
    // The log of a batch with errors matters most: it is written whether or not the user looked at it.
    reportingErrors([this] { writeLogFile(); }, [this](std::exception_ptr error) { m_host.errorRaised(error); });
    m_phase = Phase::Idle;
    m_forExit = false;
    if (m_onFinished)
        reportingErrors(m_onFinished, [this](std::exception_ptr error) { m_host.errorRaised(error); });
    m_host.finished(m_summary);
}

void BatchController::writeLogFile()
{
    if (m_logFile.isEmpty() && !m_ownLogFileWritten)
        return;
    const QString logFile = !m_logFile.isEmpty() ? m_logFile
                                                 : m_folders.place(m_folders.programFolder() + m_program.logFileName,
                                                                   UserFolders::Kind::State);
    FileWriter::replaceContentOrRaise(logFile, Text::joinCrLf(m_run.RunLog()));
}

BatchController::BatchEntry &BatchController::entryOf(EntryId id, const TFileItem &item)
{
    auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        BatchEntry entry;
        entry.name = m_naming.nameOf(item);
        entry.plannedOutput = m_naming.plannedOutputPath(item, entry.name);
        found = m_entries.insert(id, std::move(entry));
    }
    return *found;
}

QString BatchController::commandLine(const QString &input, const QString &outputPath,
                                     const QString &sourceSwitches) const
{
    // Quoted so that any file name reaches the converter as one argument; a plain converter path stays bare.
    return CommandLine::quoteIfNeeded(m_globals.ConverterPath) + m_kind.switches(m_mp3) + sourceSwitches + u' ' +
           CommandLine::quote(input) + u' ' + CommandLine::quote(outputPath);
}

void BatchController::startJobs()
{
    // One overwrite question at a time: files that end while it is open wait for its answer before more start.
    if (m_awaiting == Awaiting::OverwriteJoined)
        return;
    // A step still queued when the batch was stopped, is stopping or has ended starts nothing.
    while (m_phase == Phase::Running && m_run.BatchState() == BatchStates::Running && activeJobCount() < jobLimit()) {
        const int row = nextRow();
        if (row < 0)
            return;
        const TFileItem item = m_queue.item(row);
        if (!claimOutput(m_queue.idAt(row), item))
            return;
    }
}

int BatchController::nextRow() const
{
    const QList<int> rows = rowsToStart(1);
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> BatchController::rowsToStart(int count) const
{
    QList<int> rows;
    for (int row = 0; row < m_queue.count() && rows.size() < count; ++row) {
        const auto entry = m_entries.constFind(m_queue.idAt(row));
        if (entry == m_entries.cend() || entry->state == BatchEntry::State::Waiting)
            rows.append(row);
    }
    return rows;
}

bool BatchController::claimOutput(EntryId id, const TFileItem &item)
{
    const BatchEntry &entry = entryOf(id, item);
    const QString output = entry.plannedOutput;
    const QString identity = OutputPaths::identity(output);
    // No output is written twice in one batch: albums and compilations share track names all the time, and the
    // second would replace the first.
    if (const auto claim = m_claimedOutputs.constFind(identity); claim != m_claimedOutputs.cend() && *claim != id) {
        startEntry(id, item, FailureReasons::outputClaimed(output));
        return true;
    }
    // A file that joined the batch was not looked at by its start checks; a file that was, or "Yes to All", needs
    // no second question.
    const QFileInfo existing(output);
    if (!entry.checkedAtStart && !m_overwriteAll && existing.exists() && !existing.isDir()) {
        switch (m_overwriteRule) {
        case OverwriteRule::Replace:
            m_overwriteAll = true;
            break;
        case OverwriteRule::Keep:
            leaveOut(id, item);
            return true;
        case OverwriteRule::Ask:
        case OverwriteRule::AskEach:
            m_awaiting = Awaiting::OverwriteJoined;
            m_host.askOverwrite(
                output, [this, id, item](OverwriteAnswer answer) { overwriteAnsweredForJoined(id, item, answer); });
            return false;
        }
    }
    m_claimedOutputs.insert(identity, id);
    startEntry(id, item);
    return true;
}

void BatchController::overwriteAnsweredForJoined(EntryId id, const TFileItem &item, OverwriteAnswer answer)
{
    if (m_awaiting != Awaiting::OverwriteJoined)
        return;
    m_awaiting = Awaiting::Nothing;
    // The batch may have been stopped, or the file taken off the list, while the question was open.
    if (m_run.BatchState() == BatchStates::Running && m_queue.contains(id)) {
        switch (answer) {
        case OverwriteAnswer::No:
        case OverwriteAnswer::Cancel:
            leaveOut(id, item);
            break;
        case OverwriteAnswer::YesToAll:
            m_overwriteAll = true;
            [[fallthrough]];
        case OverwriteAnswer::Yes:
            m_claimedOutputs.insert(OutputPaths::identity(entryOf(id, item).plannedOutput), id);
            startEntry(id, item);
            break;
        }
    }
    scheduleStep();
}

void BatchController::leaveOut(EntryId id, const TFileItem &item)
{
    // Its row stays for a later batch; this one neither converts nor counts it.
    BatchEntry &entry = entryOf(id, item);
    entry.state = BatchEntry::State::LeftOut;
    const QString output = entry.plannedOutput;
    m_run.fileWithdrawn(item.Size);
    m_run.appendLog(FileNotes::outputKept(output, item.fullPath()));
    m_completion->fileLeftOut(item);
    m_host.outputKept(item.fullPath(), output);
}

void BatchController::startEntry(EntryId id, const TFileItem &item, const std::optional<Failure> &refusal)
{
    BatchEntry &entry = entryOf(id, item);
    entry.state = BatchEntry::State::Started;
    const OutputPaths::OutputName name = entry.name;
    TFileProgress file;
    file.CurrentSourcePath = item.fullPath();
    file.CurrentFileName = item.caption();
    file.CurrentFileSize = item.Size;
    file.CurrentOutputPath = entry.plannedOutput;
    JobOwner &owner = *this;
    ParserEvents &events = *this;
    m_jobs.push_back(std::make_unique<ConversionJob>(
        m_kind, id, file, m_tableLayout, events, owner, [this](std::exception_ptr error) { m_host.errorRaised(error); },
        item.Track));
    ConversionJob &job = *m_jobs.back();
    if (m_globals.ReplayGain)
        job.measureLoudness(m_encoderScale);
    if (refusal) {
        job.failWithoutRun(*refusal);
        return;
    }
    // LAME "converts" much that it cannot read and ends as if all went well: what it would misread stays away from
    // it.
    job.inspectSource(
        [this, &job, item, name](const std::optional<Failure> &why) {
            if (why)
                job.failWithoutRun(*why);
            else
                startConverter(job, item, name);
        },
        item.Track ? std::nullopt : m_lookahead.take(item.fullPath()));
}

void BatchController::tellMade(const QList<MadeFolder> &made)
{
    for (const MadeFolder &folder : made) {
        const auto same = [&](const MadeFolder &told) {
            return told.path == folder.path;
        };
        if (std::any_of(m_madeFolders.cbegin(), m_madeFolders.cend(), same))
            continue;
        m_madeFolders.append(folder);
        if (m_phase == Phase::Running)
            m_run.appendLog(folder.text());
        m_host.folderMade(folder);
    }
}

void BatchController::startConverter(ConversionJob &job, const TFileItem &item, const OutputPaths::OutputName &name)
{
    // What the start makes: the output folder again, when it went away during the batch.
    QList<MadeFolder> made;
    const auto start = [&] {
        OutputPaths::makeOutputFolders(m_globals.OutDir, item, name, made);
        tellMade(made);
        if (const std::optional<Failure> why = job.prepareOutput()) {
            job.failWithoutRun(*why);
            return;
        }
        // LAME writes beside the output's place; only a verified run takes that place.
        job.start(commandLine(job.inputPath(), job.workingOutputPath(), job.sourceSwitches()), m_convertersApart);
        lookAhead();
        // The status line names the file as it starts; LAME's first words come with its first hand-over.
        tellWorkingOn();
    };
    // The file that could not be started fails like one the converter refused. What keeps a converter from
    // starting (it cannot be run, its output's folder cannot be made) keeps every file from it: it is told once, and
    // the batch ends when the files converting now are done, the rest left in the list.
    reportingErrors(start, [&](std::exception_ptr error) {
        // What was made before the failure is there all the same.
        tellMade(made);
        if (!m_startFault)
            m_host.errorRaised(error);
        m_startFault = true;
        job.discardOutput();
        job.failWithoutRun(FailureReasons::notStarted(exceptionMessage(error)));
        if (m_run.BatchState() == BatchStates::Running)
            m_run.stopAnswered(StopAnswer::WhenDone);
    });
}

void BatchController::lookAhead()
{
    // While this file converts, the sources next in line are looked at: their starts then wait for nothing. A cue
    // track's look is its feed's, which is made with its job.
    QStringList next;
    for (const int row : rowsToStart(jobLimit())) {
        if (const TFileItem &item = m_queue.item(row); !item.Track)
            next.append(item.fullPath());
    }
    m_lookahead.lookAt(next);
}

void BatchController::tellWorkingOn()
{
    m_host.workingOn({m_run.DoneCount() + m_run.FailCount() + 1, m_run.TotalFiles(), convertingNames()});
}

void BatchController::updateBatchFigures()
{
    qint64 progress = m_run.DoneBytes();
    // A job whose converter has ended keeps its share until its end is handled: the batch never moves back.
    for (const auto &job : m_jobs)
        progress += job->file().CurrentFileSize * job->file().CurrentPercent / 100;
    m_run.setProgress(progress);
}

BatchProgress BatchController::progressNow() const
{
    BatchProgress progress;
    progress.percent = m_run.BatchPercent();
    progress.filesEnded = m_run.DoneCount() + m_run.FailCount();
    progress.totalFiles = m_run.TotalFiles();
    progress.converting = convertingNames();
    return progress;
}

double BatchController::remainingDays() const
{
    return BatchFigures::remainingDays(m_run.TotalBytes(), m_run.ProgressBytes(),
                                       BatchFigures::elapsedDays(m_run.BatchStart()));
}

void BatchController::fileNamed(const TFileProgress &)
{
    tellWorkingOn();
}

void BatchController::progressLine(const TFileProgress &, qsizetype chunkLines)
{
    updateBatchFigures();
    m_chunkMoved = true;
    // Nothing is counted before the batch has made progress: there is no estimate to show yet.
    if (m_run.ProgressBytes() > 0 && m_remainingPacing.progressLine(chunkLines))
        m_chunkRemainingDays = remainingDays();
}

void BatchController::chunkRead(const TFileProgress &file)
{
    if (!std::exchange(m_chunkMoved, false))
        return;
    BatchProgress progress = progressNow();
    progress.reporter = BatchProgress::Reporter{file.CurrentFileName, file.CurrentPercent};
    progress.remainingDays = std::exchange(m_chunkRemainingDays, std::nullopt);
    m_host.progress(progress);
    // Files added or removed during the run change the count the status line shows.
    if (m_program.recountsWhileConverting && m_queue.FListChanged()) {
        tellWorkingOn();
        m_queue.countShown();
    }
}

bool BatchController::nothingLeftToStart() const
{
    // A file waits for the answer to its question; the batch goes on once it is given.
    if (m_awaiting == Awaiting::OverwriteJoined)
        return false;
    return m_run.StopWhenDone() || m_run.DoneCount() + m_run.FailCount() == m_run.TotalFiles() ||
           m_queue.count() == 0 || (activeJobCount() == 0 && nextRow() < 0);
}

void BatchController::jobEnded(ConversionJob &job)
{
    const auto found = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto &item) { return item.get() == &job; });
    if (found == m_jobs.end())
        return;
    // The job goes once its end is handled; its runner has long returned from reporting it.
    const std::unique_ptr<ConversionJob> ended = std::move(*found);
    m_jobs.erase(found);
    applyJudgement(m_completion->fileEnded(*ended));
    if (m_run.BatchState() != BatchStates::StoppedNow) {
        m_run.fileEnded(ended->file().CurrentFileSize);
        if (!nothingLeftToStart()) {
            updateBatchFigures();
            BatchProgress progress = progressNow();
            if (m_run.ProgressBytes() > 0)
                progress.remainingDays = remainingDays();
            m_host.progress(progress);
            if (!convertingFiles().isEmpty())
                tellWorkingOn();
        }
    }
    scheduleStep();
}

void BatchController::applyJudgement(const ConversionCompletion::Judgement &judgement)
{
    const auto reported = [this](std::exception_ptr error) {
        m_host.errorRaised(error);
    };
    // The entry changes before the host hears of the file, so that what the host shows of the list is its new
    // state. The list saves itself when an entry goes or moves.
    reportingErrors(
        [&] {
            switch (judgement.fate) {
            case ConversionCompletion::EntryFate::Stays:
                break;
            case ConversionCompletion::EntryFate::Converted:
                m_queue.removeConverted(judgement.outcome.entry);
                break;
            case ConversionCompletion::EntryFate::MovesToEnd:
                m_queue.moveToEnd(judgement.outcome.entry);
                break;
            }
        },
        reported);
    reportingErrors([&] { m_host.fileEnded(judgement.outcome); }, reported);
}

void BatchController::stop()
{
    if (m_phase != Phase::Running || m_awaiting != Awaiting::Nothing)
        return;
    if (m_run.BatchState() != BatchStates::Running && m_run.BatchState() != BatchStates::StopWhenDone)
        return;
    m_awaiting = Awaiting::Stop;
    m_host.askStop([this](StopAnswer answer) {
        if (m_awaiting != Awaiting::Stop)
            return;
        m_awaiting = Awaiting::Nothing;
        // The record keeps a batch that finished while the question was open finished.
        m_run.stopAnswered(answer);
        if (m_run.BatchState() == BatchStates::StoppedNow)
            stopJobs();
        scheduleStep();
    });
}

void BatchController::stopForExit()
{
    if (m_phase != Phase::Running)
        return;
    m_forExit = true;
    m_run.stopNow();
    stopJobs();
    scheduleStep();
}

void BatchController::stopJobs()
{
    for (const auto &job : m_jobs)
        job->stop();
}
