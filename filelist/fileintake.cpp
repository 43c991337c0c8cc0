#include "fileintake.h"

#include "apperror.h"
#include "filelistmodel.h"
#include "paths.h"
#include "playlistreaders.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

FileIntake::FileIntake(FileListModel &fileList)
    : m_fileList(fileList)
{}

void FileIntake::AddFiles(const QStringList &names)
{
    for (const QString &name : names)
        addPath(name, 0, true);
}

void FileIntake::addDropped(const QString &path)
{
    struct stat info;
    // A dropped link to a folder is the folder the user meant; only the scan below it follows no links.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode))
        ScanFolder(path);
    else
        addPath(path, 0, true);
}

void FileIntake::addPath(const QString &path, int depth, bool named)
{
    if (!PlaylistReaders::isPlaylist(path)) {
        if (m_fileList.AddFile(path))
            ++m_added;
        return;
    }
    if (depth >= MaximumPlaylistDepth)
        return;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty()) {
        if (m_readPlaylists.contains(canonical))
            return;
        m_readPlaylists.insert(canonical);
    }
    QStringList entries;
    try {
        entries = PlaylistReaders::readPlaylist(path);
    } catch (const AppError &) {
        // Only a playlist the user named is worth a report; one met in a folder or another playlist is
        // passed over like a folder that cannot be listed.
        if (named)
            throw;
        return;
    }
    for (const QString &entry : entries)
        addPath(entry, depth + 1, false);
}

void FileIntake::ScanFolder(const QString &folder)
{
    const QString base = Paths::withDelimiter(folder);
    DIR *dir = ::opendir(QFile::encodeName(base).constData());
    if (!dir)
        return; // a folder that cannot be listed adds nothing
    struct Closer
    {
        DIR *dir;
        ~Closer() { ::closedir(dir); }
    } closer{dir};
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString path = base + QFile::decodeName(name);
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            isFolder = ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        if (isFolder)
            ScanFolder(path);
        else
            addPath(path, 0, false);
    }
}
