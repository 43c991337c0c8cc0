/*
 * Words what the user reads about a batch: the running files, the tray tip, the time left, a
 * refused start and the final result. The functions keep no state; each builds its text from the
 * progress, summary or refusal it is given. Where there may be nothing to show, trayTip and
 * remaining return no value, while refusal returns an empty text.
 */
#include "batchtexts.h"

#include "batchfigures.h"
#include "programdescription.h"
#include "tglobalvars.h"

#include <QCoreApplication>

#include <algorithm>

namespace BatchTexts {

// The order must follow TSettings::Existing, whose values serve as indexes: replacing() takes
// entry 2.
QStringList existingChoices()
{
    return {QCoreApplication::translate("BatchTexts", "Ask"), QCoreApplication::translate("BatchTexts", "Skip"),
            QCoreApplication::translate("BatchTexts", "Replace")};
}

QString replacing()
{
    //: %1 is the option's choice "Replace"
    return QCoreApplication::translate("BatchTexts", "with %1").arg(existingChoices().at(TSettings::ReplaceExisting));
}

// The type needs its leading "::" because inside this namespace WorkingOn is the text template. An
// empty list yields an empty name through value(0). With firstNumber 3 and three names, the range
// shown is 3 to 5.
QString workingOn(const ::WorkingOn &files)
{
    const QString total = QString::number(files.totalFiles);
    // One arg() call each: a file name holding "%1" must stay as it is.
    if (files.names.size() <= 1)
        return WorkingOn.arg(QString::number(files.firstNumber), total, files.names.value(0));
    QStringList quoted;
    for (const QString &name : files.names)
        quoted.append(u'"' + name + u'"');
    return WorkingOnSeveral.arg(QString::number(files.firstNumber),
                                QString::number(files.firstNumber + files.names.size() - 1), total,
                                quoted.join(QStringLiteral(", ")));
}

QString percent(qint32 batchPercent)
{
    return QString::number(batchPercent) + u'%';
}

std::optional<QString> trayTip(const ProgramDescription &program, const BatchProgress &progress)
{
    // Must come first, as the single-file text below dereferences the reporter.
    if (!progress.reporter)
        return std::nullopt;
    if (progress.converting.size() > 1) {
        // The names give way, each to its share, so that the percentage stays within what the tray shows.
        const QString percent = QString::number(progress.percent);
        const QString separator = QStringLiteral(", ");
        const qsizetype count = progress.converting.size();
        // The 4 stands for the two placeholders in the template, which arg() replaces.
        const qsizetype room =
            TrayTipLength - (TrayProgressSeveral.size() - 4) - percent.size() - separator.size() * (count - 1);
        // The shorter names keep their length; what they leave is shared by the longer ones.
        QList<qsizetype> lengths;
        for (const QString &name : progress.converting)
            lengths.append(name.size());
        // Ascending order lets each short name pass its surplus on. With room 50 and lengths 5, 20
        // and 40, the shares are 16, 22 and 25; only the last name is too long, and 5 + 20 + 25
        // fills the room exactly. If no name exceeds its share, the final share covers the longest
        // and nothing is cut.
        std::sort(lengths.begin(), lengths.end());
        qsizetype left = room;
        qsizetype share = room;
        for (qsizetype i = 0; i < count; ++i) {
            // The floor of 2 keeps one character before the ellipsis. A share of 0 would ask for
            // left(-1), which returns the whole name.
            share = std::max<qsizetype>(2, left / (count - i));
            if (lengths.at(i) > share)
                break;
            left -= lengths.at(i);
        }
        QStringList names;
        for (const QString &name : progress.converting) {
            if (name.size() <= share) {
                names.append(name);
                continue;
            }
            QString cut = name.left(share - 1);
            // Puts the ellipsis right after a word: "Track one" with a share of 7 becomes
            // "Track…".
            while (cut.endsWith(u' '))
                cut.chop(1);
            names.append(cut + u'\u2026');
        }
        return TrayProgressSeveral.arg(names.join(separator), percent);
    }
    const qint32 shown = program.trayShowsBatchPercent ? progress.percent : progress.reporter->percent;
    return TrayProgress.arg(progress.reporter->fileName, QString::number(shown));
}

std::optional<QString> remaining(const BatchProgress &progress)
{
    // Tests whether an estimate exists, so an estimate of zero is still shown.
    if (!progress.remainingDays)
        return std::nullopt;
    return BatchFigures::formatDuration(*progress.remainingDays);
}

QString refusal(const ProgramDescription &program, StartRefusal refusal, const QString &detail, const QString &reason)
{
    switch (refusal) {
    case StartRefusal::OutputFolderUnusable:
        // Both texts go into one arg() call, so a "%2" within the folder's path is left alone.
        return OutputFolderUnusable.arg(detail, reason);
    case StartRefusal::ConverterMissing:
        return ConverterMissing.arg(detail);
    case StartRefusal::NoFiles:
        return program.noFilesToConvert;
    case StartRefusal::SameInputAndOutput:
        return SameInputOutput;
    case StartRefusal::AllOutputsKept:
        return AllOutputsKept;
    case StartRefusal::OverwriteDeclined:
        break;
    }
    return {};
}

QString endNotice(const ProgramDescription &program, const BatchSummary &summary)
{
    return summary.failureSummary.isEmpty() ? program.finishedLabel : summary.failureSummary;
}

QString endCounts(const BatchSummary &summary)
{
    // The single file has its own text because, with no translation loaded, "%n files" would give
    // "1 files converted".
    QString counts = summary.doneCount == 1
                         ? QCoreApplication::translate("BatchTexts", "1 file converted")
                         : QCoreApplication::translate("BatchTexts", "%n files converted", nullptr, summary.doneCount);
    // Left out when nothing failed; 12 done and 2 failed give "12 files converted, 2 failed".
    if (summary.failCount > 0)
        //: Follows "12 files converted" in the same line
        counts += QCoreApplication::translate("BatchTexts", ", %n failed", nullptr, summary.failCount);
    return counts;
}

} // namespace BatchTexts
