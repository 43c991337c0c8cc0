#include "outputpaths.h"

#include "apperror.h"
#include "paths.h"
#include "text.h"
#include "tfileitem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace OutputPaths {

namespace {

bool hasOutDir(const QString &outDir)
{
    return !Text::trimmed(outDir).isEmpty();
}

/** The folder and the folders above it that do not exist, topmost first, each without a delimiter at its end. */
QStringList missingFolders(const QString &folder)
{
    QStringList missing;
    for (QString path = Paths::fromWorkingFolder(folder); path.size() > 1 && !QFileInfo::exists(path);
         path = path.left(std::max<qsizetype>(path.lastIndexOf(Paths::Delimiter), 1)))
        missing.prepend(path);
    return missing;
}

/**
 * Makes the folder with every folder above it that is missing; the system's error number, or 0. Made: the folders
 * that were missing and are there now, topmost first.
 */
int madeWithParents(const QString &folder, QList<MadeFolder> &made)
{
    const QStringList missing = missingFolders(folder);
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), failure);
    // A failure further down leaves the folders made before it: they are there all the same, and told.
    for (const QString &path : missing) {
        if (QFileInfo(path).isDir())
            made.append({path, path == missing.last() ? MadeFolder::Kind::Output : MadeFolder::Kind::AboveOutput});
    }
    return failure ? failure.value() : 0;
}

/**
 * The text without the dashes, dots and blanks it begins with: a name that begins with "-" reads as an option to
 * the command-line tools it is handed to, one that begins with a blank is hard to see and to type, and a dot hides
 * it.
 */
QString withoutLeadingDashes(const QString &text)
{
    qsizetype begin = 0;
    while (begin < text.size() && (text.at(begin) == u'-' || text.at(begin) == u'.' || text.at(begin).isSpace()))
        ++begin;
    return text.mid(begin);
}

/** The first number of "3/12". */
QString numberOf(const QString &value)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = number.match(value);
    return match.hasMatch() ? QString::number(match.captured(1).toInt()) : QString();
}

/** A placeholder's value by the tags; nothing for a name that is no placeholder. */
std::optional<QString> valueOf(const QString &placeholder, const Tags &tags, const QString &sourceStem)
{
    // A value that holds nothing a name can, "..." or "---" say, counts as missing.
    const auto tag = [&](const char *key) {
        const QString value = Paths::fileNameFrom(Text::trimmed(tags.value(QLatin1String(key))));
        return withoutLeadingDashes(value).isEmpty() ? QString() : value;
    };
    const QString artist = tag("ARTIST");
    if (placeholder == u"artist")
        return artist.isEmpty() ? QStringLiteral("Unknown Artist") : artist;
    if (placeholder == u"albumartist") {
        const QString albumArtist = tag("ALBUMARTIST");
        return !albumArtist.isEmpty() ? albumArtist : !artist.isEmpty() ? artist : QStringLiteral("Unknown Artist");
    }
    if (placeholder == u"album") {
        const QString album = tag("ALBUM");
        return album.isEmpty() ? QStringLiteral("Unknown Album") : album;
    }
    if (placeholder == u"title") {
        const QString title = tag("TITLE");
        return title.isEmpty() ? sourceStem : title;
    }
    if (placeholder == u"track") {
        const QString track = numberOf(tag("TRACKNUMBER"));
        return track.isEmpty() ? QString() : track.rightJustified(2, u'0');
    }
    if (placeholder == u"disc")
        return numberOf(tag("DISCNUMBER"));
    if (placeholder == u"year") {
        static const QRegularExpression year(QStringLiteral("\\d{4}"));
        return year.match(tag("DATE")).captured(0);
    }
    if (placeholder == u"genre")
        return tag("GENRE");
    if (placeholder == u"filename")
        return sourceStem;
    return std::nullopt;
}

/** The closing bracket of an opening one; nothing for any other character. */
std::optional<QChar> closingOf(QChar opening)
{
    switch (opening.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'{':
        return u'}';
    default:
        return std::nullopt;
    }
}

/**
 * A part of the pattern (a folder or the name, between slashes) with its placeholders filled, as one name.
 *
 * The part is its lead (the text before its first placeholder), its placeholders, the separators between two
 * placeholders, and its tail (the text after its last placeholder); an unknown placeholder is text. A placeholder
 * whose value is empty goes with the text that only stood beside it:
 * - brackets right around it, "(%year%)", go first;
 * - then the separator between it and the next placeholder goes, or, for the last placeholder of the part, the
 *   separator between the previous placeholder and it;
 * - so between two values stays the separator that followed the first of them in the pattern, and the lead and
 *   the tail stay: "%track% - %title%" without a number and "%title% (%year%)" without a year are both "Title";
 * - a part whose every placeholder is empty is empty, lead and tail included: "Disc %disc%" without a disc.
 * Then the name loses the dashes, dots and blanks it begins with.
 */
