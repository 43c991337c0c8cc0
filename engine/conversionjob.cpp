#include "conversionjob.h"

#include "audiosource.h"
#include "decoderoutputparser.h"
#include "encoderoutputparser.h"
#include "failurereasons.h"
#include "filekind.h"
#include "outputverification.h"
#include "paths.h"
#include "programdescription.h"
#include "tagcopy.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int OutputDeliveryPauseMs = 1000;

} // namespace

ConversionJob::ConversionJob(const ProgramDescription &program, const TFileProgress &file, ProgressTableLayout &layout,
                             ParserEvents &events, JobOwner &owner, TRedirector::ErrorHook onError)
    : m_program(program)
    , m_file(file)
    , m_owner(owner)
    , m_output(file.CurrentOutputPath)
{
    if (program.isEncoder())
        m_parser = std::make_unique<EncoderOutputParser>(m_file, events, layout);
    else
        m_parser = std::make_unique<DecoderOutputParser>(m_file, events);
    m_runner.OnError = std::move(onError);
}

ConversionJob::~ConversionJob() = default;

QString ConversionJob::prepareOutput()
{
    return m_output.create();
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
        m_owner.jobEnded(*this);
    };
    m_runner.setCommandline(commandLine);
    m_runTime.start();
    m_runner.Execute();
    m_ran = true;
}

QString ConversionJob::checkSource()
{
    const QString &source = m_file.CurrentSourcePath;
    if (m_program.isEncoder()) {
        // A WAV file by its own header, whose sizes LAME takes as they stand; anything else as LAME's reader sees it.
        if (const auto wave = WaveHeader::read(source)) {
            const QString refusal = WaveHeader::refusal(*wave);
            if (refusal.isEmpty())
                acceptSource(OutputVerification::SourceLength::of(*wave), wave->formatTag == WaveHeader::IeeeFloat);
            return refusal;
        }
        if (const auto facts = AudioSource::read(source)) {
            if (facts->channels < 1 || facts->channels > 2)
                return FailureReasons::channels(facts->channels);
            acceptSource({facts->frames, facts->frames, double(facts->sampleRate)}, facts->floatCoded);
            return {};
        }
    } else {
        m_sourceStream = MpegAudio::findStream(source);
        if (m_sourceStream) {
            MpegAudio::walkFrames(source, *m_sourceStream);
            return MpegAudio::refusal(*m_sourceStream);
        }
    }
    // Not what the program converts: say why it could not be read, or what it is instead.
    if (QFile file(source); !file.open(QIODevice::ReadOnly))
        return file.exists() ? FailureReasons::SourceUnreadable : FailureReasons::SourceGone;
    const QString kind = FileKind::describeFile(source);
    if (!m_program.isEncoder())
        return FailureReasons::notMpegAudio(kind);
    if (kind == FileKind::WaveKind)
        return FailureReasons::DamagedWaveHeader;
    // A file named as a WAV file is judged as one; any other is no audio LAME reads.
    return Paths::extensionOf(source).compare(u".wav", Qt::CaseInsensitive) == 0 ? FailureReasons::notWave(kind)
                                                                                 : FailureReasons::notAudio(kind);
}

void ConversionJob::acceptSource(const OutputVerification::SourceLength &length, bool floatCoded)
{
    m_sourceLength = length;
    if (floatCoded) {
        if (const auto peak = AudioSource::floatPeak(m_file.CurrentSourcePath))
            m_sourceSwitches = AudioSource::scaleSwitch(*peak);
    }
}

void ConversionJob::failWithoutRun(const QString &reason)
{
    m_file.FileFailed = true;
    m_notRunReason = reason;
    m_owner.jobEnded(*this);
}

void ConversionJob::stop()
{
    if (m_runner.Active())
        m_runner.Terminate(0);
}

FileVerdict ConversionJob::verdict() const
{
    if (!m_ran)
        return FileVerdict::failed(m_notRunReason);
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
    if (m_sourceLength)
        return OutputVerification::checkEncoded(*m_sourceLength, m_file, MpegAudio::findStream(written));
    if (m_sourceStream)
        return OutputVerification::checkDecoded(*m_sourceStream, m_file, WaveHeader::read(written));
    return FileVerdict::done();
}

QString ConversionJob::copyTags() const
{
    const QString &source = m_file.CurrentSourcePath;
    return m_program.isEncoder() ? TagCopy::toMp3(source, m_output.workingPath())
                                 : TagCopy::toWave(source, m_output.workingPath());
}

QString ConversionJob::putOutputInPlace()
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
    if (m_sourceLength && m_sourceLength->sampleRate > 0)
        return double(m_sourceLength->framesPresent) / m_sourceLength->sampleRate;
    if (m_sourceStream && m_sourceStream->framesFound > 0 && m_sourceStream->header.sampleRate > 0)
        return double(m_sourceStream->framesFound) * m_sourceStream->header.samplesPerFrame() /
               m_sourceStream->header.sampleRate;
    return std::nullopt;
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
