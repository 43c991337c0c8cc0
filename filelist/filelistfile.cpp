/*
 * Keeps the list of paths in a text file of its own and takes over paths still held in the
 * settings. Reading joins both sources; saving erases the old section only after the file has been
 * written, so a failed write does not cost the old paths.
 */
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
    , m_settings(settings)
{}

QString FileListFile::listFileName(const QString &executablePath)
{
    return Paths::besideExecutable(executablePath, QStringLiteral(".lst"), false);
}

void FileListFile::save(const QStringList &paths)
{
    const QByteArray bytes = Text::joinCrLf(paths);
    const QFileInfo file(m_fileName);
    if (m_written == bytes && file.isFile() && file.size() == bytes.size())
        return;
    // Forgotten before the write, so that after a write that raises, the next save of the same
    // list tries again.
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
    // The number of entries serves as the highest key: three entries are read as "1", "2" and "3".
    const qsizetype oldCount = m_settings.readSection(OldFilesSection).size();
    for (qsizetype k = 1; k <= oldCount; ++k)
        paths.append(m_settings.readString(OldFilesSection, QString::number(k), QString()));
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly))
        paths += Text::splitLines(QString::fromUtf8(file.readAll()));
    return paths;
}
