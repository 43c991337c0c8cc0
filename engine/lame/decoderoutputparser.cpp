#include "decoderoutputparser.h"

#include "fileprogress.h"
#include "parserevents.h"
#include "text.h"

#include <cmath>
#include <tuple>

namespace {

const QString BitstreamProblem = QStringLiteral("bitstream problem:");
// LAME 3.100 prints no header of its own: its first "Frame# " line stands for one.
const QString TableHeader = QStringLiteral("Frame# ");
const QString OutputLine = QStringLiteral("output: ");
const QString InputLine = QStringLiteral("input: ");

/** Copy with 1-based start: a start before 1 or a negative count gives what the old string routine gave. */
QStringView copy(QStringView text, qsizetype start, qsizetype count)
{
    const qsizetype from = std::max<qsizetype>(start, 1) - 1;
    if (count <= 0 || from >= text.size())
        return {};
    return text.mid(from, std::min(count, text.size() - from));
}

/** The percentage of a frame number and total, or nothing when they give none. */
std::optional<qint32> percentOf(const std::pair<qint64, qint64> &counts)
{
    const auto [frames, totalFrames] = counts;
    if (totalFrames <= 0)
        return std::nullopt;
    // The product is a 32-bit value: an absurd frame count wraps instead of overflowing.
    const double value = double(static_cast<qint32>(static_cast<quint64>(frames) * 100U)) / double(totalFrames);
    if (value <= 0 || value > 100)
        return std::nullopt;
    return static_cast<qint32>(std::nearbyint(value));
}

} // namespace

void DecoderOutputParser::handleLine(QStringView line, qsizetype lineCount)
{
    if (line.startsWith(BitstreamProblem)) {
        // Whatever LAME wrote of a damaged stream is cut short: the file fails and its source stays.
        m_file.FileFailed = true;
        wantStop();
    }
    if (m_file.ProgressSeen)
        progressStep(line, lineCount);
    else if (line.startsWith(TableHeader)) {
        m_file.ProgressSeen = true;
        std::tie(m_file.FramesDone, m_file.FramesTotal) = frameCounts(line);
    } else if (line.startsWith(OutputLine))
        return;
    else if (line.startsWith(InputLine))
        m_events.fileNamed(m_file);
    else
        noteLastWords(line.toString());
}

std::optional<qint32> DecoderOutputParser::framePercent(QStringView line)
{
    return percentOf(frameCounts(line));
}

std::pair<qint64, qint64> DecoderOutputParser::frameCounts(QStringView line)
{
    QStringView frame;
    QStringView total;
    const qsizetype bracket = line.indexOf(u'[') + 1;
    if (bracket > 0) {
        const qsizetype close = line.indexOf(u']') + 1;
        frame = copy(line, 7, bracket - 7);
        total = copy(line, bracket + 1, close - bracket - 1);
    } else {
        const qsizetype slash = line.indexOf(u'/') + 1;
        frame = copy(line, 7, slash - 7);
        total = copy(line, slash + 1, 7);
    }
    return {decimalOrZero(Text::trimmedView(frame)), decimalOrZero(Text::trimmedView(total))};
}

void DecoderOutputParser::progressStep(QStringView line, qsizetype lineCount)
{
    const auto counts = frameCounts(line);
    if (const auto percent = percentOf(counts))
        m_file.CurrentPercent = *percent;
    if (line.startsWith(TableHeader))
        std::tie(m_file.FramesDone, m_file.FramesTotal) = counts;
    else
        noteLastWords(line.toString());
    m_events.progressLine(m_file, lineCount);
}
