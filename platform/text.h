#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Text {

/** Removes blanks and control characters (everything up to U+0020) from both ends. */
QString trimmed(const QString &text);
/** The same, as a view into the text. */
QStringView trimmedView(QStringView text);

/** Splits text into lines ending at CR, LF or CR LF; a last line without an end counts too. */
QStringList splitLines(const QString &text);
/** The same lines as views into the text, which must outlive them. */
QList<QStringView> lineViews(QStringView text);

/** The text without its terminal control sequences (ESC, "[", parameters, final letter). */
QString withoutEscapes(const QString &text);

/** What the system says of an errno value, in its own words. */
QString systemError(int errorCode);

/** The lines each followed by CR LF, as the list and log files are written. */
QByteArray joinCrLf(const QStringList &lines);

} // namespace Text
