#include "conversionjob.h"

#include "failure.h"
#include "loudness.h"
#include "outputparser.h"
#include "paths.h"
#include "tagcopy.h"
#include "trackfeed.h"

#include <QFileInfo>
#include <QObject>

#include <mutex>
#include <thread>

namespace {

constexpr int OutputDeliveryPauseMs = 1000;

} // namespace

ConversionJob::ConversionJob(const ConversionKind &kind, EntryId entry, const TFileProgress &file,
                             ProgressTableLayout &layout, ParserEvents &events, JobOwner &owner,
                             TRedirector::ErrorHook onError, std::optional<SheetTrack> track)
    : m_kind(kind)
    , m_entry(entry)
    , m_file(file)
    , m_owner(owner)
    , m_parser(kind.makeParser(m_file, events, layout))
    , m_output(file.CurrentOutputPath)
    , m_reporter(std::make_unique<QObject>())
    , m_track(std::move(track))
{
    m_runner.OnError = std::move(onError);
}

/** What the job and the thread looking at its source share while it looks. */
struct ConversionJob::Inspection
{
    std::mutex mutex;
    /** Where the answer goes; none once the job has stopped waiting for it. */
    QObject *receiver = nullptr;
    std::stop_source stop;
};

ConversionJob::~ConversionJob()
{
    endInspection();
    if (m_loudness)
        m_loudness->cancel();
}

void ConversionJob::measureLoudness(double scale)
{
    m_loudness = std::make_shared<PendingLoudness>();
    m_loudnessScale = scale;
}

std::shared_ptr<const LoudnessMeter> ConversionJob::loudness() const
{
    return m_measuring ? m_loudness->wait() : nullptr;
}

std::optional<Failure> ConversionJob::prepareOutput()
{
    // What LAME's reader does not take as it is comes through a pipe named after what it is.
    if (m_source.excerpt) {
        m_feed = std::make_unique<TrackFeed>(m_track ? CueSheet::outputStem(m_track->track())
                                                     : QFileInfo(m_file.CurrentSourcePath).completeBaseName());
        if (std::optional<Failure> why = m_feed->prepare())
            return why;
    }
    return m_output.create();
}

QString ConversionJob::sourceSwitches() const
{
    // A track gain and peak, in UTF-16 frames of their own, take less than this.
    constexpr qint64 ReplayGainBytes = 256;
    return m_source.switches + m_kind.tagRoomSwitch(m_source.tagBytes + (m_loudness ? ReplayGainBytes : 0));
}

QString ConversionJob::inputPath() const
{
    return m_feed ? m_feed->pipePath() : m_file.CurrentSourcePath;
}

void ConversionJob::start(const QString &commandLine, bool ownProcessGroup)
{
    // The converter takes every core it can get; the desktop comes first.
    m_runner.setInitialPriority(TRedirector::IdlePriority);
    m_runner.setDefaultErrorMode(true);
    m_runner.KillOnDestroy = true;
    m_runner.OwnProcessGroup = ownProcessGroup;
    // LAME reports many times a second; the display shows one of them a second, so the window need not wake for
    // each.
    m_runner.DeliveryPauseMs = OutputDeliveryPauseMs;
    m_runner.OnData = [this](TRedirector *, const char *data, quint32 size) {
        m_parser->ConverterOutput(data, size);
        // A damaged stream is not worth reading on: the converter goes at once, its end is reported as usual.
        if (m_parser->stopWanted())
            stop();
    };
    m_runner.OnErrorData = m_runner.OnData;
    m_runner.OnTerminated = [this](TRedirector *) {
        m_runMs = m_runTime.elapsed();
        reportEnd();
    };
    m_runner.setCommandline(commandLine);
    m_runTime.start();
    m_runner.Execute();
    m_ran = true;
    // The source is read again beside LAME, on a core of its own; a track's feed measures what it feeds.
    if (m_feed && m_source.excerpt) {
        m_feed->start(*m_source.excerpt, m_loudness);
        m_measuring = bool(m_loudness);
    } else if (m_loudness) {
        std::thread([loudness = m_loudness, source = m_file.CurrentSourcePath] {
            loudness->finish(LoudnessMeter::measure(source, loudness->stopToken()));
        }).detach();
        m_measuring = true;
    }
}

void ConversionJob::inspectSource(std::function<void(std::optional<Failure>)> inspected,
                                  std::optional<SourceLook> early)
{
    auto inspection = std::make_shared<Inspection>();
    inspection->receiver = m_reporter.get();
    m_inspection = inspection;
    if (early) {
        inspectionFound(*inspection, std::move(*early), std::move(inspected));
        return;
    }
    // A thread of its own, so the window paints on while an hour of Vorbis is decoded for its peak. It owns what it
    // reads; the job may go before it is done, and a stop only makes it give up sooner.
    std::thread([inspection, &kind = m_kind, source = m_file.CurrentSourcePath, track = m_track,
                 inspected = std::move(inspected), this] {
        SourceLook look;
        look.failure = track ? TrackFeed::inspect(*track, look.facts)
                             : kind.checkSource(source, look.facts, inspection->stop.get_token());
        inspectionFound(*inspection, std::move(look), inspected);
    }).detach();
}

void ConversionJob::inspectionFound(Inspection &inspection, SourceLook look,
                                    std::function<void(std::optional<Failure>)> inspected)
{
    // Always as an event of its own: whoever started the look is still inside its step.
    const std::lock_guard lock(inspection.mutex);
    if (!inspection.receiver)
        return;
    QMetaObject::invokeMethod(
        inspection.receiver,
        [this, look = std::move(look), inspected = std::move(inspected)] {
            if (!m_inspection)
                return;
            m_inspection.reset();
            m_source = look.facts;
            inspected(look.failure);
        },
        Qt::QueuedConnection);
}

