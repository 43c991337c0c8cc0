#include "terminalhost.h"

#include "apperror.h"
#include "batchtexts.h"
#include "failure.h"
#include "fileoutcome.h"
#include "programdescription.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

/** The live line is redrawn at most this often; LAME's progress comes in a few times a second. */
constexpr qint64 RedrawMs = 250;

/** "Clear to the end of the line" after a carriage return: the line is drawn anew in place. */
constexpr char EraseLine[] = "\r\x1b[K";

// Bytes are gathered first and decoded together, so a multi-byte character is never split.
std::optional<QString> readLine(FILE *stream)
{
    QByteArray line;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        if (c == '\n')
            return QString::fromLocal8Bit(line);
        line.append(char(c));
    }
    // A last line without a newline still counts as an answer; an empty line gives an empty
    // string, distinct from the input's end.
    return line.isEmpty() ? std::nullopt : std::optional(QString::fromLocal8Bit(line));
}

} // namespace

TerminalStreams TerminalStreams::standard()
{
    TerminalStreams streams;
    // All three flags hang on standard error: with it redirected, nothing is drawn or asked even
    // if the other streams are terminals.
    const bool errTerminal = ::isatty(STDERR_FILENO) == 1;
    streams.liveLine = errTerminal;
    streams.outOnTerminal = errTerminal && ::isatty(STDOUT_FILENO) == 1;
    streams.canAsk = errTerminal && ::isatty(STDIN_FILENO) == 1;
    streams.readAnswer = [] {
        return readLine(stdin);
    };
    streams.columns = [] {
        winsize size{};
        return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? int(size.ws_col) : 0;
    };
    return streams;
}

TerminalHost::TerminalHost(const ProgramDescription &program, const BatchOptions &options, TerminalStreams streams)
    : m_program(program)
    , m_quiet(options.quiet)
    , m_streams(std::move(streams))
{
    // Quiet means failures only, and no progress line either.
    if (m_quiet)
        m_streams.liveLine = false;
}

TerminalHost::~TerminalHost() = default;

