#include "outputpaths.h"

#include "apperror.h"
#include "paths.h"
#include "text.h"
#include "tfileitem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

/** Makes the folder with every folder above it that is missing; the system's error number, or 0. */
int madeWithParents(const QString &folder)
{
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), failure);
    return failure ? failure.value() : 0;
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
    // A value that holds nothing a name can, "..." say, counts as missing.
    const auto tag = [&](const char *key) {
        return Paths::fileNameFrom(Text::trimmed(tags.value(QLatin1String(key))));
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

/** A part of the pattern with its placeholders filled, as one name. */
QString fillPart(const QString &part, const Tags &tags, const QString &sourceStem, qsizetype maximumBytes)
{
    static const QRegularExpression placeholder(QStringLiteral("%([a-z]+)%"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString filled;
    qsizetype at = 0;
    for (auto match = placeholder.globalMatch(part); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        filled += part.mid(at, found.capturedStart() - at);
        // A value's slashes are replaced with the rest of the part, so it never makes a folder; an unknown
        // placeholder stays as it was written.
        filled += valueOf(found.captured(1).toLower(), tags, sourceStem).value_or(found.captured(0));
        at = found.capturedEnd();
    }
    filled += part.mid(at);
    // A missing number leaves "- Title", not " - Title".
    return Paths::fileNameFrom(Text::trimmed(filled), maximumBytes);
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
            names.append(Paths::fileNameFrom(sourceStem, Paths::MaximumNameBytes - ExtensionBytes));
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

QString checkedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const OutputName &name)
{
    const bool inOutDir = hasOutDir(outDir) && QFileInfo(outDir).isDir();
    return (inOutDir ? outDir + name.belowOutDir : item.Folder + name.belowSource) + name.stem + extension;
}

QString plannedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const OutputName &name)
{
    const QString folder = hasOutDir(outDir) ? outDir + name.belowOutDir : item.Folder + name.belowSource;
    return folder + name.stem + extension;
}

QString startOutputPath(const QString &outDir, const TFileItem &item, const QString &extension, const OutputName &name)
{
    if (!hasOutDir(outDir)) {
        if (!name.belowSource.isEmpty() && !QDir().mkpath(item.Folder + name.belowSource))
            throw AppError::inputOutput(EACCES);
        return plannedOutputPath(outDir, item, extension, name);
    }
    // Made with every folder above it that is missing: a folder typed as ~/Music/MP3 may name two new ones.
    if (!QFileInfo(outDir).isDir()) {
        if (const int failure = madeWithParents(outDir))
            throw AppError::inputOutput(failure);
    }
    if (!name.belowOutDir.isEmpty() && !QDir().mkpath(outDir + name.belowOutDir))
        throw AppError::inputOutput(EACCES);
    return plannedOutputPath(outDir, item, extension, name);
}

std::optional<QString> unusableOutDir(const QString &outDir)
{
    if (!hasOutDir(outDir))
        return std::nullopt;
    if (const int failure = madeWithParents(outDir))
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