QString fillPart(const QString &part, const Tags &tags, const QString &sourceStem, qsizetype maximumBytes)
{
    static const QRegularExpression placeholder(QStringLiteral("%([a-z]+)%"),
                                                QRegularExpression::CaseInsensitiveOption);
    // texts[i] is the text before values[i]; texts holds one more, the tail.
    QStringList texts{QString()};
    QStringList values;
    qsizetype at = 0;
    for (auto match = placeholder.globalMatch(part); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        texts.back() += part.mid(at, found.capturedStart() - at);
        at = found.capturedEnd();
        // A value's slashes are replaced, so it never makes a folder; an unknown placeholder stays as written.
        const std::optional<QString> value = valueOf(found.captured(1).toLower(), tags, sourceStem);
        if (!value) {
            texts.back() += found.captured(0);
            continue;
        }
        values.append(*value);
        texts.append(QString());
    }
    texts.back() += part.mid(at);

    QString filled;
    if (values.isEmpty()) {
        filled = texts.front();
    } else {
        for (qsizetype i = 0; i < values.size(); ++i) {
            QString &before = texts[i];
            QString &after = texts[i + 1];
            if (!values[i].isEmpty() || before.isEmpty())
                continue;
            if (const std::optional<QChar> closing = closingOf(before.back()); closing && after.startsWith(*closing)) {
                before.chop(1);
                after.remove(0, 1);
            }
        }
        qsizetype previous = -1;
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (values[i].isEmpty())
                continue;
            filled += previous < 0 ? texts.front() : texts[previous + 1];
            filled += values[i];
            previous = i;
        }
        if (previous >= 0)
            filled += texts.back();
    }
    return Paths::fileNameFrom(withoutLeadingDashes(Text::trimmed(filled)), maximumBytes);
}

/** A name the pattern left empty: the source's own, without leading dashes unless it is nothing else. */
QString fallbackName(const QString &sourceStem, qsizetype maximumBytes)
{
    const QString name = Paths::fileNameFrom(withoutLeadingDashes(sourceStem), maximumBytes);
    return name.isEmpty() ? Paths::fileNameFrom(sourceStem, maximumBytes) : name;
}

} // namespace

QString keptSubfolder(const TFileItem &item, bool keepFolders)
{
    if (!keepFolders || item.OriginFolder.isEmpty() || !item.Folder.startsWith(item.OriginFolder))
        return {};
    return item.Folder.mid(item.OriginFolder.size());
}

OutputName sourceName(const TFileItem &item, bool keepFolders)
{
    return {keptSubfolder(item, keepFolders), QString(), item.outputStem()};
}

QString fromPattern(const QString &pattern, const Tags &tags, const QString &sourceStem)
{
    // The name leaves room for the output's extension, and for the hidden name it is written under first.
    constexpr qsizetype ExtensionBytes = 8;
    const QStringList parts = pattern.split(u'/', Qt::SkipEmptyParts);
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const QString name =
            fillPart(parts[i], tags, sourceStem, Paths::MaximumNameBytes - (last ? ExtensionBytes : 0));
        if (!name.isEmpty())
            names.append(name);
        else if (last)
            names.append(fallbackName(sourceStem, Paths::MaximumNameBytes - ExtensionBytes));
    }
    return names.join(u'/');
}

OutputName patternName(const TFileItem &item, bool keepFolders, const QString &pattern, const Tags &tags)
{
    const QString made = fromPattern(pattern, tags, item.outputStem());
    const qsizetype slash = made.lastIndexOf(u'/');
    if (slash < 0)
        return {keptSubfolder(item, keepFolders), QString(), made};
    const QString folders = made.left(slash + 1);
    return {folders, folders, made.mid(slash + 1)};
}

QString plannedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const OutputName &name)
{
    const QString folder = hasOutDir(outDir) ? outDir + name.belowOutDir : item.Folder + name.belowSource;
    return folder + name.stem + extension;
}

void makeOutputFolders(const QString &outDir, const TFileItem &item, const OutputName &name, QList<MadeFolder> &made)
{
    if (!hasOutDir(outDir)) {
        if (!name.belowSource.isEmpty() && !QDir().mkpath(item.Folder + name.belowSource))
            throw AppError::inputOutput(EACCES);
        return;
    }
    // Made with every folder above it that is missing: a folder typed as ~/Music/MP3 may name two new ones.
    if (!QFileInfo(outDir).isDir()) {
        if (const int failure = madeWithParents(outDir, made))
            throw AppError::inputOutput(failure);
    }
    if (!name.belowOutDir.isEmpty() && !QDir().mkpath(outDir + name.belowOutDir))
        throw AppError::inputOutput(EACCES);
}

std::optional<QString> unusableOutDir(const QString &outDir, QList<MadeFolder> &made)
{
    if (!hasOutDir(outDir))
        return std::nullopt;
    if (const int failure = madeWithParents(outDir, made))
        return Text::systemError(failure);
    // A folder that exists may still refuse files: read-only, full, or another user's.
    QByteArray probe = QFile::encodeName(Paths::withDelimiter(outDir)) + ".tolvane-probe.XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return Text::systemError(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return std::nullopt;
}

QString identity(const QString &outputPath)
{
    const QString folder = Paths::folderOf(outputPath);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return Paths::withDelimiter(canonical.isEmpty() ? QDir::cleanPath(folder) : canonical) +
           Paths::fileNameOf(outputPath);
}

} // namespace OutputPaths
