#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class IniFile;
class UserFolders;

/**
 * The saved file list, named after the executable, in the program's state folder: one full path per line, each ended by
 * CR LF. Earlier versions kept the list in the settings file's "Files" section, which is read at start-up and erased at
 * every save.
 *
 * A batch takes a converted file off the list by a line added to a journal beside it (".done", one path a line)
 * instead of writing the whole list again: a batch of n files would otherwise write the list n times. The journal
 * is folded into the list at the end of a batch and at start-up; until then the list is the list file's lines less
 * the journal's. A build that knows no journal reads the list file as ever, only with those files still in it.
 */
class FileListFile
{
public:
    FileListFile(const UserFolders &folders, IniFile &settings);

    /** The executable's path with the extension ".lst", letters as they are: its name beside it. */
    static QString listFileName(const QString &executablePath);
    QString fileName() const { return m_fileName; }

    /**
     * Replaces the file's content; raises "Cannot create file %s" when it cannot be written. A list that has not
     * changed since this object last wrote it, to a file still of that size, is not written again: a batch
     * saves after every file, often twice.
     */
    void save(const QStringList &paths, const QHash<QString, QString> &originFolders = {});
    /** The file was converted and its entry left the list: it goes into the journal, in one write. */
    void fileConverted(const QString &path);
    /** Writes the list less the journal's files and removes the journal; nothing when there is no journal. */
    void foldJournal();
    /** The old "Files" section's paths by key number, then the list file's lines, less the journal's. */
    QStringList savedPaths() const;
    /**
     * The folders the saved rows came in with, by full path. They are kept in a file of their own beside the list,
     * two lines for each row that came with a folder (its path, then the folder), so that the list keeps its one
     * path per line; there is no such file while no row came with a folder.
     */
    QHash<QString, QString> savedOriginFolders() const;
    QString originsFileName() const { return m_originsFileName; }
    QString journalFileName() const { return m_journalFileName; }

private:
    void saveOriginFolders(const QStringList &paths, const QHash<QString, QString> &originFolders);

    QString m_fileName;
    QString m_originsFileName;
    QString m_journalFileName;
    IniFile &m_settings;
    /** What this object last wrote, while it is known to stand in the file. */
    std::optional<QByteArray> m_written;
    std::optional<QByteArray> m_originsWritten;
    /** The old section is gone once a save has erased it; the settings file need not be read for it again. */
    bool m_oldSectionErased = false;
};
