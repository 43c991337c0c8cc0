#pragma once

#include "translatedtext.h"

#include <QString>

/** The questions and notices of the main window's dialogs that both programs share, with their captions. */
namespace DialogTexts {

inline const TranslatedText HintCaption{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Hint")};
inline const TranslatedText InformationCaption{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Information")};
//: %1 is the output file's path
inline const TranslatedText OverwriteQuestion{
    "DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "File \"%1\" already exists.\r\n\r\nAre you sure overwrite it?")};
inline const TranslatedText OverwriteCaption{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Overwrite file?")};
inline const TranslatedText ViewLogQuestion{
    "DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "At least one error occurred. Do you want to view the log?")};
//: A message box's caption, lower case as the program has always written it
inline const TranslatedText ViewLogCaption{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "warning")};
inline const TranslatedText AbortQuestion{
    "DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Would you want to abort decoding and exit?")};
inline const TranslatedText WarningCaption{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Warning")};
inline const TranslatedText QuestionCaption{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Question")};
inline const TranslatedText StopNow{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "Stop now")};
inline const TranslatedText WhenDone{"DialogTexts", QT_TRANSLATE_NOOP("DialogTexts", "When done")};

} // namespace DialogTexts
