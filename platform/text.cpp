/*
 * Trims, splits and joins text, and turns error codes into words. The view functions do the
 * scanning without copying any characters; trimmed and splitLines run them and copy out what has
 * to outlive the source text.
 */
#include "text.h"

#include <algorithm>
#include <cstring>

namespace Text {

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString trimmed(const QString &text)
{
    // A text with nothing to trim is handed back as it is, so only a shortened one costs a new
    // string.
    const QStringView kept = trimmedView(text);
    return kept.size() == text.size() ? text : kept.toString();
}

QList<QStringView> lineViews(QStringView text)
{
    QList<QStringView> lines;
    const qsizetype size = text.size();
    // The next CR and LF, each found by the library's vector search and kept until passed.
    qsizetype cr = -2;
    // -2 stands for not searched yet and -1 for none left, so a text without any CR is searched
    // for one just once.
    qsizetype lf = -2;
    qsizetype begin = 0;
    while (begin < size) {
        if (cr != -1 && cr < begin)
            cr = text.indexOf(u'\r', begin);
        if (lf != -1 && lf < begin)
            lf = text.indexOf(u'\n', begin);
        const qsizetype end = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        if (end < 0)
            break;
        lines.append(text.mid(begin, end - begin));
        // CR directly followed by LF counts as one end: in "a\r\nb" cr is 1 and lf is 2, so the
        // next line begins at 3.
        begin = end + (end == cr && lf == end + 1 ? 2 : 1);
    }
    if (begin < size)
        lines.append(text.mid(begin));
    return lines;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    for (const QStringView line : lineViews(text))
        lines.append(line.toString());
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
    if (!text.contains(u'\x1b'))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\x1b') {
            result.append(text.at(i));
            continue;
        }
        // A control sequence runs from ESC "[" through its parameters to the first letter (0x40 to 0x7E).
        if (i + 1 < text.size() && text.at(i + 1) == u'[') {
            // The scan stops on the final letter and the loop's own step passes it. An unfinished
            // sequence swallows the rest of the text; an ESC without "[" loses only itself.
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
