#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class FileListFile;

/**
 * What the window makes of its command line and of the arguments a second start hands over: "-C" puts the
 * clipboard's lines in place of the saved list (and, spelled exactly so, starts the batch as soon as the window is
 * up); any other argument names a file or playlist to add. A terminal's batch reads its own options instead.
 */
namespace StartArguments {

/**
 * The paths the list starts with: the saved list, or, when the first argument is "-C" in any letter case, the
 * lines of the clipboard's text, which is asked for only then.
 */
QStringList listPaths(const QStringList &arguments, const FileListFile &listFile,
                      const std::function<QString()> &clipboardText);
/** The folders the saved list's rows came in with; none for the clipboard's list, which tells none. */
QHash<QString, QString> listOrigins(const QStringList &arguments, const FileListFile &listFile);
/**
 * The files and playlists named on the command line, with full paths, as a file manager's "Open With" passes
 * them; none when the clipboard stands for the list.
 */
QStringList fileArguments(const QStringList &arguments);
/**
 * A second start's arguments as it hands them over to the running program: "-C" as it is, file names with full
 * paths, since the running program has a working folder of its own.
 */
QStringList handOverArguments(const QStringList &arguments);
/**
 * What the running program takes from the arguments a second start handed over: the lines of the clipboard's text
 * for "-C" in any letter case, else the named files.
 */
QStringList handedOverPaths(const QStringList &arguments, const std::function<QString()> &clipboardText);
/** Whether the batch starts as soon as the window is up: the first argument is exactly "-C". */
bool startsAtOnce(const QStringList &arguments);

} // namespace StartArguments
