/*
 * Reads and changes ini files as plain lists of lines. Each read loads the file, finds the
 * section's header with findSection and looks through the lines up to sectionEnd; each write does
 * the same, alters the list and passes it to save. Lines are only interpreted by sectionName and
 * keyName, never converted to another form, which is why comments and unknown text survive. Since
 * nothing is cached between calls, a change made by someone else is seen by the next call.
 */
#include "inifile.h"

#include "apperror.h"
#include "filewriter.h"
#include "text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

// Only space and tab count as blanks here, fewer than Text::trimmed removes.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

/** The section name of a "[name]" line, or nothing for any other line. */
std::optional<QString> sectionName(const QString &line)
{
    const QString text = trimBlanks(line);
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    // Text after the bracket is ignored, so "[ Main ] x" gives "Main". Without a closing bracket
    // the length -1 takes everything to the line's end.
    return trimBlanks(text.mid(1, close < 0 ? -1 : close - 1));
}

/** The key of a "key=value" line, or nothing for comments, section headers and stray text. */
std::optional<QString> keyName(const QString &line)
{
    // Blanks are trimmed first, so indented comments and headers are recognised too.
    const QString text = trimBlanks(line);
    if (text.startsWith(u';') || text.startsWith(u'['))
        return std::nullopt;
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return trimBlanks(text.left(equals));
}

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

/** Index of the section's header line, or -1. */
qsizetype findSection(const QStringList &lines, const QString &section)
{
    // The first header that matches wins; a second section of the same name is not reached by
    // reads or writes.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines.at(i));
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

/** Index of the first line after the section's body. */
qsizetype sectionEnd(const QStringList &lines, qsizetype header)
{
    // For the last section this is the number of lines, so callers can use the result as an
    // exclusive end.
    qsizetype i = header + 1;
    while (i < lines.size() && !sectionName(lines.at(i)))
        ++i;
    return i;
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{}

bool IniFile::exists() const
{
    return QFileInfo(m_fileName).isFile();
}

IniFile::Content IniFile::load() const
{
    Content content;
    QFile file(m_fileName);
    // A file that cannot be opened reads as one without sections, so the read functions fall back
    // to their defaults instead of failing.
    if (!file.open(QIODevice::ReadOnly))
        return content;
    // A single CR LF anywhere decides for the whole file: the next save gives every line that end,
    // even where the ends were mixed.
    const QString text = QString::fromUtf8(file.readAll());
    // The file keeps the line ends it has; a new file gets the system's own.
    content.lineEnd = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    content.lines = Text::splitLines(text);
    return content;
}

void IniFile::save(const Content &content) const
{
    // lineEnd is empty when load could not open the file, as for one not yet made.
    const QString lineEnd = content.lineEnd.isEmpty() ? QStringLiteral("\n") : content.lineEnd;
    QString text;
    for (const QString &line : content.lines)
        text += line + lineEnd;

    // A read-only file is refused like on any system.
    const QFileInfo info(m_fileName);
    const bool written =
        !(info.exists() && !info.isWritable()) && FileWriter::replaceContent(m_fileName, text.toUtf8());
    if (!written)
        throw AppError(QCoreApplication::translate("IniFile", "Unable to write to %1").arg(m_fileName));
}

std::optional<QString> IniFile::rawValue(const QString &section, const QString &key) const
{
    const QStringList lines = load().lines;
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return std::nullopt;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyName(lines.at(i));
        if (name && sameName(*name, key)) {
            const QString &line = lines.at(i);
            // Cuts after the first "=", the same one keyName stops at, so "a=b=c" has the value
            // "b=c".
            return line.mid(line.indexOf(u'=') + 1);
        }
    }
    return std::nullopt;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const auto raw = rawValue(section, key);
    // A key with nothing after its "=" is present and gives an empty text; only a missing key
    // gives the default.
    return raw ? cleanValue(*raw) : defaultValue;
}

QString IniFile::cleanValue(const QString &raw)
{
    QString value = trimBlanks(raw);
    // Blanks went before the quotes do, so blanks inside the quotes are kept. The size test keeps
    // a lone quote character from being taken as a pair.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value.left(MaxValueLength);
}

QHash<QString, QString> IniFile::readSectionValues(const QString &section) const
{
    const QStringList lines = load().lines;
    QHash<QString, QString> values;
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return values;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyName(lines.at(i));
        if (!name)
            continue;
        // Callers must look keys up in the same folded form. Keeping the first of equal keys
        // matches what rawValue finds.
        const QString key = name->toCaseFolded();
        if (!values.contains(key)) {
            const QString &line = lines.at(i);
            values.insert(key, cleanValue(line.mid(line.indexOf(u'=') + 1)));
        }
    }
    return values;
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    // A missing key becomes an empty text, which parseInteger refuses, so it ends at the default
    // just like an invalid number.
    return parseInteger(readString(section, key, QString())).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniFile::readSection(const QString &section) const
{
    const QStringList lines = load().lines;
    QStringList keys;
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return keys;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        // Keys keep their spelling in the file, and repeated ones are listed each time.
        if (const auto name = keyName(lines.at(i)))
            keys.append(*name);
    }
    return keys;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(load().lines, section) >= 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Content content = load();
    QStringList &lines = content.lines;
    const QString entry = key + u'=' + value;
    const qsizetype header = findSection(lines, section);
    if (header < 0) {
        lines.append(u'[' + section + u']');
        lines.append(entry);
        save(content);
        return;
    }
    const qsizetype end = sectionEnd(lines, header);
    // Starts at the header, so in a section without text the new key lands directly below it.
    qsizetype lastFilled = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyName(lines.at(i));
        if (name && sameName(*name, key)) {
            // The whole line is replaced, so the key takes the caller's spelling and any blanks or
            // quotes around the old value go.
            lines[i] = entry;
            save(content);
            return;
        }
        // Comments count as text too. With "[A]", "x=1", a blank line and "[B]", lastFilled is 1
        // and a new key of A goes in at 2, before the blank line.
        if (!trimBlanks(lines.at(i)).isEmpty())
            lastFilled = i;
    }
    // After the section's last line of text, so blank lines before the next section stay where they are.
    lines.insert(lastFilled + 1, entry);
    save(content);
}

void IniFile::writeInteger(const QString &section, const QString &key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString &section)
{
    Content content = load();
    const qsizetype header = findSection(content.lines, section);
    if (header < 0)
        return;
    // Takes the header and everything up to the next header, comments and blank lines included.
    // When the section is missing, the file is not rewritten at all.
    content.lines.remove(header, sectionEnd(content.lines, header) - header);
    save(content);
}

std::optional<qint32> IniFile::parseInteger(const QString &text)
{
    qsizetype i = 0;
    // Only spaces are skipped here; a tab makes the text invalid.
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    int base = 10;
    const QStringView rest = QStringView(text).mid(i);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        i += 1;
    } else if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        base = 16;
        i += 2;
    }
    // A sign or prefix without digits after it, or an empty text, is no number.
    if (i >= text.size())
        return std::nullopt;
    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(text.at(i).toLower());
        // The digit's index is its value, so the comparison with base refuses "a" to "f" in a
        // decimal number.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(digit);
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal fills all 32 bits: $FFFFFFFF is -1.
        const auto bits = static_cast<quint32>(magnitude);
        // The negation wraps within 32 bits: "-$1" gives 0xFFFFFFFF, which is -1.
        return static_cast<qint32>(negative ? 0u - bits : bits);
    }
    // Negated in 64 bits, so that -2147483648 is accepted while 2147483648 is refused.
    const qint64 value = negative ? -qint64(magnitude) : qint64(magnitude);
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}
