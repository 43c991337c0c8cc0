/*
 * Checks plural forms, right-to-left layout and the command line help in the languages of the
 * program. The plural test loads its own catalogues into a QTranslator, the Arabic one installs
 * the language and opens the main window, and the help test runs the built programs as child
 * processes. Translators and layout direction belong to the whole application, so what one test
 * installs has to be gone before the next.
 */
#include "programdescription.h"
#include "scriptedprompter.h"
#include "tformmain.h"
#include "uilanguage.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

/**
 * What a language changes beyond its words: the form a count takes, the side the window is read from, and the
 * terminal's help in each shipped language.
 */
class TestLanguageForms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // the function returned early.
    void cleanup() { UiLanguage::uninstall(); }
    void count_takesTheLanguagesForm_data();
    void count_takesTheLanguagesForm();
    void arabic_mirrorsTheWindow();
    void batchHelp_speaksTheLanguage_data();
    void batchHelp_speaksTheLanguage();
};

void TestLanguageForms::count_takesTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // The test catalogues name each form by its words; Qt picks the form by the language's rule.
    QTest::newRow("pl 1") << "pl" << 1 << "1 plik do zakodowania...";
    QTest::newRow("pl 2") << "pl" << 2 << "2 pliki do zakodowania...";
    QTest::newRow("pl 5") << "pl" << 5 << "5 plików do zakodowania...";
    // 21 tells the rules apart: Polish and Czech give it the form of 5, Russian and Ukrainian the
    // form of 1.
    QTest::newRow("pl 21") << "pl" << 21 << "21 plików do zakodowania...";
    QTest::newRow("ru 1") << "ru" << 1 << "1 файл для кодирования...";
    QTest::newRow("ru 2") << "ru" << 2 << "2 файла для кодирования...";
    QTest::newRow("ru 5") << "ru" << 5 << "5 файлов для кодирования...";
    QTest::newRow("ru 21") << "ru" << 21 << "21 файл для кодирования...";
    QTest::newRow("uk 1") << "uk" << 1 << "1 файл для кодування...";
    QTest::newRow("uk 2") << "uk" << 2 << "2 файли для кодування...";
    QTest::newRow("uk 5") << "uk" << 5 << "5 файлів для кодування...";
    QTest::newRow("uk 21") << "uk" << 21 << "21 файл для кодування...";
    QTest::newRow("cs 1") << "cs" << 1 << "1 soubor ke kódování...";
    QTest::newRow("cs 2") << "cs" << 2 << "2 soubory ke kódování...";
    QTest::newRow("cs 5") << "cs" << 5 << "5 souborů ke kódování...";
    QTest::newRow("cs 21") << "cs" << 21 << "21 souborů ke kódování...";
    // Arabic has forms of its own for one and two, where the noun already tells the number and the
    // figure follows in brackets; 5 and 21 take two further forms.
    QTest::newRow("ar 1") << "ar" << 1 << "ملف واحد للترميز (1)";
    QTest::newRow("ar 2") << "ar" << 2 << "ملفان للترميز (2)";
    QTest::newRow("ar 5") << "ar" << 5 << "5 ملفات للترميز";
    QTest::newRow("ar 21") << "ar" << 21 << "21 ملفًا للترميز";
}

void TestLanguageForms::count_takesTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QTranslator forms;
    QVERIFY(forms.load(QStringLiteral("plurals_") + language, QStringLiteral(TOLVANE_PLURALS_DIR)));
    // The text has to be made while the translator is installed. It is removed before the first
    // QCOMPARE because a failing one returns at once, and the last check needs the source text
    // back.
    QCoreApplication::installTranslator(&forms);
    const QString text = ProgramDescription::tolvane().idleFiles.count(count);
    QCoreApplication::removeTranslator(&forms);
    QCOMPARE(text, expected);
    // Without the catalogue the English source speaks.
    QCOMPARE(ProgramDescription::tolvane().idleFiles.count(count), QString::number(count) + " files to encode...");
}

void TestLanguageForms::arabic_mirrorsTheWindow()
{
    // The language goes in before the window is built, so the window is created with the direction
    // already set.
    QCOMPARE(UiLanguage::install({"ar"}), "ar");
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    TestSupport::ScriptedPrompter prompter;
    // dir and prompter are declared before the window and are therefore destroyed after it.
    TFormMain window(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), dir.filePath("Tolvane")), {},
                     prompter);
    // Nothing here calls show(): the window comes up by itself, and QTRY_VERIFY runs the event
    // loop while it waits.
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    // The list's commands start at the right edge, the start button ends at the left, as the English window read
    // from its other side.
    const int width = window.width();
    QVERIFY2(window.btnAdd->geometry().left() > width / 2, qPrintable(QString::number(window.btnAdd->x())));
    // QRect::right() is the last pixel inside the rectangle, hence the 1: in a window 800 wide, a
    // button whose right() is 789 leaves 10 free pixels.
    QCOMPARE(width - 1 - window.btnAdd->geometry().right(), 10);
    QVERIFY(window.btnRemove->x() < window.btnAdd->x());
    QVERIFY(window.btnDecode->geometry().right() < width / 2);
    window.resize(width + 100, window.height());
    // After growing by 100 the gap must still be 10, so the button is tied to the right edge and
    // has not just been placed there once. The layout may follow later, so the check is repeated
    // while events run.
    QTRY_COMPARE(window.width() - 1 - window.btnAdd->geometry().right(), 10);
}

void TestLanguageForms::batchHelp_speaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("program");
    // The rows come from the list of shipped languages, so a language added there is tested with
    // both programs without a change here.
    for (const QString &language : UiLanguage::shipped()) {
        for (const char *program : {"tolvane", "mirrosk"})
            QTest::newRow(qPrintable(language + u' ' + QLatin1String(program))) << language << QString(program);
    }
}

void TestLanguageForms::batchHelp_speaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, program);
    const auto help = [&](const QString &languages) {
        QProcess run;
        // The child keeps this process's environment except for the locale variables, so the
        // language of the machine running the tests does not decide the result.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), languages);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral(""));
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + program,
                  {QStringLiteral("--batch"), QStringLiteral("--help")});
        run.waitForFinished(20000);
        // A program that does not start leaves this empty, which the checks on both help texts
        // catch.
        return QString::fromUtf8(run.readAllStandardOutput());
    };
    const QString english = help(QStringLiteral("en"));
    QVERIFY(english.contains(QStringLiteral("--batch")));
    const QString translated = help(language);
    QVERIFY(!translated.isEmpty());
    // English while the catalogue's entries are not finished.
    if (translated == english)
        QSKIP("this language's catalogue does not translate the help yet");
    // The options stay as they are typed: every one of the English help, and no other.
    const auto options = [](const QString &text) {
        // Two hyphens, a lower case letter and at least one more letter or hyphen: "--batch"
        // matches, a lone "--" does not.
        static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]+"));
        QStringList found;
        for (const QRegularExpressionMatch &match : option.globalMatch(text))
            found.append(match.captured());
        // Sorting and removing repeats leaves the bare set of options, so a translation may
        // mention them in another order or more often.
        found.sort();
        found.removeDuplicates();
        return found;
    };
    QCOMPARE(options(translated), options(english));
}

// The window test needs a full QApplication, which this main creates.
QTEST_MAIN(TestLanguageForms)
#include "tst_languageforms.moc"
