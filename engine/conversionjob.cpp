#include "conversionjob.h"

#include "decoderoutputparser.h"
#include "encoderoutputparser.h"
#include "failurereasons.h"
#include "filekind.h"
#include "outputverification.h"
#include "programdescription.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

/** Size, change time in nanoseconds and file number of a file, or nothing when there is none. */
std::optional<std::tuple<qint64, qint64, quint64>> stampOf(const QString &path)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return std::tuple{qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                      quint64(status.st_ino)};
}

} // namespace

ConversionJob::ConversionJob(const ProgramDescription &program, const TFileProgress &file, ProgressTableLayout &layout,
                             JobOwner &owner, TRedirector::ErrorHook onError)
    : m_program(program)
    , m_file(file)
    , m_owner(owner)
{
    ParserEvents &events = *this;
    if (program.isEncoder())
        m_parser = std::make_unique<EncoderOutputParser>(m_file, events, layout);
    else
        m_parser = std::make_unique<DecoderOutputParser>(m_file, events);
    m_runner.OnError = std::move(onError);
}

ConversionJob::~ConversionJob() = default;

void ConversionJob::start(const QString &commandLine)
{
    // The converter takes every core it can get; the desktop comes first.
    m_runner.setInitialPriority(TRedirector::IdlePriority);
    m_runner.setDefaultErrorMode(true);
    m_runner.KillOnDestroy = true;
    m_runner.OnData = [this](TRedirector *, const char *data, quint32 size) {
        m_parser->ConverterOutput(data, size);
    };
    m_runner.OnErrorData = m_runner.OnData;
    m_runner.OnTerminated = [this](TRedirector *) {
        m_owner.jobEnded(*this);
    };
    m_runner.setCommandline(commandLine);
    m_outputBefore = stampOf(m_file.CurrentOutputPath);
    m_runner.Execute();
    m_ran = true;
}

QString ConversionJob::checkSource()
{
    const QString &source = m_file.CurrentSourcePath;
    if (m_program.isEncoder()) {
        m_sourceWave = WaveHeader::read(source);
        if (m_sourceWave)
            return WaveHeader::refusal(*m_sourceWave);
    } else {
        m_sourceStream = MpegAudio::findStream(source);
        if (m_sourceStream)
            return {};
    }
    // Not what the program converts: say why it could not be read, or what it is instead.
    if (QFile file(source); !file.open(QIODevice::ReadOnly))
        return file.exists() ? FailureReasons::SourceUnreadable : FailureReasons::SourceGone;
    const QString kind = FileKind::describeFile(source);
    return m_program.isEncoder() ? FailureReasons::notWave(kind) : FailureReasons::notMpegAudio(kind);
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

QString ConversionJob::failureReason() const
{
    if (!m_ran)
        return m_notRunReason;
    // One that crashed, was killed or returned an error has cut its output short; one that ended before the
    // progress table began (input refused, input gone) has converted nothing.
    if (m_file.FileFailed)
        return FailureReasons::DamagedStream;
    if (m_runner.ExitSignal() != 0)
        return FailureReasons::signal(m_runner.ExitSignal());
    if (m_runner.ExitStatus() != 0)
        return FailureReasons::exitStatus(m_runner.ExitStatus(), m_file.LastWords);
    if (!m_file.ProgressSeen)
        return FailureReasons::nothingConverted(m_file.LastWords);
    const QFileInfo output(m_file.CurrentOutputPath);
    if (!output.isFile() || output.size() == 0)
        return FailureReasons::NoOutput;
    // What LAME misread or cut short still ends with status 0: the output must hold all of the source.
    if (m_sourceWave)
        return OutputVerification::checkEncoded(*m_sourceWave, m_file, MpegAudio::findStream(m_file.CurrentOutputPath));
    if (m_sourceStream)
        return OutputVerification::checkDecoded(*m_sourceStream, m_file, WaveHeader::read(m_file.CurrentOutputPath));
    return {};
}

std::optional<FileSummary> ConversionJob::fileSummary() const
{
    return m_parser->fileSummary();
}

bool ConversionJob::changedOutput() const
{
    if (!m_ran)
        return false;
    const auto now = stampOf(m_file.CurrentOutputPath);
    return now && now != m_outputBefore;
}

void ConversionJob::fileNamed()
{
    m_owner.jobNamedFile(*this);
}

bool ConversionJob::progressed()
{
    return m_owner.jobProgressed(*this);
}

void ConversionJob::remainingDue()
{
    m_owner.jobRemainingDue(*this);
}

void ConversionJob::logLine(const QString &line)
{
    m_logLines.append(line);
}

void ConversionJob::stopRequested()
{
    // A damaged stream is not worth reading on: the converter goes at once, its end is reported as usual.
    stop();
}
