/*
 * Turns a batch's events into terminal text: results on one stream, and failures, questions and a
 * progress line redrawn in place on the other. Before the batch, mayOverwrite() settles which
 * outputs may be replaced and records them in m_agreed; during it, askOverwrite() answers from
 * that record without prompting. A progress line needs watch() and setBatchRunning(true) first.
 * Text printed through write() wipes a drawn line if both share the terminal, with m_lineDrawn
 * telling whether one stands there. finish() removes the line and prints the closing summary.
 */
#include "terminalhost.h"

#include "apperror.h"
#include "batchrun.h"
#include "batchtexts.h"
#include "fileoutcome.h"
#include "outputpaths.h"
#include "programdescription.h"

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

// The program description is held by reference and must outlive the host.
TerminalHost::TerminalHost(const ProgramDescription &program, const BatchOptions &options, TerminalStreams streams)
    : m_program(program)
    , m_overwrite(options.overwrite)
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
        return u"FAIL  %1: %2"_s.arg(shown(outcome.sourcePath), outcome.reason);
    case FileVerdict::Kind::Done:
        break;
    }
    // Both paths go into one arg() call, so a file name holding "%2" is not taken for a
    // placeholder.
    QString line = u"ok  %1 → %2"_s.arg(shown(outcome.sourcePath), shown(outcome.outputPath));
    if (outcome.audioSeconds) {
        line += "  "_L1 + playingTime(*outcome.audioSeconds);
        // Speed as a multiple of playing time: 240 seconds of audio in 8 seconds give 30.0×. A run
        // time of zero would divide by zero, so the figure is left out.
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
    QString after = u"  %1/%2 files"_s.arg(filesEnded).arg(totalFiles);
    if (!remaining.isEmpty())
        after += u"  %1 left"_s.arg(remaining);
    constexpr int WidestBar = 30;
    constexpr int NarrowestBar = 10;
    // The last column stays free: a terminal wraps a line that fills it.
    const int room = width > 0 ? width - 1 : int(figures.size() + after.size()) + WidestBar + 3;
    // The 3 is for " [" and "]". At 60 columns room is 59; " 42%" takes 4 and "  5/12 files
    // 0:01:23 left" 26, which leaves a bar of 26. At 40 columns just 6 would remain, so the bar is
    // dropped.
    const int bar = std::min<int>(WidestBar, room - int(figures.size() + after.size()) - 3);
    QString line = figures;
    if (bar >= NarrowestBar) {
        // Without the clamp, a percentage outside 0 to 100 would give one of the two parts a
        // negative length. A bar of 26 at 42% has 10 filled places.
        const int filled = bar * std::clamp(percent, 0, 100) / 100;
        line += " ["_L1 + QString(filled, u'#') + QString(bar - filled, u'-') + u']';
    }
    line += after;
    // Even without a bar the text can be too long; a wrapped line could not be wiped, as EraseLine
    // clears a single row.
    return width > 0 ? line.left(room) : line;
}

bool TerminalHost::mayOverwrite(const QString &outputPath)
{
    switch (m_overwrite) {
    case BatchOptions::Overwrite::Yes:
        return true;
    case BatchOptions::Overwrite::No:
        return false;
    case BatchOptions::Overwrite::Ask:
        break;
    }
    const QString identity = OutputPaths::identity(outputPath);
    if (m_agreed.contains(identity))
        return true;
    if (m_agreedAll) {
        // Recorded one by one even after "all", because askOverwrite() looks in m_agreed and not
        // at m_agreedAll.
        m_agreed.insert(identity);
        return true;
    }
    // Nobody can answer a script: what exists stays.
    if (!m_streams.canAsk || !m_streams.readAnswer)
        return false;
    for (;;) {
        write(m_streams.err, u"%1 exists. Replace it? [y]es, [n]o, [a]ll: "_s.arg(shown(outputPath)), false);
        const std::optional<QString> answer = m_streams.readAnswer();
        // The input's end counts as no; asking again would loop for ever.
        if (!answer)
            return false;
        const QString word = answer->trimmed().toLower();
        // Enter alone means no, while an unknown word repeats the question.
        if (word.isEmpty() || word == "n"_L1 || word == "no"_L1)
            return false;
        if (word == "a"_L1 || word == "all"_L1)
            m_agreedAll = true;
        if (m_agreedAll || word == "y"_L1 || word == "yes"_L1) {
            m_agreed.insert(identity);
            return true;
        }
    }
}

