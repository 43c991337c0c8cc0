#pragma once

#include <QString>

/** The batch's texts that both programs share. */
namespace BatchTexts {

inline const QString ConverterMissing = QStringLiteral("The file \"%1\" couldn't be found.");
inline const QString HintCaption = QStringLiteral("Hint");
inline const QString SameInputOutput = QStringLiteral("Input file and output file must be different!");
inline const QString InformationCaption = QStringLiteral("Information");
inline const QString OverwriteQuestion =
    QStringLiteral("File \"%1\" already exists.\r\n\r\nAre you sure overwrite it?");
inline const QString OverwriteCaption = QStringLiteral("Overwrite file?");
inline const QString Starting = QStringLiteral("Starting...");
inline const QString ViewLogQuestion = QStringLiteral("At least one error occurred. Do you want to view the log?");
inline const QString ViewLogCaption = QStringLiteral("warning");
inline const QString AbortQuestion = QStringLiteral("Would you want to abort decoding and exit?");
inline const QString WarningCaption = QStringLiteral("Warning");
inline const QString QuestionCaption = QStringLiteral("Question");
inline const QString StopNow = QStringLiteral("Stop now");
inline const QString WhenDone = QStringLiteral("When done");
/** "%1" the file's number, "%2" the batch's count, "%3" the file name. */
inline const QString WorkingOn = QStringLiteral("Working on file %1 of %2: \"%3\"");
/** With several files converting: "%1" the first file's number, "%2" the last's, "%3" the batch's count,
 * "%4" the quoted file names. */
inline const QString WorkingOnSeveral = QStringLiteral("Working on files %1 to %2 of %3: %4");
/** "%1" the file name, "%2" a percentage. */
inline const QString TrayProgress = QStringLiteral("Current file:%1, Percent: %2%");
/** With several files converting: "%1" their names, "%2" the batch's percentage. */
inline const QString TrayProgressSeveral = QStringLiteral("Current files:%1, Percent: %2%");
inline const QString CompletionSound = QStringLiteral("complete.wav");

} // namespace BatchTexts
