#pragma once

#include <QString>

struct TFileItem;

/** Where a converted file goes. */
namespace OutputPaths {

/**
 * Where below OutDir a file's output goes when the source folders are kept: the way from the folder it came in
 * with to its own folder, headed by that folder's name and ending with the path delimiter; empty when the
 * folders are not kept or the file came on its own.
 */
QString keptSubfolder(const TFileItem &item, bool keepFolders);

/**
 * The output path as the start checks and the completion see it: in OutDir (and the kept subfolder) when it is
 * set and exists, otherwise beside the source, with the output extension.
 */
QString checkedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const QString &subfolder = {});

/** The output path a file's start will use: in OutDir whenever it is set, otherwise beside the source. */
QString plannedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const QString &subfolder = {});

/**
 * The output path as a file's start sees it: in OutDir whenever it is set, the folder made first when it is
 * missing (one level; raises "I/O error %d" when that fails) and the kept subfolders below it as needed,
 * otherwise beside the source.
 */
QString startOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                        const QString &subfolder = {});

/**
 * The output path as the file system tells files apart, for comparing outputs: its folder with links resolved
 * where it exists. Names are compared as they are, since a Linux file system tells "A.mp3" from "a.mp3".
 */
QString identity(const QString &outputPath);

/** The source's file name with the output extension in place of its own; a cue sheet's track by its number and title.
 */
QString outputFileName(const TFileItem &item, const QString &extension);

} // namespace OutputPaths
