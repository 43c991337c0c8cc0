#include "conversionjob.h"

#include "decoderoutputparser.h"
#include "encoderoutputparser.h"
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

ConversionJob::ConversionJob(const ProgramDescription &program, const TFileProgress &file, JobOwner &owner,
                             TRedirector::ErrorHook onError)
    : m_file(file)
    , m_owner(owner)
{
    ParserEvents &events = *this;
    if (program.isEncoder())
        m_parser = std::make_unique<EncoderOutputParser>(m_file, events);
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

void ConversionJob::failWithoutRun()
{
    m_file.FileFailed = true;
    m_owner.jobEnded(*this);
}

void ConversionJob::stop()
{
    if (m_runner.Active())
        m_runner.Terminate(0);
}

bool ConversionJob::ranCleanly() const
{
    // A run that ended before the progress table began (input refused, input gone) has converted nothing;
    // one that crashed, was killed or returned an error after it began has cut its output short.
    if (!m_ran || m_file.FileFailed || !m_file.ProgressSeen || m_runner.ExitSignal() != 0 || m_runner.ExitStatus() != 0)
        return false;
    const QFileInfo output(m_file.CurrentOutputPath);
    return output.isFile() && output.size() > 0;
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