// BatchController::startChecksPass() gives up the whole start on a No, so outputs that
// mayOverwrite() refused must be off the list before the batch starts. For a file that joins
// later, No fails that file alone.
OverwriteAnswer TerminalHost::askOverwrite(const QString &outputPath)
{
    // Every output that existed was asked about before the batch: one that turned up since stays as it is.
    if (m_overwrite == BatchOptions::Overwrite::Yes)
        return OverwriteAnswer::YesToAll;
    return m_agreed.contains(OutputPaths::identity(outputPath)) ? OverwriteAnswer::Yes : OverwriteAnswer::No;
}

void TerminalHost::tellKept(const QString &sourcePath, const QString &outputPath)
{
    // A kept output is not a failure: m_failed stays untouched.
    if (!m_quiet)
        write(m_streams.out, u"skip  %1 → %2: the output exists"_s.arg(shown(sourcePath), shown(outputPath)));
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

void TerminalHost::tellStartRefused(StartRefusal refusal, const QString &detail)
{
    switch (refusal) {
    case StartRefusal::ConverterMissing:
        tellError(BatchTexts::ConverterMissing.arg(detail));
        break;
    case StartRefusal::NoFiles:
        tellError(m_program.noFilesToConvert);
        break;
    case StartRefusal::SameInputAndOutput:
        tellError(BatchTexts::SameInputOutput);
        break;
    }
}

void TerminalHost::reportError(std::exception_ptr error)
{
    tellError(exceptionMessage(error));
}

void TerminalHost::setRemainingText(const QString &text)
{
    // The finished label takes the remaining time's place in the window; here the line simply ends.
    if (m_running && text != m_program.finishedLabel)
        m_remaining = text;
    drawLiveLine(false);
}

void TerminalHost::setBatchRunning(bool running)
{
    // Set before drawing, since drawLiveLine() does nothing while this is false.
    m_running = running;
    if (running) {
        m_remaining.clear();
        drawLiveLine(true);
    } else {
        clearLiveLine();
    }
}

void TerminalHost::showFileEnded(const FileOutcome &outcome)
{
    const QString line = outcomeLine(outcome);
    if (line.isEmpty())
        return;
    if (outcome.kind == FileVerdict::Kind::Done) {
        if (!m_quiet)
            write(m_streams.out, line);
    } else {
        m_failed = true;
        write(m_streams.err, line);
    }
    // With results going to a file, the old line still stands and the redraw interval could hold
    // the new one back; true bypasses it.
    drawLiveLine(true);
}

void TerminalHost::finish(bool interrupted)
{
    clearLiveLine();
    m_running = false;
    // Quiet mode and a redirected standard error both end here, without a summary.
    if (!m_streams.liveLine || !m_run)
        return;
    if (interrupted) {
        write(m_streams.err, u"Stopped: %1 of %2 files converted"_s.arg(m_run->DoneCount()).arg(m_run->TotalFiles()));
        return;
    }
    // The run log ends with its summary: how many files in how long, and how many failed.
    const QStringList &log = m_run->RunLog();
    // The summary is what follows the log's last blank entry; without such an entry nothing is
    // printed.
    const qsizetype summary = log.lastIndexOf(QString());
    if (summary >= 0)
        write(m_streams.err, log.mid(summary + 1).join(u'\n'));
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
    if (!m_streams.liveLine || !m_running || !m_run)
        return;
    // A wiped line is redrawn without waiting, because m_lineDrawn is false then.
    if (!now && m_lineDrawn && m_sinceDrawn.isValid() && m_sinceDrawn.elapsed() < RedrawMs)
        return;
    // Asked at each drawing, so the line follows a resized window.
    const int width = m_streams.columns ? m_streams.columns() : 0;
    const QString line = progressLine(m_run->BatchPercent(), m_run->DoneCount() + m_run->FailCount(),
                                      m_run->TotalFiles(), m_remaining, width);
    std::fputs(EraseLine, m_streams.err);
    std::fputs(line.toUtf8().constData(), m_streams.err);
    std::fflush(m_streams.err);
    m_lineDrawn = true;
    m_sinceDrawn.start();
}
