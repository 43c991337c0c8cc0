#pragma once

#include <QChar>
#include <QString>

/** Path rules of the programs, each in one place. */
namespace Paths {

/** What a Linux file system holds in one name. */
constexpr qsizetype MaximumNameBytes = 255;

/** The one path delimiter; a folder as the programs keep it ends with it. */
inline constexpr QChar Delimiter = u'/';

/** The folder part of a path, ending with the delimiter. */
QString folderOf(const QString &path);

/** The file name part of a path. */
QString fileNameOf(const QString &path);

/** The extension with its dot (".wav"), taken after the last dot of the file name; empty when there is none. */
QString extensionOf(const QString &path);

/** The path with its extension replaced (or appended, when it has none); the extension includes its dot. */
QString changeExtension(const QString &path, const QString &extension);

/** A path is absolute when it begins with the delimiter; there are no drives, and a colon splits nothing. */
bool isAbsolute(const QString &path);

/** A path as typed in a shell, taken from the working folder where it is relative, with "." and ".." resolved. */
QString fromWorkingFolder(const QString &path);

/**
 * A folder or file as a user types it into a field or a quoted option, where no shell turned a leading "~" into
 * the home folder: "~" and "~/…" stand for the home folder; anything else is as typed.
 */
QString withHomeFolder(const QString &path);

/** The folder with the delimiter at its end, added unless it is there already. */
QString withDelimiter(const QString &folder);

/** ASCII capitals to lower case, everything else unchanged. */
QString asciiLower(const QString &text);

/** A file beside the executable: its path with the extension replaced, the file name lower-cased on request. */
/**
 * A text (a title, a tag's value) as one file name that any file system and player holds: the characters FAT and
 * Windows refuse (/ \\ : * ? " < > |) and control characters become "_", leading dots and trailing dots and blanks
 * go, and the name is cut at a character's end to maximumBytes in UTF-8. Empty when nothing of the text is left.
 */
QString fileNameFrom(const QString &text, qsizetype maximumBytes = MaximumNameBytes);

QString besideExecutable(const QString &executablePath, const QString &extension, bool lowerCaseName);

} // namespace Paths
