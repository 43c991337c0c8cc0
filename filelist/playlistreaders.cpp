#include "playlistreaders.h"

#include "apperror.h"
#include "inifile.h"
#include "paths.h"
#include "text.h"

#include <QFile>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace PlaylistReaders {

namespace {

const QString M3UExtension = QStringLiteral(".m3u");
const QString PLSExtension = QStringLiteral(".pls");
const QString PLSSection = QStringLiteral("playlist");
// Keys as IniFile::readSectionValues gives them, in folded letter case.
const QString CountKey = QStringLiteral("numberofentries");
const QString FileKey = QStringLiteral("file");
const QString FileUriScheme = QStringLiteral("file:");
constexpr char EndOfText = '\x1a'; // Ctrl+Z

/** The whole file, or an "I/O error" with the system's reason. */
QByteArray readOrRaise(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw AppError::inputOutput(errno);
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw AppError::inputOutput(error);
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}

/** The line without the blanks and control characters in front of it. */
QString withoutLeadingBlanks(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start).unicode() <= 0x20)
        ++start;
    return line.mid(start);
}

} // namespace

bool isPlaylist(const QString &path)
{
    const QString extension = Paths::asciiLower(Paths::extensionOf(path));
    return extension == M3UExtension || extension == PLSExtension;
}

QString completeEntry(const QString &entry, const QString &playlistFolder)
{
    const QString trimmed = Text::trimmed(entry);
    // Linux players write entries as URIs; only a local file can be listed.
    if (trimmed.startsWith(FileUriScheme, Qt::CaseInsensitive)) {
        const QUrl url(trimmed);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    if (Paths::isAbsolute(trimmed))
        return entry;
    return playlistFolder + entry;
}

QStringList ReadM3UPlaylist(const QString &playlist)
{
    QByteArray bytes = readOrRaise(playlist);
    const qsizetype end = bytes.indexOf(EndOfText);
    if (end >= 0)
        bytes.truncate(end);
    const QString folder = Paths::folderOf(playlist);
    QStringList entries;
    for (const QString &line : Text::splitLines(QString::fromUtf8(bytes))) {
        // Only the test ignores trailing blanks: the entry keeps them.
        const QString entry = withoutLeadingBlanks(line);
        const QString test = Text::trimmed(entry);
        if (test.isEmpty() || test.startsWith(u'#'))
            continue;
        if (const QString complete = completeEntry(entry, folder); !complete.isEmpty())
            entries.append(complete);
    }
    return entries;
}

QStringList ReadPLSPlaylist(const QString &playlist)
{
    const QHash<QString, QString> values = IniFile(playlist).readSectionValues(PLSSection);
    const qint32 count = IniFile::parseInteger(values.value(CountKey)).value_or(0);
    // The entries by number, found among the keys there are rather than by asking for every number up to a
    // count that a damaged file may set to two billion.
    std::map<qint32, QString> numbered;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!it.key().startsWith(FileKey))
            continue;
        bool ok = false;
        const qint32 k = it.key().mid(FileKey.size()).toInt(&ok, 10);
        if (ok && k >= 1 && k <= count && it.key() == FileKey + QString::number(k))
            numbered.emplace(k, it.value());
    }
    const QString folder = Paths::folderOf(playlist);
    QStringList entries;
    for (const auto &[k, value] : numbered) {
        if (Text::trimmed(value).isEmpty())
            continue;
        if (const QString complete = completeEntry(value, folder); !complete.isEmpty())
            entries.append(complete);
    }
    return entries;
}

QStringList readPlaylist(const QString &playlist)
{
    return Paths::asciiLower(Paths::extensionOf(playlist)) == M3UExtension ? ReadM3UPlaylist(playlist)
                                                                           : ReadPLSPlaylist(playlist);
}

} // namespace PlaylistReaders
