#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Modules {
class HelpPages;
}

/** The topics of the programs' help files. */
namespace HelpTopics {
inline const QString Contents = QStringLiteral("index.htm");
inline const QString Questions = QStringLiteral("Frequently Asked Questions.htm");
inline const QString Options = QStringLiteral("Options.htm");
} // namespace HelpTopics

/**
 * The program's help viewer: the contents beside the page of a topic, read from the compiled help file. The
 * help is set up on the first request that succeeds and reused by every later one; a request that fails to
 * set it up raises, and the next one tries again.
 */
class THelpViewer final : public QWidget
{
    Q_OBJECT

public:
    explicit THelpViewer(const QString &helpFile, QWidget *parent = nullptr);
    ~THelpViewer() override;

    /** Shows the topic in the viewer window; raises one of the help's failure texts when it cannot be set up. */
    void ShowHtmlHelp(const QString &topic);

    /** How often the help has been set up in this process's viewer: once at the most. */
    int setups() const { return m_setups; }
    /** The page shown, as its file name in the help file. */
    QString currentTopic() const;

    static const QString NotInstalledText;
    static const QString NotLoadedText;

private:
    void setUp();

    QString m_helpFile;
    std::unique_ptr<Modules::HelpPages> m_pages;
    int m_setups = 0;
};
