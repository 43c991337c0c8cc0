/*
 * Checks the translated help in two ways: through a real window, that the viewer opens the pages
 * for the installed language, and on the page files themselves, that a translation keeps the
 * English page's links and anchors. The first test copies the help into the fixture's folder,
 * installs the languages and only then opens the window; cleanup() takes the language out again.
 * The second needs no window and reads the pages straight from the program folder. Both take their
 * rows from the matching _data() function.
 */
#include "files.h"
#include "programdescription.h"
#include "tformmain.h"
#include "thelpviewer.h"
#include "uilanguage.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace {

const QString ProgramFolder = QStringLiteral(TOLVANE_PROGRAM_DIR);
const QString Tables = QStringLiteral(TOLVANE_INSTALLED_TEXTS);
// Has to equal the English line of the tables character for character, since tableText() compares
// whole lines. With any difference the Swedish row stops at its check for an empty translation.
const QString UntranslatedNotice =
    QStringLiteral("This help has not been translated into your language yet, so it is shown in English.");

/** The translation of an English text in a language's table of installed texts; empty when it has none. */
QString tableText(const QString &language, const QString &english)
{
    QFile table(QDir(Tables).filePath(language + QStringLiteral(".txt")));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // Split at line feeds alone, so the tables need plain "\n" endings: a carriage return left at
    // the end would keep the English line from matching.
    const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n');
    const QString source = QStringLiteral("en: ") + english;
    // The translation is the line right after the English one: "en: Text", then "sv: ...". The
    // bound i + 1 keeps that look ahead inside the list. For "sv" the first 4 characters, code,
    // colon and space, are cut off.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == source && lines.at(i + 1).startsWith(language + QStringLiteral(": ")))
            return lines.at(i + 1).mid(language.size() + 2);
    }
    return {};
}

// A page that cannot be opened gives an empty string, just like an empty page, so the caller has
// to check for it.
QString readPage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/** Every link target and anchor of a page, in the order they stand. */
QStringList linksAndAnchors(const QString &html)
{
    // Reads double-quoted values only. The word boundary keeps "id" from matching at the end of a
    // longer word such as "grid".
    static const QRegularExpression attribute(QStringLiteral("\\b(href|id|name)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    // Only the attribute's name is lower-cased: HREF="A.html" gives "href=A.html". Two pages are
    // therefore equal only when their values agree in case, number and order.
    for (const QRegularExpressionMatch &match : attribute.globalMatch(html))
        found.append(match.captured(1).toLower() + u'=' + match.captured(2));
    return found;
}

} // namespace

class TestHelpLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void help_opensInTheWindowsLanguage_data();
    void help_opensInTheWindowsLanguage();
    void languagePage_keepsTheEnglishLinksAndAnchors_data();
    void languagePage_keepsTheEnglishLinksAndAnchors();
};

// Qt Test calls this after each data row, a failed one included, so one row's language cannot
// reach the next.
void TestHelpLanguage::cleanup()
{
    UiLanguage::uninstall();
}

// An empty folder stands for the English pages at the top of the help. With notice set, folder
// names the table that holds the notice's translation, not the folder of the pages.
void TestHelpLanguage::help_opensInTheWindowsLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<bool>("notice");
    QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "de"
                            << "Hilfe zu Tolvane 2.0"
                            << "Häufig gestellte Fragen" << false;
    // A regional variant has to find the pages of its plain language: "fr-CA" opens those in "fr".
    QTest::newRow("French") << QStringList{"fr-CA"} << "fr"
                            << "Aide de Tolvane 2.0"
                            << "Questions fréquentes" << false;
    // A language the help is not written in gets the English pages, told so in its own words at their top.
    QTest::newRow("Swedish") << QStringList{"sv-SE"} << "sv"
                             << "Tolvane 2.0 Help"
                             << "Frequently Asked Questions" << true;
    // The first language decides: German pages exist, but German comes second here.
    QTest::newRow("English") << QStringList{"en-GB", "de-DE"} << ""
                             << "Tolvane 2.0 Help"
                             << "Frequently Asked Questions" << false;
}

