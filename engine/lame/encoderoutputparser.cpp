#include "encoderoutputparser.h"

#include "fileprogress.h"
#include "parserevents.h"
#include "text.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString StatisticsHeader = QStringLiteral("----- bitrate statistics -----");
const QString AverageLine = QStringLiteral("average:");
// LAME 3.100 prints the table header after a bare CR, so it starts a line of its own.
const QString TableHeader = QStringLiteral("    Frame          ");
const QString EncodingAs = QStringLiteral("Encoding as ");
const QString Encoding = QStringLiteral("Encoding ");
/** A progress line has its frame counts and percentage in front of at least this many "|" separators. */
constexpr qsizetype ProgressFieldSeparators = 3;
/**
 * LAME 3.100 draws each histogram under a dashed rule that carries a time mark; the closing histogram's rule is
 * dashes only, and so is a running one's close to the end of a long file, when the mark has moved off the rule.
 */
constexpr qsizetype MinimumRuleLength = 20;

/** "Encoding as 44.1 kHz j-stereo MPEG-1 Layer III (11x) 128 kbps qval=3": the output's rate and kind. */
const QRegularExpression
    EncodingAsPattern(QStringLiteral(R"(^Encoding as ([0-9.]+) kHz .*MPEG-(1|2|2\.5) Layer (I{1,3})\b)"));

/**
 * The frame number and total of a progress line ("   767/767   (100%)|…"); the total is 0 while unknown. Read
 * on every progress line, so on views of the line, without copies.
 */
std::pair<qint64, qint64> frameCounts(const QString &line)
{
    const auto number = [](QStringView text) {
        bool ok = false;
        const qint64 value = text.trimmed().toLongLong(&ok, 10);
        return ok ? value : 0;
    };
    const QStringView view(line);
    const qsizetype slash = view.indexOf(u'/');
    const QStringView rest = view.mid(slash + 1).trimmed();
    qsizetype end = 0;
    while (end < rest.size() && rest.at(end) != u' ' && rest.at(end) != u'(')
        ++end;
    return {number(view.left(slash)), number(rest.left(end))};
}

bool isClosingRule(const QString &plainLine)
{
    const QString rule = Text::trimmed(plainLine);
    return rule.size() >= MinimumRuleLength && rule.count(u'-') == rule.size();
}

} // namespace

EncoderOutputParser::EncoderOutputParser(TFileProgress &file, ParserEvents &events, ProgressTableLayout &layout)
    : OutputParser(file, events)
    , m_layout(layout)
{}

void EncoderOutputParser::chunkStarted()
{
    m_statisticsNote.clear();
}

void EncoderOutputParser::handleLine(QStringView view, qsizetype lineCount)
{
    const QString line = view.toString();
    if (line.startsWith(StatisticsHeader)) {
        m_statisticsNote = m_file.LastProgressLine;
        m_file.StatsMode = true;
        logLine(line);
    } else if (m_file.StatsMode) {
        logLine(line);
        if (line.startsWith(AverageLine))
            m_file.LastProgressLine = m_statisticsNote;
    } else if (m_file.ProgressSeen) {
        tableLine(line, lineCount);
    } else if (line.startsWith(TableHeader)) {
        m_file.ProgressSeen = true;
        m_finalBlock = FinalBlock::NotYet;
    } else if (line.startsWith(EncodingAs)) {
        encodingParameters(line);
    } else if (line.startsWith(Encoding)) {
        m_events.fileNamed(m_file);
    } else {
        noteLastWords(line);
    }
}

void EncoderOutputParser::encodingParameters(const QString &line)
{
    const QRegularExpressionMatch match = EncodingAsPattern.match(line);
    if (!match.hasMatch())
        return;
    m_file.OutputRate = qint32(std::lround(match.captured(1).toDouble() * 1000));
    const QString version = match.captured(2);
    const int layer = int(match.captured(3).size());
    m_file.SamplesPerFrame = layer == 1 ? 384 : (layer == 2 || version == u"1") ? 1152 : 576;
}

bool EncoderOutputParser::isProgressLine(const QString &line)
{
    const qsizetype size = line.size();
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < size && line.at(at) == u' ')
            ++at;
    };
    const auto skipDigits = [&] {
        const qsizetype start = at;
        while (at < size && line.at(at) >= u'0' && line.at(at) <= u'9')
            ++at;
        return at > start;
    };
    const auto skip = [&](char16_t expected) {
        if (at >= size || line.at(at) != expected)
            return false;
        ++at;
        return true;
    };
    skipBlanks();
    if (!skipDigits() || !skip(u'/'))
        return false;
    skipBlanks();
    skipDigits(); // the total is still blank on the table's first line
    skipBlanks();
    skip(u'('); // a percentage of 100 may push the bracket aside
    skipBlanks();
    if (!skipDigits() || !skip(u'%'))
        return false;
    skip(u')');
    return QStringView(line).mid(at).count(u'|') >= ProgressFieldSeparators;
}

