#include "filelistfile.h"

#include "apperror.h"
#include "filewriter.h"
#include "inifile.h"
#include "paths.h"
#include "text.h"
#include "userfolders.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString OldFilesSection = QStringLiteral("Files");

} // namespace

FileListFile::FileListFile(const UserFolders &folders, IniFile &settings)
    : m_fileName(folders.place(listFileName(folders.executablePath()), UserFolders::Kind::State))
    , m_originsFileName(
          folders.place(Paths::besideExecutable(folders.executablePath(), QStringLiteral(".origins"), false),
                        UserFolders::Kind::State))
    , m_settings(settings)
{}

QString FileListFile::listFileName(const QString &executablePath)
{
    return Paths::besideExecutable(executablePath, QStringLiteral(".lst"), false);
}

void FileListFile::save(const QStringList &paths, const QHash<QString, QString> &originFolders)
{
    saveOriginFolders(paths, originFolders);
    const QByteArray bytes = Text::joinCrLf(paths);
    const QFileInfo file(m_fileName);
    if (m_written == bytes && file.isFile() && file.size() == bytes.size())
        return;
    m_written.reset();
    FileWriter::replaceContentOrRaise(m_fileName, bytes);
    m_written = bytes;
    if (!m_oldSectionErased) {
        m_settings.eraseSection(OldFilesSection);
        m_oldSectionErased = true;
    }
}

QStringList FileListFile::savedPaths() const
{
    QStringList paths;
    const qsizetype oldCount = m_settings.readSection(OldFilesSection).size();
    for (qsizetype k = 1; k <= oldCount; ++k)
        paths.append(m_settings.readString(OldFilesSection, QString::number(k), QString()));
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly))
        paths += Text::splitLines(QString::fromUtf8(file.readAll()));
    return paths;
}

void FileListFile::saveOriginFolders(const QStringList &paths, const QHash<QString, QString> &originFolders)
{
    QStringList lines;
    for (const QString &path : paths) {
        if (const auto origin = originFolders.constFind(path); origin != originFolders.cend())
            lines << path << *origin;
    }
    if (lines.isEmpty()) {
        if (m_originsWritten != QByteArray())
            QFile::remove(m_originsFileName);
        m_originsWritten = QByteArray();
        return;
    }
    const QByteArray bytes = Text::joinCrLf(lines);
    if (m_originsWritten == bytes && QFileInfo(m_originsFileName).size() == bytes.size())
        return;
    m_originsWritten.reset();
    FileWriter::replaceContentOrRaise(m_originsFileName, bytes);
    m_originsWritten = bytes;
}

QHash<QString, QString> FileListFile::savedOriginFolders() const
{
    QHash<QString, QString> origins;
    QFile file(m_originsFileName);
    if (!file.open(QIODevice::ReadOnly))
        return origins;
    const QStringList lines = Text::splitLines(QString::fromUtf8(file.readAll()));
    // A folder is only taken for a path below it: a file edited by hand cannot send outputs elsewhere.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (Paths::folderOf(lines.at(i)).startsWith(lines.at(i + 1)))
            origins.insert(lines.at(i), lines.at(i + 1));
    }
    return origins;
}