void TestHelpLanguage::help_opensInTheWindowsLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, folder);
    QFETCH(QString, title);
    QFETCH(QString, questions);
    QFETCH(bool, notice);

    TestSupport::WindowFixture f(ProgramDescription::tolvane());
    const QString help = f.path("Tolvane.help");
    QVERIFY(TestSupport::copyFolder(ProgramFolder + QStringLiteral("/tolvane.help"), help));
    // Copies the pages of every shipped language, not just the expected one, so that a wrong
    // choice finds its pages too and shows up in the comparison of paths.
    for (const QString &language : UiLanguage::shipped()) {
        QVERIFY(TestSupport::copyFolder(ProgramFolder + QStringLiteral("/tolvane.help/") + language,
                                        QDir(help).filePath(language)));
    }
    UiLanguage::install(languages);
    TFormMain &window = f.open();
    window.showHelpTopic(HelpTopics::Contents);
    QVERIFY(window.helpViewer());
    THelpViewer &viewer = *window.helpViewer();

    const QString expectedFolder = folder.isEmpty() ? help : QDir(help).filePath(folder);
    QCOMPARE(QDir::cleanPath(viewer.page()->source().toLocalFile()),
             QDir::cleanPath(QDir(expectedFolder).filePath(HelpTopics::Contents)));
    QCOMPARE(viewer.windowTitle(), title);
    // value() gives an empty string when there are fewer than two titles, so a short contents list
    // fails the comparison instead of reading past its end.
    QCOMPARE(viewer.contentTitles().value(1), questions);
    const QString firstLine = viewer.page()->toPlainText().section(u'\n', 0, 0);
    if (notice) {
        const QString expected = tableText(folder, UntranslatedNotice);
        // Without this check a missing table entry would match a page whose first line is empty.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(firstLine, expected);
    } else {
        QCOMPARE(firstLine, QString("Tolvane 2.0"));
    }
    // A link of the page leads to the page of the same folder.
    viewer.ShowHtmlHelp(HelpTopics::Options);
    QCOMPARE(QDir::cleanPath(viewer.page()->source().toLocalFile()),
             QDir::cleanPath(QDir(expectedFolder).filePath(HelpTopics::Options)));
}

void TestHelpLanguage::languagePage_keepsTheEnglishLinksAndAnchors_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("language");
    const QStringList common{HelpTopics::Contents, HelpTopics::Questions, HelpTopics::Options, HelpTopics::CommandLine};
    // One row for each program, language and page: tolvane has 5 pages and mirrosk 4, which in
    // three languages makes 15 + 12 = 27 rows.
    for (const QString &program : {QStringLiteral("tolvane"), QStringLiteral("mirrosk")}) {
        QStringList pages = common;
        if (program == QLatin1String("tolvane"))
            pages.append(HelpTopics::CueSheets);
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("sv")}) {
            for (const QString &page : pages) {
                const QString help = ProgramFolder + u'/' + program + QStringLiteral(".help/");
                QTest::addRow("%s %s %s", qPrintable(program), qPrintable(language), qPrintable(page))
                    << help + page << help + language + u'/' + page << language;
            }
        }
    }
}

void TestHelpLanguage::languagePage_keepsTheEnglishLinksAndAnchors()
{
    QFETCH(QString, english);
    QFETCH(QString, translated);
    QFETCH(QString, language);
    const QString source = readPage(english);
    const QString page = readPage(translated);
    QVERIFY2(!page.isEmpty(), qPrintable(translated));
    // An English page may yield no links or anchors only if it has no "<a " either. Otherwise the
    // pattern failed to read it, and the comparison below could pass on two empty lists.
    QVERIFY(!linksAndAnchors(source).isEmpty() || !source.contains(QLatin1String("<a ")));
    QCOMPARE(linksAndAnchors(page), linksAndAnchors(source));
    // Every placeholder of the templates was filled in.
    QVERIFY2(!page.contains(u'@'), qPrintable(page.mid(page.indexOf(u'@') - 40, 80)));
    // The page says which language it is written in, or carries the line that says it is English.
    QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language)) ||
            page.contains(QStringLiteral("class=\"untranslated\" lang=\"%1\"").arg(language)));
    // As long as the English one, give or take: a page cut short or left half English is caught.
    QVERIFY2(page.size() > source.size() * 9 / 10, qPrintable(QString::number(page.size())));
}

QTEST_MAIN(TestHelpLanguage)
#include "tst_helplanguage.moc"
