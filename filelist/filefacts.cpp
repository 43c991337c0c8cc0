/*
 * Reads sizes and dates of files, puts them into words for display, and interprets the accepted
 * file types. A type is one text, "description=pattern;pattern", which patternsOf() takes apart
 * for the matching, the extension list and the open filter alike. BuildOpenFilter() joins the
 * types with bars, and dialogNameFilters() splits such a text again into the form Qt's file dialog
 * takes. Both size texts share sizeStep(), so the shown and the spoken size agree on unit and
 * value.
 */
#include "filefacts.h"

#include "paths.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace FileFacts {

namespace {

// Without an equals sign indexOf() gives -1, so the whole text counts as patterns.
QString patternsOf(const QString &fileType)
{
    return fileType.mid(fileType.indexOf(u'=') + 1);
}

// Shared by dateText() and parseDateText(): the two must use the same format, or a shown date
// would not read back.
QString dateTimeFormat(const QLocale &locale)
{
    return locale.dateFormat(QLocale::ShortFormat) + u' ' + locale.timeFormat(QLocale::ShortFormat);
}

} // namespace

qint64 GetFileSize(const QString &path)
{
    struct stat entry
    {};
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return -1;
    return static_cast<qint64>(entry.st_size);
}

// Follows links, as stat() does; a file that cannot be looked up gives an invalid date-time. An
// odd second goes down to the even one before it: 1001 becomes 1000.
QDateTime GetFileDate(const QString &path)
{
    struct stat entry
    {};
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return {};
    const qint64 seconds = static_cast<qint64>(entry.st_mtime);
    return QDateTime::fromSecsSinceEpoch(seconds - seconds % 2);
}

namespace {

/** A size in the largest unit it exceeds one of: 0 bytes, 1 kilo, 2 mega, 3 giga (decimal units). */
struct SizeStep
{
    double value;
    int unit;
};

// The comparisons are strict, so an exact power stays in the smaller unit: 1000 is plain bytes,
// and 1000000 is 1000.00 kilo rather than 1.00 mega.
SizeStep sizeStep(qint64 size)
{
    const double x = static_cast<double>(size);
    if (x / 1000000000.0 > 1)
        return {x / 1000000000.0, 3};
    if (x / 1000000.0 > 1)
        return {x / 1000000.0, 2};
    if (x / 1000.0 > 1)
        return {x / 1000.0, 1};
    return {x, 0};
}

} // namespace

QString sizeText(qint64 size, const QLocale &locale)
{
    static const QString Units[] = {QString(), QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("G")};
    const SizeStep step = sizeStep(size);
    // Plain byte counts carry no group separators and no unit letter.
    if (step.unit == 0)
        return QString::number(size);
    return locale.toString(step.value, 'f', 2) + Units[step.unit];
}

QString spokenSize(qint64 size, const QLocale &locale)
{
    const SizeStep step = sizeStep(size);
    switch (step.unit) {
    case 3:
        return QCoreApplication::translate("FileFacts", "%1 gigabytes").arg(locale.toString(step.value, 'f', 2));
    case 2:
        return QCoreApplication::translate("FileFacts", "%1 megabytes").arg(locale.toString(step.value, 'f', 2));
    case 1:
        return QCoreApplication::translate("FileFacts", "%1 kilobytes").arg(locale.toString(step.value, 'f', 2));
    default:
        return QCoreApplication::translate("FileFacts", "%1 bytes").arg(size);
    }
}

QString dateText(const QDateTime &date, const QLocale &locale)
{
    return locale.toString(date, dateTimeFormat(locale));
}

QDateTime parseDateText(const QString &text, const QLocale &locale)
{
    return locale.toDateTime(text, dateTimeFormat(locale));
}

// For an ordinary type any part of the pattern text matches, so ".mp" is accepted by
// "*.mp3;*.mp4". An exact type needs the whole pattern "*.mp". exactTypes must repeat the type's
// full text, letter case included, to be recognised.
bool IsAcceptedFileType(const QString &extension, const QStringList &fileTypes, const QStringList &exactTypes)
{
    if (extension.isEmpty())
        return false;
    const QString wanted = Paths::asciiLower(extension);
    for (const QString &fileType : fileTypes) {
        const QString patterns = Paths::asciiLower(patternsOf(fileType));
        if (exactTypes.contains(fileType) ? patterns.split(u';').contains(u'*' + wanted) : patterns.contains(wanted))
            return true;
    }
    return false;
}

QStringList extensionsOf(const QStringList &fileTypes)
{
    QStringList extensions;
    for (const QString &fileType : fileTypes) {
        for (const QString &pattern : patternsOf(fileType).split(u';')) {
            // Patterns that do not begin with "*." yield nothing, and the size check below drops a
            // bare dot.
            const QString extension = pattern.startsWith(u"*.") ? Paths::asciiLower(pattern.mid(1)) : QString();
            if (extension.size() > 1 && !extensions.contains(extension))
                extensions.append(extension);
        }
    }
    return extensions;
}

// "Wave=*.wav" gives "Wave|*.wav|All Files|*.*". The parts must stay in pairs, since
// dialogNameFilters() reads them two at a time.
QString BuildOpenFilter(const QStringList &fileTypes)
{
    QString filter;
    for (const QString &fileType : fileTypes) {
        const qsizetype equals = fileType.indexOf(u'=');
        filter += fileType.left(equals) + u'|' + patternsOf(fileType) + u'|';
    }
    return filter + QStringLiteral("All Files|*.*");
}

QStringList dialogNameFilters(const QString &openFilter)
{
    const QStringList parts = openFilter.split(u'|');
    QStringList filters;
    // Steps over description and patterns together; a last part without a partner is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        // The description may name its patterns in brackets already; the dialog reads them from there.
        if (description.endsWith(u')')) {
            // "Lists (*.m3u)" becomes "Lists", so that the patterns added below do not appear
            // twice.
            const qsizetype open = description.lastIndexOf(u'(');
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            // A Linux file name needs no dot.
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        // The description is looked up at run time, after its brackets are gone, so a translation
        // must be keyed on the bare words; without one they appear unchanged.
        filters.append(QCoreApplication::translate("FileTypes", description.toUtf8().constData()) +
                       QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

} // namespace FileFacts
