#pragma once

#include "madefolder.h"
#include "tagcopy.h"

#include <QList>
#include <QString>

#include <optional>

struct TFileItem;

/** Where a converted file goes. */
namespace OutputPaths {

/** The folders and the name of a file's output, before its extension. */
struct OutputName
{
    /** Folders below OutDir, each ending with the path delimiter; empty for none. */
    QString belowOutDir;
    /** Folders below the source's own folder, used when there is no OutDir. */
    QString belowSource;
    /** The file's name without its extension. */
    QString stem;
};

/**
 * Where below OutDir a file's output goes when the source folders are kept: the way from the folder it came in
 * with to its own folder, headed by that folder's name and ending with the path delimiter; empty when the
 * folders are not kept or the file came on its own.
 */
QString keptSubfolder(const TFileItem &item, bool keepFolders);

/** The output named after its source (a cue sheet's track after its number and title), below the kept folders. */
OutputName sourceName(const TFileItem &item, bool keepFolders);

/** A source's tags as a name pattern reads them, by their upper-case names: "ARTIST", "TRACKNUMBER", … */
using Tags = TagCopy::Values;

/**
 * The name a pattern makes of a source's tags: "%artist%/%album%/%track% - %title%" gives
 * "Artist/Album/03 - Title", or "Artist/Album/Title" without a track number. Each part between slashes is a folder
 * or, the last, the name; a value never makes a folder or a hidden file (its slashes and control characters are
 * replaced, leading dots and trailing dots and blanks dropped), no part begins with a dash, a dot or a blank, and
 * each part is cut to what a name holds. Missing values (a value of dashes, dots and blanks only is missing):
 * "Unknown Artist", "Unknown Album", the source's own name for the title, nothing for the rest; an empty value
 * takes its separator with it, and parts left empty go, the name falling back to the source's own.
 */
QString fromPattern(const QString &pattern, const Tags &tags, const QString &sourceStem);

/**
 * The output named by the pattern: its folders below OutDir, or below the source's folder when there is none;
 * a pattern without a slash names the file only, which then goes where the kept folders say.
 */
OutputName patternName(const TFileItem &item, bool keepFolders, const QString &pattern, const Tags &tags);

/** The output path a file's start will use: in OutDir whenever it is set, otherwise beside the source. */
QString plannedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const OutputName &name);

/**
 * Makes the folders the planned output path needs as a file starts: OutDir, whenever it is set, with every folder
 * above it when it is missing (raises "I/O error %d" when that fails) and the name's folders below it, otherwise
 * the name's folders beside the source. Made gets OutDir and the folders above it that this made, topmost first;
 * the name's folders are not among them.
 */
void makeOutputFolders(const QString &outDir, const TFileItem &item, const OutputName &name, QList<MadeFolder> &made);

/**
 * Why no output can be written in OutDir, in the system's words: it cannot be made (with every folder above it
 * that is missing), or no file can be made in it. Nothing when it can, or when there is no OutDir. OutDir is made
 * when it is missing, and made gets the folders this made, topmost first, also when a later one failed.
 */
std::optional<QString> unusableOutDir(const QString &outDir, QList<MadeFolder> &made);

/**
 * The output path as the file system tells files apart, for comparing outputs: its folder with links resolved
 * where it exists. Names are compared as they are, since a Linux file system tells "A.mp3" from "a.mp3".
 */
QString identity(const QString &outputPath);

} // namespace OutputPaths
