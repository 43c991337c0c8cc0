#include "filelistfile.h"

#include "apperror.h"
#include "filewriter.h"
#include "inifile.h"
#include "paths.h"
#include "text.h"
#include "userfolders.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString OldFilesSection = QStringLiteral("Files");

/**
 * Writes the bytes unless the file holds what was last written to it, at that size: a batch saves after every
 * file, often twice. Returns whether it wrote; raises what writing raises, and then nothing counts as written.
 */
bool writeUnlessUnchanged(const QString &fileName, const QByteArray &bytes, std::optional<QByteArray> &written)
{
    const QFileInfo file(fileName);
    if (written == bytes && file.isFile() && file.size() == bytes.size())
        return false;
    written.reset();
    FileWriter::replaceContentOrRaise(fileName, bytes);
    written = bytes;
    return true;
}

} // namespace

FileListFile::FileListFile(const UserFolders &folders, IniFile &settings)
    : m_fileName(folders.place(listFileName(folders.executablePath()), UserFolders::Kind::State))
    , m_originsFileName(
          folders.place(Paths::besideExecutable(folders.executablePath(), QStringLiteral(".origins"), false),
                        UserFolders::Kind::State))
    , m_journalFileName(folders.place(Paths::besideExecutable(folders.executablePath(), QStringLiteral(".done"), false),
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
    // The whole list written supersedes the journal; it goes only once the list stands in the file.
    if (QFileInfo::exists(m_journalFileName)) {
        m_written.reset();
        writeUnlessUnchanged(m_fileName, Text::joinCrLf(paths), m_written);
        QFile::remove(m_journalFileName);
    } else if (!writeUnlessUnchanged(m_fileName, Text::joinCrLf(paths), m_written)) {
        return;
    }
    if (!m_oldSectionErased) {
        m_settings.eraseSection(OldFilesSection);
        m_oldSectionErased = true;
    }
}

void FileListFile::fileConverted(const QString &path)
{
    FileWriter::appendOrRaise(m_journalFileName, (path + QStringLiteral("\r\n")).toUtf8());
}

void FileListFile::foldJournal()
{
    if (!QFileInfo::exists(m_journalFileName))
        return;
    m_written.reset();
    FileWriter::replaceContentOrRaise(m_fileName, Text::joinCrLf(savedPaths()));
    m_written.reset();
    QFile::remove(m_journalFileName);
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
    QFile journal(m_journalFileName);
    if (!journal.open(QIODevice::ReadOnly))
        return paths;
    // Only whole lines count: the end of a line cut short by a crash could name another file.
    const QByteArray lines = journal.readAll();
    const qsizetype end = lines.lastIndexOf("\r\n");
    QSet<QString> converted;
    for (const QString &line : Text::splitLines(QString::fromUtf8(lines.left(end < 0 ? 0 : end + 2))))
        converted.insert(line);
    paths.removeIf([&](const QString &path) { return converted.contains(path); });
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
    writeUnlessUnchanged(m_originsFileName, Text::joinCrLf(lines), m_originsWritten);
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
