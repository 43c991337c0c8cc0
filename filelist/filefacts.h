#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

/** Facts about files as the file list shows them, and the accepted file types. */
namespace FileFacts {

/** The size from the file's directory entry; -1 when there is none. */
qint64 GetFileSize(const QString &path);

/** The last write in local time, truncated to two seconds as the old file dates were. */
QDateTime GetFileDate(const QString &path);

/** Powers of ten with two decimals and the locale's separators (1.50M), or the plain byte count up to 1000. */
QString sizeText(qint64 size, const QLocale &locale);
/** The size as a screen reader says it, the unit in words: "41 bytes", "176.44 kilobytes". */
QString spokenSize(qint64 size, const QLocale &locale);

/** The locale's short date, a blank and its short time. */
QString dateText(const QDateTime &date, const QLocale &locale);

/** A date text read back with the locale's formats; an invalid date-time when it does not parse. */
QDateTime parseDateText(const QString &text, const QLocale &locale);

/**
 * True when the extension (with its dot, any letter case) occurs in one of the types' pattern texts, or, for the
 * exact types among them, is one of their patterns.
 */
bool IsAcceptedFileType(const QString &extension, const QStringList &fileTypes, const QStringList &exactTypes = {});

/** The extensions, with their dots, that the types' patterns name ("*.wav" gives ".wav"), each once. */
QStringList extensionsOf(const QStringList &fileTypes);

/** "description|patterns|" for every type, then "All Files|*.*". */
QString BuildOpenFilter(const QStringList &fileTypes);

/**
 * The filter text as the names of a Qt file dialog's filters: each description keeps its words, and its
 * patterns are written in the dialog's own form, blanks between them ("*.m3u *.pls") and "*" for "*.*".
 */
QStringList dialogNameFilters(const QString &openFilter);

} // namespace FileFacts
