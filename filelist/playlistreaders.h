#pragma once

#include <QString>
#include <QStringList>

/**
 * M3U and PLS playlists, read for their entries. The entries come back as full paths in playlist order,
 * completed against the playlist's folder, and untested: the file list skips what it cannot take.
 */
namespace PlaylistReaders {

/** Whether the path names a playlist by its extension (".m3u" or ".pls", any letter case). */
bool isPlaylist(const QString &path);

/**
 * The entries of an M3U playlist: every line that is not blank and not a "#" comment, without its leading
 * blanks. A Ctrl+Z ends the playlist. Raises "I/O error %d" when the playlist cannot be read.
 */
QStringList ReadM3UPlaylist(const QString &playlist);

/** The File1 to FileN entries of a PLS playlist's section "playlist"; an unreadable playlist has none. */
QStringList ReadPLSPlaylist(const QString &playlist);

/** The entries of either kind of playlist, chosen by its extension. */
QStringList readPlaylist(const QString &playlist);

/**
 * An entry as the list takes it: a "file:" URI names its local file, an absolute path stays, anything else
 * is put after the playlist's folder. Parent and current folder parts stay as written. A URI that names no
 * file ("file://") gives nothing, and the readers pass over it.
 */
QString completeEntry(const QString &entry, const QString &playlistFolder);

} // namespace PlaylistReaders