QString TerminalHost::playingTime(double seconds)
{
    // Rounding comes before the split into units, so 59.6 seconds become 1:00 and not 0:60.
    const qint64 whole = qint64(seconds + 0.5);
    const qint64 hours = whole / 3600;
    const QString minutesAndSeconds =
        u"%1:%2"_s.arg(hours > 0 ? u"%1"_s.arg(whole / 60 % 60, 2, 10, QChar(u'0')) : QString::number(whole / 60))
            .arg(whole % 60, 2, 10, QChar(u'0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

QString TerminalHost::shown(const QString &path)
{
    const QString relative = QDir::current().relativeFilePath(path);
    // The slash in the test matters: a file named "..a.wav" inside the working folder still counts
    // as below it.
    return relative.startsWith("../"_L1) || relative == ".."_L1 || QDir::isAbsolutePath(relative) ? path : relative;
}

QString TerminalHost::outcomeLine(const FileOutcome &outcome)
{
    switch (outcome.kind) {
    case FileVerdict::Kind::Stopped:
        return {};
    case FileVerdict::Kind::Failed:
    case FileVerdict::Kind::SourceCutShort:
        return u"FAIL  %1: %2"_s.arg(shown(outcome.sourcePath), outcome.failure ? outcome.failure->text() : QString());
    case FileVerdict::Kind::Done:
        break;
    }
    QString line = u"ok  %1 → %2"_s.arg(shown(outcome.sourcePath), shown(outcome.outputPath));
    if (outcome.audioSeconds) {
        line += "  "_L1 + playingTime(*outcome.audioSeconds);
        if (outcome.runSeconds > 0)
            line += u"  %1×"_s.arg(*outcome.audioSeconds / outcome.runSeconds, 0, 'f', 1);
    }
    if (!outcome.note.isEmpty())
        line += "  ("_L1 + outcome.note + u')';
    return line;
}

QString TerminalHost::progressLine(qint32 percent, qint32 filesEnded, qint32 totalFiles, const QString &remaining,
                                   int width)
{
    const QString figures = u"%1%"_s.arg(percent, 3);
    //: The progress line; %1 files ended of %n in the batch
    QString after = QCoreApplication::translate("TerminalHost", "  %1/%n files", nullptr, totalFiles).arg(filesEnded);
    if (!remaining.isEmpty())
        //: The progress line; %1 is the remaining time
        after += QCoreApplication::translate("TerminalHost", "  %1 left").arg(remaining);
    constexpr int WidestBar = 30;
    constexpr int NarrowestBar = 10;
    // The last column stays free: a terminal wraps a line that fills it.
    const int room = width > 0 ? width - 1 : int(figures.size() + after.size()) + WidestBar + 3;
    const int bar = std::min<int>(WidestBar, room - int(figures.size() + after.size()) - 3);
    QString line = figures;
    if (bar >= NarrowestBar) {
        const int filled = bar * std::clamp(percent, 0, 100) / 100;
        line += " ["_L1 + QString(filled, u'#') + QString(bar - filled, u'-') + u']';
    }
    line += after;
    return width > 0 ? line.left(room) : line;
}

void TerminalHost::askOverwrite(const QString &outputPath, std::function<void(OverwriteAnswer)> answer)
{
    answer(overwriteAnswer(outputPath));
}

OverwriteAnswer TerminalHost::overwriteAnswer(const QString &outputPath)
{
    // Nobody can answer a script: what exists stays.
    if (!m_streams.canAsk || !m_streams.readAnswer || m_keepingAll)
        return OverwriteAnswer::No;
    for (;;) {
        //: %1 is the output's path. The letters in brackets are what the user types, in English in every language:
        //: keep "[y]es, [n]o, [a]ll, n[o]ne" as it is, or add the translated words after it.
        write(m_streams.err,
              QCoreApplication::translate("TerminalHost", "%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: ")
                  .arg(shown(outputPath)),
              false);
        const std::optional<QString> answer = m_streams.readAnswer();
        // Ctrl+C at the question stops the program before anything starts.
        if (m_interrupted && m_interrupted())
            return OverwriteAnswer::Cancel;
        if (!answer)
            return OverwriteAnswer::No;
        const QString word = answer->trimmed().toLower();
        if (word.isEmpty() || word == "n"_L1 || word == "no"_L1)
            return OverwriteAnswer::No;
        if (word == "a"_L1 || word == "all"_L1)
            return OverwriteAnswer::YesToAll;
        // None: this output and every later one stay, without another question.
        if (word == "o"_L1 || word == "none"_L1) {
            m_keepingAll = true;
            return OverwriteAnswer::No;
        }
        if (word == "y"_L1 || word == "yes"_L1)
            return OverwriteAnswer::Yes;
    }
}

void TerminalHost::outputKept(const QString &sourcePath, const QString &outputPath)
{
    if (!m_quiet)
        //: "skip" begins the line in every language, as scripts look for it; %1 the source, %2 the output
        write(m_streams.out, QCoreApplication::translate("TerminalHost", "skip  %1 → %2: the output exists")
                                 .arg(shown(sourcePath), shown(outputPath)));
}

void TerminalHost::folderMade(const MadeFolder &folder)
{
    // In quotes, as the run log has it: a blank at the name's end, pasted with the path, shows.
    if (!m_quiet)
        write(m_streams.out, folder.text());
}

void TerminalHost::tellNotTaken(const QString &line, bool named)
{
    if (named) {
        m_failed = true;
        write(m_streams.err, "FAIL  "_L1 + line);
    } else if (!m_quiet) {
        write(m_streams.out, "skip  "_L1 + line);
    }
}

void TerminalHost::tellError(const QString &line)
{
    // Nothing resets m_failed, so a single failure decides anyFailed() for the host's lifetime.
    m_failed = true;
    write(m_streams.err, line);
}

void TerminalHost::startRefused(StartRefusal refusal, const QString &detail, const QString &reason)
{
    // Files skipped on purpose were each told by a line of their own, and are no failure. The window's words for an
    // unusable folder send the user to its Options; here the folder came from --output or the settings.
    QString text;
    switch (refusal) {
    case StartRefusal::AllOutputsKept:
        break;
    case StartRefusal::OutputFolderUnusable:
        text = QCoreApplication::translate("TerminalHost", "the output folder \"%1\" cannot be used: %2")
                   .arg(detail, reason);
        break;
    case StartRefusal::ConverterMissing:
    case StartRefusal::NoFiles:
    case StartRefusal::SameInputAndOutput:
    case StartRefusal::OverwriteDeclined:
        text = BatchTexts::refusal(m_program, refusal, detail, reason);
        break;
    }
    if (!text.isEmpty())
        tellError(text);
    over();
}

void TerminalHost::errorRaised(std::exception_ptr error)
{
    tellError(exceptionMessage(error));
}

void TerminalHost::batchStarted(qint32 totalFiles)
{
    m_running = true;
    m_percent = 0;
    m_filesEnded = 0;
    m_totalFiles = totalFiles;
    m_remaining.clear();
    drawLiveLine(true);
}

void TerminalHost::workingOn(const WorkingOn &files)
{
    m_totalFiles = files.totalFiles;
}

void TerminalHost::progress(const BatchProgress &progress)
{
    m_percent = progress.percent;
    m_filesEnded = progress.filesEnded;
    m_totalFiles = progress.totalFiles;
    if (const auto remaining = BatchTexts::remaining(progress))
        m_remaining = *remaining;
    drawLiveLine(false);
}

void TerminalHost::fileEnded(const FileOutcome &outcome)
{
    const QString line = outcomeLine(outcome);
    if (line.isEmpty())
        return;
    ++m_filesEnded;
    if (outcome.kind == FileVerdict::Kind::Done) {
        if (!m_quiet)
            write(m_streams.out, line);
    } else {
        m_failed = true;
        write(m_streams.err, line);
    }
    drawLiveLine(true);
}

QString TerminalHost::replacing()
{
    //: %1 is the option, "--overwrite=yes"
    return QCoreApplication::translate("TerminalHost", "with %1")
        .arg(BatchOptions::overwriteSwitch(BatchOptions::Overwrite::Yes));
}

void TerminalHost::albumGainNotWritten(const QString &album)
{
    // Not a failure: every file that converted is whole. It goes where the failures go all the same, as the user has
    // something to do.
    if (!m_quiet)
        write(m_streams.err, "note  "_L1 + FileNotes::albumGainNotWritten(album, replacing()));
}

void TerminalHost::batchEnded(const BatchSummary &)
{
    clearLiveLine();
    m_running = false;
}

void TerminalHost::finished(const BatchSummary &summary)
{
    // On a terminal the batch closes with the run log's summary: how many files in how long, and how many failed.
    // A stop is told wherever the errors go, so that a script's log says the files were not all converted.
    const bool stopped = summary.ending == BatchSummary::Ending::Stopped;
    if ((m_streams.liveLine || (stopped && !m_quiet)) && !summary.closingLines.isEmpty())
        write(m_streams.err, summary.closingLines.join(u'\n'));
    over();
}

void TerminalHost::over()
{
    if (m_onOver)
        m_onOver();
}

void TerminalHost::write(FILE *stream, const QString &line, bool endLine)
{
    const bool onTerminal = stream == m_streams.err || m_streams.outOnTerminal;
    if (onTerminal)
        clearLiveLine();
    std::fputs(line.toUtf8().constData(), stream);
    if (endLine)
        std::fputc('\n', stream);
    // Standard output and standard error are buffered apart: flushing each time keeps their lines
    // in order on a shared terminal and shows a question, which has no newline, before its answer
    // is read.
    std::fflush(stream);
}

void TerminalHost::clearLiveLine()
{
    // Also keeps escape codes out of a redirected standard error, where no line is ever drawn.
    if (!m_lineDrawn)
        return;
    std::fputs(EraseLine, m_streams.err);
    std::fflush(m_streams.err);
    m_lineDrawn = false;
}

void TerminalHost::drawLiveLine(bool now)
{
    if (!m_streams.liveLine || !m_running)
        return;
    if (!now && m_lineDrawn && m_sinceDrawn.isValid() && m_sinceDrawn.elapsed() < RedrawMs)
        return;
    const int width = m_streams.columns ? m_streams.columns() : 0;
    const QString line = progressLine(m_percent, m_filesEnded, m_totalFiles, m_remaining, width);
    std::fputs(EraseLine, m_streams.err);
    std::fputs(line.toUtf8().constData(), m_streams.err);
    std::fflush(m_streams.err);
    m_lineDrawn = true;
    m_sinceDrawn.start();
}
