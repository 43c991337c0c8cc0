#pragma once

#include <QByteArray>
#include <QString>

namespace FileWriter {

/**
 * Replaces the file's whole content: the bytes go to a new file beside it, which then takes its place, so a
 * failed write never leaves half a file. Not synced to disk: the programs write these files after every
 * change, between two conversions, where a wait for the disk would hold up the batch.
 * Returns false when the file cannot be written.
 */
bool replaceContent(const QString &path, const QByteArray &bytes);

/** As replaceContent, raising "Cannot create file %s" with the path when the file cannot be written. */
void replaceContentOrRaise(const QString &path, const QByteArray &bytes);

/**
 * Adds the bytes at the file's end in one write, making the file when there is none: a process killed at any
 * moment leaves them all there or none of them. Raises as replaceContentOrRaise does.
 */
void appendOrRaise(const QString &path, const QByteArray &bytes);

} // namespace FileWriter
