#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class FileListModel;

/**
 * One intake of files into the list: names chosen in the open dialog, files and folders dropped on the
 * window. Playlists are read for their entries wherever they come from, also inside other playlists, a few
 * levels deep and each one once, so a playlist that names itself ends. The caller brackets the intake with
 * the list's update and saves the list once at its end.
 */
class FileIntake
{
public:
    /** How deep playlists inside playlists are followed. */
    static constexpr int MaximumPlaylistDepth = 8;

    explicit FileIntake(FileListModel &fileList);
    Q_DISABLE_COPY_MOVE(FileIntake)

    /** The open dialog's names, in order; raises "I/O error %d" for an M3U playlist that cannot be read. */
    void AddFiles(const QStringList &names);
    /** A dropped name: a folder is scanned, a playlist read, anything else listed. */
    void addDropped(const QString &path);
    /**
     * Every file below the folder, depth first in the order the folder lists its entries, hidden ones
     * included; a link to a folder is not followed, so a link loop cannot recurse.
     */
    void ScanFolder(const QString &folder);

    /** How many rows the intake has added so far. */
    int added() const { return m_added; }

private:
    /** named: the user chose this very name, so an unreadable playlist is reported rather than passed over. */
    void addPath(const QString &path, int depth, bool named);

    FileListModel &m_fileList;
    /** Playlists read in this intake, by their canonical path. */
    QSet<QString> m_readPlaylists;
    int m_added = 0;
};