void ConversionJob::endInspection()
{
    if (!m_inspection)
        return;
    {
        const std::lock_guard lock(m_inspection->mutex);
        m_inspection->receiver = nullptr;
    }
    m_inspection->stop.request_stop();
    m_inspection.reset();
}

void ConversionJob::failWithoutRun(const Failure &reason)
{
    m_file.FileFailed = true;
    m_notRunReason = reason;
    reportEnd();
}

void ConversionJob::reportEnd()
{
    // Queued: the runner is still inside its hand-over, and whoever failed the job is still inside its step.
    QMetaObject::invokeMethod(
        m_reporter.get(), [this] { m_owner.jobEnded(*this); }, Qt::QueuedConnection);
}

void ConversionJob::stop()
{
    if (isInspecting()) {
        endInspection();
        m_stoppedBeforeRun = true;
        reportEnd();
        return;
    }
    if (m_runner.Active())
        m_runner.Terminate(0);
}

FileVerdict ConversionJob::verdict() const
{
    if (!m_ran)
        return FileVerdict::failed(m_notRunReason.value_or(FailureReasons::NoOutput));
    const FileVerdict verdict = runVerdict();
    if (verdict.kind != FileVerdict::Kind::Failed)
        return verdict;
    // A folder that filled up or turned read-only under the converter fails every file alike: the reason names
    // that, not whatever LAME said last.
    const std::optional<QString> trouble = m_output.writeTrouble();
    if (!trouble && !m_file.WriteFailed)
        return verdict;
    return FileVerdict::failed(
        FailureReasons::outputNotWritten(Paths::folderOf(m_output.outputPath()), trouble.value_or(QString())));
}

FileVerdict ConversionJob::runVerdict() const
{
    // A feed that could not give LAME its samples, or gave it something other than its header said: that is why.
    if (const TrackFeed::Outcome fed = m_feed ? m_feed->outcome() : TrackFeed::Outcome{}; fed.failure && !fed.brokeOff)
        return FileVerdict::failed(*fed.failure);
    // One that crashed, was killed or returned an error has cut its output short; one that ended before the
    // progress table began (input refused, input gone) has converted nothing.
    if (m_file.FileFailed)
        return FileVerdict::failed(FailureReasons::DamagedStream);
    if (m_runner.ExitSignal() != 0)
        return FileVerdict::failed(FailureReasons::signal(m_runner.ExitSignal()));
    if (m_runner.ExitStatus() != 0)
        return FileVerdict::failed(FailureReasons::exitStatus(m_runner.ExitStatus(), m_file.LastWords));
    if (!m_file.ProgressSeen)
        return FileVerdict::failed(FailureReasons::nothingConverted(m_file.LastWords));
    const QString written = m_output.workingPath();
    const QFileInfo output(written);
    if (!output.isFile() || output.size() == 0)
        return FileVerdict::failed(FailureReasons::NoOutput);
    // What LAME misread or cut short still ends with status 0: the output must hold all of the source.
    return outputVerdict();
}

FileVerdict ConversionJob::outputVerdict() const
{
    const TrackFeed::Outcome fed = m_feed ? m_feed->outcome() : TrackFeed::Outcome{};
    if (!fed.brokeOff || !m_source.length)
        return m_kind.verify(m_source, m_file, m_output.workingPath());
    // A source that broke off gave LAME what it held: an output that holds that much is kept, and the file fails.
    SourceFacts held = m_source;
    held.length->framesPresent = fed.framesFed;
    const FileVerdict verdict = m_kind.verify(held, m_file, m_output.workingPath());
    return verdict.kind == FileVerdict::Kind::Failed ? verdict : FileVerdict::sourceCutShort(*fed.failure);
}

QString ConversionJob::copyTags() const
{
    TagCopy::Values gain;
    if (const std::shared_ptr<const LoudnessMeter> meter = loudness()) {
        if (const std::optional<double> loudness = meter->loudness()) {
            gain.insert(QStringLiteral("REPLAYGAIN_TRACK_GAIN"), LoudnessMeter::gainText(*loudness, m_loudnessScale));
            gain.insert(QStringLiteral("REPLAYGAIN_TRACK_PEAK"),
                        LoudnessMeter::peakText(meter->peak(), m_loudnessScale));
        }
    }
    return m_track ? TagCopy::trackToMp3(*m_track, m_output.workingPath(), gain)
                   : m_kind.copyTags(m_file.CurrentSourcePath, m_output.workingPath(), gain);
}

std::optional<Failure> ConversionJob::putOutputInPlace()
{
    return m_output.putInPlace();
}

void ConversionJob::discardOutput()
{
    // A converter that does not end within the wait may still write: its file is left alone, hidden as it is.
    constexpr int StopWaitMs = 5000;
    if (!m_ran || m_runner.waitForExit(StopWaitMs))
        m_output.discard();
}

std::optional<double> ConversionJob::audioSeconds() const
{
    return m_source.audioSeconds();
}

double ConversionJob::runSeconds() const
{
    if (!m_ran)
        return 0;
    return double(m_runMs >= 0 ? m_runMs : m_runTime.elapsed()) / 1000.0;
}

std::optional<FileSummary> ConversionJob::fileSummary() const
{
    return m_parser->fileSummary();
}

const QStringList &ConversionJob::logLines() const
{
    return m_parser->logLines();
}