void EncoderOutputParser::tableLine(const QString &line, qsizetype lineCount)
{
    switch (m_finalBlock) {
    case FinalBlock::Copying:
        // The histogram's lines each clear the rest of their terminal line; the first line without does not
        // belong to it.
        if (line.contains(u'\x1b')) {
            logLine(Text::withoutEscapes(line));
            return;
        }
        m_finalBlock = FinalBlock::Over;
        noteLastWords(line);
        return;
    case FinalBlock::Over:
        noteLastWords(line);
        return;
    case FinalBlock::NotYet:
        break;
    }
    if (isProgressLine(line)) {
        progressStep(line, lineCount);
        return;
    }
    const QString plain = Text::withoutEscapes(line);
    // The closing histogram follows the progress line that reached the total (when LAME knows one).
    const bool tableComplete = m_file.FramesTotal <= 0 || m_file.FramesDone >= m_file.FramesTotal;
    if (tableComplete && isClosingRule(plain)) {
        m_finalBlock = FinalBlock::Copying;
        logLine(plain);
    } else if (!line.contains(u'\x1b')) {
        // The histogram's lines clear the rest of their terminal line; other lines are LAME's own words.
        noteLastWords(plain);
    }
}

void EncoderOutputParser::progressStep(const QString &line, qsizetype lineCount)
{
    if (m_layout.PercentColumn == 0)
        m_layout.PercentColumn = qint32(line.indexOf(u'%') + 1) - 3;

    QString field = Text::trimmed(line.mid(std::max(m_layout.PercentColumn, 1) - 1, 3));
    if (field.startsWith(u'('))
        field.remove(0, 1);
    const qint64 percent = decimalOrZero(field);
    if (percent >= 1 && percent <= 100)
        m_file.CurrentPercent = qint32(percent);

    m_events.progressLine(m_file, lineCount);
    m_file.LastProgressLine = line;
    std::tie(m_file.FramesDone, m_file.FramesTotal) = frameCounts(line);
}

namespace {

/** The summary from its four pieces, or nothing when the frame count is no number above 0. */
std::optional<FileSummary> summaryOf(const QString &frames, const QString &cpuTime, const QString &realTime,
                                     const QString &ratio)
{
    bool ok = false;
    const qint64 count = frames.toLongLong(&ok, 10);
    if (!ok || count <= 0)
        return std::nullopt;
    return FileSummary{frames, realTime, cpuTime, ratio};
}

} // namespace

std::optional<FileSummary> EncoderOutputParser::summaryFromColumns(const QString &lastProgressLine)
{
    const auto piece = [&](int first, int last) {
        return Text::trimmed(lastProgressLine.mid(first - 1, last - first + 1));
    };
    return summaryOf(piece(9, 13), piece(21, 28), piece(39, 46), piece(57, 66));
}

std::optional<FileSummary> EncoderOutputParser::summaryFromFields(const QString &lastProgressLine)
{
    // "   767/767   (100%)|    0:00/    0:00|    0:00/    0:00|   33.471x|    0:00 "
    const QStringList fields = lastProgressLine.split(u'|');
    if (fields.size() < 4)
        return std::nullopt;
    const QString counts = fields.at(0);
    const qsizetype slash = counts.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    // The total is the word after the slash, whether or not a bracket stands before the percentage.
    const QString total = Text::trimmed(counts.mid(slash + 1)).section(u' ', 0, 0);
    const auto timeUsed = [](const QString &field) {
        return Text::trimmed(field.section(u'/', 0, 0));
    };
    QString ratio = Text::trimmed(fields.at(3));
    if (ratio.endsWith(u'x'))
        ratio.chop(1);
    return summaryOf(total, timeUsed(fields.at(1)), timeUsed(fields.at(2)), Text::trimmed(ratio));
}

std::optional<FileSummary> EncoderOutputParser::fileSummary() const
{
    // Only a converter that printed the old statistics block keeps the old columns.
    return m_file.StatsMode ? summaryFromColumns(m_file.LastProgressLine) : summaryFromFields(m_file.LastProgressLine);
}
