#pragma once

#include "translatedtext.h"

#include <QString>
#include <QWidget>

class Announcer;
class QTextBrowser;
class QTreeWidget;

/** The topics of the programs' help. */
namespace HelpTopics {
inline const QString Contents = QStringLiteral("index.htm");
inline const QString Questions = QStringLiteral("Frequently Asked Questions.htm");
inline const QString Options = QStringLiteral("Options.htm");
inline const QString CommandLine = QStringLiteral("Command line.htm");
/** The encoder's only: shown in the contents where its page is installed. */
inline const QString CueSheets = QStringLiteral("Cue sheets.htm");
} // namespace HelpTopics

/**
 * The program's help viewer: the contents beside the page of a topic, read from the folder of HTML pages kept
 * with the program. The viewer is set up on the first request that finds the pages and reused by every later
 * one; a request that does not find them raises, and the next one looks again.
 */
class THelpViewer final : public QWidget
{
    Q_OBJECT

public:
    explicit THelpViewer(const QString &helpFolder, QWidget *parent = nullptr);

    /** Shows the topic in the viewer window; raises one of the help's failure texts when it cannot be set up. */
    void ShowHtmlHelp(const QString &topic);

    /** How often the help has been set up in this process's viewer: once at the most. */
    int setups() const { return m_setups; }
    /** The page shown, as its file name in the help folder. */
    QString currentTopic() const;
    /** The contents as the user sees them: each entry's title, in order, the topics under the first. */
    QStringList contentTitles() const;
    QTextBrowser *page() const { return m_page; }

    // The texts the help has always given when it could not be shown; a bare CR parts the first one.
    static constexpr TranslatedText NotInstalledText{
        "THelpViewer", QT_TRANSLATE_NOOP("THelpViewer", "HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!")};
    static constexpr TranslatedText NotLoadedText{"THelpViewer",
                                                  QT_TRANSLATE_NOOP("THelpViewer", "Function HTMLHELP cannot loaded!")};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    /** The link the keyboard reached, to a screen reader. */
    void tellFocusedLink();
    void showSource(const QString &topic);

    QString m_helpFolder;
    QTreeWidget *m_contents = nullptr;
    QTextBrowser *m_page = nullptr;
    int m_setups = 0;
    /** Placed on the screen once, at its first showing. */
    bool m_placed = false;
    /** Tells a screen reader of the link the keyboard reached. */
    Announcer *m_announcer = nullptr;
};
