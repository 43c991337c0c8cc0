#include "outputparser.h"

#include "fileprogress.h"
#include "text.h"

#include <cstring>

OutputParser::OutputParser(TFileProgress &file, ParserEvents &events)
    : m_file(file)
    , m_events(events)
{}

QStringList OutputParser::chunkLines(const char *data, quint32 size)
{
    const void *zero = std::memchr(data, 0, size);
    const qsizetype length = zero ? static_cast<const char *>(zero) - data : qsizetype(size);
    return Text::splitLines(QString::fromLocal8Bit(data, length));
}

void OutputParser::ConverterOutput(const char *data, quint32 size)
{
    chunkStarted();
    const QStringList lines = chunkLines(data, size);
    for (const QString &line : lines) {
        if (Text::trimmed(line).isEmpty())
            continue;
        // LAME 3.100 says "Error writing mp3 output" when a write fails, on the line of its histogram's end.
        if (line.contains(QLatin1StringView("Error writing")))
            m_file.WriteFailed = true;
        handleLine(line, lines.size());
    }
}

void OutputParser::noteLastWords(const QString &line)
{
    m_file.LastWords = Text::trimmed(Text::withoutEscapes(line));
}

qint64 OutputParser::decimalOrZero(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool ok = false;
    const qint64 value = QStringView(text).mid(i).toLongLong(&ok, 10);
    return ok ? value : 0;
}
