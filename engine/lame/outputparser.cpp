#include "outputparser.h"

#include "fileprogress.h"
#include "parserevents.h"
#include "text.h"

#include <cstring>
#include <utility>

OutputParser::OutputParser(TFileProgress &file, ParserEvents &events)
    : m_file(file)
    , m_events(events)
{}

namespace {

/** The chunk's text: 8-bit text up to the first zero byte. */
QString chunkText(const char *data, quint32 size)
{
    const void *zero = std::memchr(data, 0, size);
    const qsizetype length = zero ? static_cast<const char *>(zero) - data : qsizetype(size);
    return QString::fromLocal8Bit(data, length);
}

} // namespace

void OutputParser::ConverterOutput(const char *data, quint32 size)
{
    chunkStarted();
    const QString text = chunkText(data, size);
    // LAME 3.100 says "Error writing mp3 output" when a write fails, on the line of its histogram's end. Looked for
    // once in the chunk: a decoder's chunk holds thousands of progress lines.
    if (text.contains(QLatin1StringView("Error writing")))
        m_file.WriteFailed = true;
    // Views: a decoder's chunk holds thousands of lines, and most of them need no string of their own.
    const QList<QStringView> lines = Text::lineViews(text);
    for (const QStringView line : lines) {
        if (!Text::trimmedView(line).isEmpty())
            handleLine(line, lines.size());
    }
    // Only a chunk's last such line can be the converter's last words.
    if (!m_lastWords.isNull())
        m_file.LastWords = Text::trimmed(Text::withoutEscapes(std::exchange(m_lastWords, QString())));
    m_events.chunkRead(m_file);
}

void OutputParser::noteLastWords(const QString &line)
{
    m_lastWords = line;
}

qint64 OutputParser::decimalOrZero(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool ok = false;
    const qint64 value = text.mid(i).toLongLong(&ok, 10);
    return ok ? value : 0;
}
