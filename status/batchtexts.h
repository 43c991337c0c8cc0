#pragma once

#include "batchhost.h"
#include "translatedtext.h"

#include <QString>
#include <QStringList>

#include <optional>

struct ProgramDescription;

/**
 * The batch's words as the window shows them: status line, tooltip, start refusals and the completion sound. The
 * batch reports figures; whoever shows them words them here.
 */
namespace BatchTexts {

inline const TranslatedText Starting{"BatchTexts", QT_TRANSLATE_NOOP("BatchTexts", "Starting...")};
/** "%1" the file's number, "%2" the batch's count, "%3" the file name. */
//: The status line; %1 the file's number, %2 the batch's count, %3 the file name
inline const TranslatedText WorkingOn{"BatchTexts",
                                      QT_TRANSLATE_NOOP("BatchTexts", "Working on file %1 of %2: \"%3\"")};
/** With several files converting: "%1" the first file's number, "%2" the last's, "%3" the batch's count,
 * "%4" the quoted file names. */
//: The status line; %1 and %2 the first and last file's number, %3 the count, %4 the quoted names
inline const TranslatedText WorkingOnSeveral{"BatchTexts",
                                             QT_TRANSLATE_NOOP("BatchTexts", "Working on files %1 to %2 of %3: %4")};
/** "%1" the file name, "%2" a percentage. */
//: The tray icon's tooltip, cut at 62 characters; %1 the file name, %2 a percentage
inline const TranslatedText TrayProgress{"BatchTexts",
                                         QT_TRANSLATE_NOOP("BatchTexts", "Current file:%1, Percent: %2%")};
/** With several files converting: "%1" their names, "%2" the batch's percentage. */
//: The tray icon's tooltip, cut at 62 characters; %1 the file names, %2 a percentage
inline const TranslatedText TrayProgressSeveral{"BatchTexts",
                                                QT_TRANSLATE_NOOP("BatchTexts", "Current files:%1, Percent: %2%")};
/** The notification area shows at most this many characters of the tray icon's tooltip. */
constexpr qsizetype TrayTipLength = 62;
inline const QString CompletionSound = QStringLiteral("complete.wav");
/** Why a batch did not start: "%1" the converter's path. */
//: %1 is the converter's path
inline const TranslatedText ConverterMissing{"BatchTexts",
                                             QT_TRANSLATE_NOOP("BatchTexts", "The file \"%1\" couldn't be found.")};
inline const TranslatedText SameInputOutput{
    "BatchTexts", QT_TRANSLATE_NOOP("BatchTexts", "Input file and output file must be different!")};
/** Why a batch did not start when every listed file's output exists and is to stay. */
inline const TranslatedText AllOutputsKept{
    "BatchTexts",
    QT_TRANSLATE_NOOP("BatchTexts",
                      "Every listed file's output exists already and is kept: there is nothing to convert.")};
/** Why a batch did not start: "%1" the output folder, "%2" the system's reason. */
//: %1 is the output folder, %2 the system's reason
inline const TranslatedText OutputFolderUnusable{
    "BatchTexts",
    QT_TRANSLATE_NOOP("BatchTexts",
                      "No file can be written in the output folder \"%1\": %2. Choose another folder in the Options.")};

/** The choices for an output that exists, as the options offer them, in the order of the setting's values. */
QStringList existingChoices();

/** How a user of the window has the outputs that exist replaced: "with Replace". */
QString replacing();
/** The status line naming the files converting and the batch's count. */
QString workingOn(const ::WorkingOn &files);
/** The batch label: "42%". */
QString percent(qint32 batchPercent);
/** The tray's tooltip after a converter reported; nothing when a file's end moved the batch. */
std::optional<QString> trayTip(const ProgramDescription &program, const BatchProgress &progress);
/** The remaining time, "h:nn:ss", when it is due to be shown again. */
std::optional<QString> remaining(const BatchProgress &progress);
/** Why a batch did not start; empty where the user's own answer stopped it and nothing needs saying. */
QString refusal(const ProgramDescription &program, StartRefusal refusal, const QString &detail,
                const QString &reason = {});
/** What a batch's end tells a user who sent the window away: the finished label, or how many files failed. */
QString endNotice(const ProgramDescription &program, const BatchSummary &summary);
/** The counts under the end's notice: "12 files converted, 1 failed". */
QString endCounts(const BatchSummary &summary);

} // namespace BatchTexts
