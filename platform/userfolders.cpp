/*
 * Decides where a program's files live and gives its running copy a name. One choice, made at
 * construction and kept in m_besideProgram, steers folder and place: either everything stays in
 * the program folder, or each kind goes to a folder named after the program under its XDG base.
 */
#include "userfolders.h"

#include "paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

/** An XDG base folder: the variable's value when it is an absolute path, else its default under home. */
QString baseFolder(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (Paths::isAbsolute(value))
        return value;
    return QDir::homePath() + Paths::Delimiter + underHome;
}

} // namespace

UserFolders::UserFolders(const QString &executablePath)
    : UserFolders(executablePath, canWriteIn(Paths::folderOf(executablePath)))
{}

// completeBaseName drops only what follows the last dot, so a name like "player.2.bin" keeps
// "player.2".
UserFolders::UserFolders(const QString &executablePath, bool besideProgram)
    : m_executablePath(executablePath)
    , m_programFolder(Paths::folderOf(executablePath))
    , m_programName(Paths::asciiLower(QFileInfo(Paths::fileNameOf(executablePath)).completeBaseName()))
    , m_besideProgram(besideProgram)
{}

QString UserFolders::instanceName() const
{
    // The canonical path resolves symbolic links, so a folder reached by two paths gives one name.
    // It is empty for a folder that does not exist, and then the path as given is hashed.
    const QString canonical = QFileInfo(m_programFolder).canonicalFilePath();
    const QByteArray folder = QFile::encodeName(canonical.isEmpty() ? m_programFolder : canonical);
    // Short enough for a socket's address, long enough that two folders never share it.
    constexpr int MarkLength = 16;
    return m_programName + u'-' +
           QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(MarkLength));
}

QString UserFolders::folder(Kind kind) const
{
    if (m_besideProgram)
        return m_programFolder;
    const QString base = kind == Kind::Settings ? baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"))
                                                : baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    return Paths::withDelimiter(Paths::withDelimiter(base) + m_programName);
}

QString UserFolders::place(const QString &besideExecutable, Kind kind) const
{
    // Beside the program the path goes back unchanged and no folder is made.
    if (m_besideProgram)
        return besideExecutable;
    const QString target = folder(kind);
    QDir().mkpath(target);
    return target + Paths::fileNameOf(besideExecutable);
}

bool UserFolders::canWriteIn(const QString &folder)
{
    // The X's are replaced to form an unused name, so no existing file is touched, and the probe
    // is deleted when it goes out of scope.
    QTemporaryFile probe(Paths::withDelimiter(folder) + QStringLiteral(".write-probe-XXXXXX"));
    return probe.open();
}

QString UserFolders::musicFolder()
{
    // The system may name a music folder that was never made, hence the check that it exists.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !music.isEmpty() && QFileInfo(music).isDir() ? music : QDir::homePath();
}
