#include "conversioncompletion.h"

#include "apperror.h"
#include "batchfigures.h"
#include "batchhost.h"
#include "batchrun.h"
#include "conversionjob.h"
#include "failure.h"
#include "fileoutcome.h"
#include "filequeue.h"
#include "outputparser.h"
#include "programdescription.h"
#include "text.h"
#include "tfileitem.h"
#include "tglobalvars.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <unistd.h>

ConversionCompletion::ConversionCompletion(const ProgramDescription &program, const TSettings &settings, BatchRun &run,
                                           const FileQueue &fileList, BatchHost &host)
    : m_program(program)
    , m_settings(settings)
    , m_run(run)
    , m_queue(fileList)
    , m_host(host)
{}

void ConversionCompletion::attempt(const std::function<void()> &step)
{
    reportingErrors(step, [this](std::exception_ptr error) { m_host.errorRaised(error); });
}

ConversionCompletion::Judgement ConversionCompletion::fileEnded(ConversionJob &job)
{
    logLines(job);
    // Known before the source may go.
    const AlbumGain::Membership album = m_settings.ReplayGain
                                            ? AlbumGain::albumOf(job.file().CurrentSourcePath, job.sheetTrack())
                                            : AlbumGain::Membership{};
    const qint32 doneBefore = m_run.DoneCount();
    // A file that never reached its converter failed before the stop, whenever its end is told; one whose source
    // was still being looked at was stopped.
    const bool stopped = m_run.BatchState() == BatchStates::StoppedNow && (job.ran() || job.stoppedBeforeRun());
    const FileVerdict verdict = stopped ? FileVerdict::stopped() : job.verdict();
    Judgement judgement;
    switch (verdict.kind) {
    case FileVerdict::Kind::Stopped:
        // A stopped run is cut short: what it wrote goes, and an older output in its place stays. The row stays.
        job.discardOutput();
        judgement = {EntryFate::Stays, outcomeOf(job, FileVerdict::Kind::Stopped, std::nullopt)};
        break;
    case FileVerdict::Kind::Failed:
        job.discardOutput();
        judgement = judgeFailed(job, *verdict.failure);
        break;
    case FileVerdict::Kind::Done:
    case FileVerdict::Kind::SourceCutShort:
        if (const std::optional<Failure> failure = keepOutput(job))
            judgement = judgeFailed(job, *failure);
        else if (verdict.kind == FileVerdict::Kind::Done)
            judgement = judgeDone(job);
        else
            judgement = judgeFailed(job, *verdict.failure);
        break;
    }
    if (m_run.DoneCount() > doneBefore)
        m_albums.fileDone(album, job.file().CurrentOutputPath, job.loudness(), job.loudnessScale());
    else
        m_albums.fileNotConverted(album);
    return judgement;
}

void ConversionCompletion::fileLeftOut(const TFileItem &item)
{
    if (m_settings.ReplayGain)
        m_albums.fileNotConverted(AlbumGain::albumOf(item.fullPath(), item.Track));
}

std::optional<Failure> ConversionCompletion::keepOutput(ConversionJob &job)
{
    // Tags are a nicety: a file whose tags cannot be carried over is converted all the same, with a note.
    if (const QString note = job.copyTags(); !note.isEmpty())
        m_run.appendLog(note);
    // The tagger rewrote the file: what takes the output's place must still hold what was verified.
    if (const FileVerdict again = job.outputVerdict(); again.kind == FileVerdict::Kind::Failed) {
        job.discardOutput();
        return FailureReasons::taggedOutputDamaged(again.failure->text());
    }
    return job.putOutputInPlace();
}

void ConversionCompletion::logLines(const ConversionJob &job)
{
    // An empty line keeps each file's lines apart from the file before.
    if (m_filesLogged > 0)
        m_run.appendLog(QString());
    m_run.appendLog(job.logLines());
    m_run.appendLog(job.sourceNotes());
    ++m_filesLogged;
}

ConversionCompletion::Judgement ConversionCompletion::judgeDone(const ConversionJob &job)
{
    // The file is converted whether or not its source could go; the log says when it could not.
    const QString note = m_settings.Delete ? deleteSource(job) : QString();
    if (!note.isEmpty())
        m_run.appendLog(note);
    attempt([&] { fileDone(job); });
    m_run.fileDone();
    return {EntryFate::Converted, outcomeOf(job, FileVerdict::Kind::Done, std::nullopt, note)};
}

