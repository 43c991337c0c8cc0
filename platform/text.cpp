#include "text.h"

#include <cstring>

namespace Text {

QString trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QByteArray joinCrLf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QString withoutEscapes(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\x1b') {
            result.append(text.at(i));
            continue;
        }
        // A control sequence runs from ESC "[" through its parameters to the first letter (0x40 to 0x7E).
        if (i + 1 < text.size() && text.at(i + 1) == u'[') {
            i += 2;
            while (i < text.size() && (text.at(i).unicode() < 0x40 || text.at(i).unicode() > 0x7e))
                ++i;
        }
    }
    return result;
}

QString systemError(int errorCode)
{
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

} // namespace Text
