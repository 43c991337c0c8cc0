#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

/**
 * The language the programs speak: their own translation and Qt's (its buttons, file dialog and shortcuts), both
 * chosen by the user's list of languages. Both programs, the window and --batch alike, load it once when their
 * application object is made.
 */
namespace UiLanguage {

/** The languages a translation is shipped for, as their files name them: "de", "pt_BR", "zh_CN". */
QStringList shipped();

/**
 * Installs the translations for the first of the languages, in the user's order, that is English or shipped;
 * English, the programs' own, needs none. A language of the list that is neither is passed over. Replaces what
 * an earlier call installed. Returns the language installed ("de", "pt_BR"), empty for English.
 */
QString install(const QStringList &languages = QLocale::system().uiLanguages());

/** Removes what install() installed: every text reads as its English source again. */
void uninstall();

/** The language install() installed last ("de", "pt_BR"); empty while the programs speak English. */
QString current();

/**
 * The folder of files written in the language the programs speak: its subfolder named after that language when
 * there is one ("Tolvane.help/de"), else the folder itself, which holds them in English.
 */
QString localizedFolder(const QString &folder);

} // namespace UiLanguage