QString ConversionCompletion::deleteSource(const ConversionJob &job)
{
    const auto removed = [](const QString &path) {
        return ::unlink(QFile::encodeName(path).constData()) == 0 ? QString() : Text::systemError(errno);
    };
    const std::optional<SheetTrack> &track = job.sheetTrack();
    if (!track) {
        const QString failed = removed(job.file().CurrentSourcePath);
        return failed.isEmpty() ? QString() : FileNotes::sourceNotDeleted(failed);
    }
    const CueSheet &sheet = *track->sheet;
    QSet<int> &verified = m_verifiedTracks[sheet.path];
    verified.insert(track->track().number);
    if (verified.size() < qsizetype(sheet.tracks.size()))
        return {};
    QStringList sources = sheet.files();
    sources.append(sheet.path);
    QString why;
    for (const QString &file : std::as_const(sources)) {
        if (const QString failed = removed(file); !failed.isEmpty() && why.isEmpty())
            why = failed;
    }
    return why.isEmpty() ? QString() : FileNotes::sourceNotDeleted(why);
}

ConversionCompletion::Judgement ConversionCompletion::judgeFailed(const ConversionJob &job, const Failure &failure)
{
    const TFileProgress &file = job.file();
    m_run.fileFailed();
    // The reason first, in plain words, then the line that names the file.
    m_run.appendLog(failure.text());
    m_run.appendLog(m_program.errorLine.arg(file.CurrentSourcePath));
    return {EntryFate::MovesToEnd, outcomeOf(job, FileVerdict::Kind::Failed, failure)};
}

FileOutcome ConversionCompletion::outcomeOf(const ConversionJob &job, FileVerdict::Kind kind,
                                            const std::optional<Failure> &failure, const QString &note)
{
    const TFileProgress &file = job.file();
    return {file.CurrentSourcePath, file.CurrentOutputPath, kind,       failure, note,
            job.audioSeconds(),     job.runSeconds(),       job.entry()};
}

void ConversionCompletion::finishAlbums()
{
    attempt([&] {
        const AlbumGain::Ending ending = m_albums.finish(m_queue);
        for (const QString &album : ending.partial) {
            m_run.appendLog(FileNotes::albumGainNotWritten(album, m_replacing));
            m_host.albumGainNotWritten(album);
        }
        for (const QString &output : ending.untagged)
            m_run.appendLog(FileNotes::albumGainFailed(output));
    });
}

QStringList ConversionCompletion::finishBatch()
{
    finishAlbums();
    m_run.finish();
    const QString elapsed = BatchFigures::formatDuration(BatchFigures::elapsedDays(m_run.BatchStart()));
    QStringList closing;
    if (m_run.DoneCount() == 1)
        closing.append(m_program.doneOneFile.arg(elapsed));
    else
        closing.append(m_program.doneFiles.count(m_run.DoneCount()).arg(elapsed));
    if (m_run.FailCount() > 0)
        closing.append(failureSummary());
    m_run.appendLog(QString());
    m_run.appendLog(closing);
    return closing;
}

QStringList ConversionCompletion::stopBatch()
{
    //: The run log's last line after a stop; %1 is the number of files converted, %n the batch's count
    const QStringList closing{QCoreApplication::translate("ConversionCompletion", "Stopped: %1 of %n files converted",
                                                          nullptr, m_run.TotalFiles())
                                  .arg(m_run.DoneCount())};
    if (!m_run.RunLog().isEmpty())
        m_run.appendLog(QString());
    m_run.appendLog(closing);
    return closing;
}

QString ConversionCompletion::failureSummary() const
{
    if (m_run.FailCount() == 0)
        return {};
    return m_run.FailCount() == 1 ? m_program.failedOneFile : m_program.failedFiles.count(m_run.FailCount());
}

QString ConversionCompletion::summaryLine(const FileSummary &summary)
{
    //: A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed
    return QCoreApplication::translate("ConversionCompletion", "Encoded %1 samples in %2 (CPU: %3) (%4 x)")
        .arg(summary.frames, summary.realTime, summary.cpuTime, summary.ratio);
}

void ConversionCompletion::fileDone(const ConversionJob &job)
{
    if (const auto summary = job.fileSummary())
        m_run.appendLog(summaryLine(*summary));
}
