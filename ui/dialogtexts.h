/*
 * Wording kept as inline constants, so the source files that include it share one object per text,
 * whose characters QStringLiteral lays down at compile time.
 */
#pragma once

#include <QString>

/** The questions and notices of the main window's dialogs that both programs share, with their captions. */
namespace DialogTexts {

inline const QString HintCaption = QStringLiteral("Hint");
inline const QString InformationCaption = QStringLiteral("Information");
// The %1 is filled by QString::arg: given a.wav, the text begins File "a.wav" already exists.
// Shown without arg, the marker itself would appear.
inline const QString OverwriteQuestion =
    QStringLiteral("File \"%1\" already exists.\r\n\r\nAre you sure overwrite it?");
inline const QString OverwriteCaption = QStringLiteral("Overwrite file?");
inline const QString ViewLogQuestion = QStringLiteral("At least one error occurred. Do you want to view the log?");
inline const QString ViewLogCaption = QStringLiteral("warning");
inline const QString AbortQuestion = QStringLiteral("Would you want to abort decoding and exit?");
inline const QString WarningCaption = QStringLiteral("Warning");
inline const QString QuestionCaption = QStringLiteral("Question");
inline const QString StopNow = QStringLiteral("Stop now");
inline const QString WhenDone = QStringLiteral("When done");

} // namespace DialogTexts
