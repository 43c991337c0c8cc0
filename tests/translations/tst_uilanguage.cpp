/*
 * Checks which catalogue a list of language tags brings in and what the whole application shows
 * afterwards. UiLanguage::install returns the code it chose, with an underscore as in "pt_BR", or
 * an empty string where the texts stay English. Installed translators and the layout direction
 * belong to the application and not to a test object, so cleanup uninstalls after each test and
 * the next one starts in English.
 */
#include "uilanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

/** Which translations a user's language list installs, and what they change. */
class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::uninstall(); }

    void everyLanguage_isShipped()
    {
        QStringList shipped = UiLanguage::shipped();
        // The expected codes stand in sorted order, so the order in which shipped() lists them is
        // left free.
        shipped.sort();
        QCOMPARE(shipped, QStringList({"ar", "cs", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "sv", "uk",
                                       "zh_CN"}));
    }

    void languageList_choosesShippedOrEnglish_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("installed");
        QTest::newRow("German with its country") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("German alone, as LANGUAGE=de gives it") << QStringList{"de"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Simplified Chinese by its script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Austrian German falls to German") << QStringList{"de-AT"} << "de";
        // German is shipped, yet the result is empty: English ends the search, while "ko-KR" in
        // the next row is skipped.
        QTest::newRow("English first wins over German") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("a language not shipped is passed over") << QStringList{"ko-KR", "fr-FR"} << "fr";
        QTest::newRow("nothing shipped: English") << QStringList{"ko-KR", "fi"} << "";
        QTest::newRow("no list at all") << QStringList{} << "";
    }
    void languageList_choosesShippedOrEnglish()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        QCOMPARE(UiLanguage::install(languages), installed);
    }

    void german_bringsQtsOwnTexts()
    {
        QCOMPARE(UiLanguage::install({"de"}), "de");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
        UiLanguage::uninstall();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    }

    void arabic_mirrorsTheLayout()
    {
        QCOMPARE(UiLanguage::install({"ar"}), "ar");
        // Qt sets the direction when it hears of the new language.
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Installed over Arabic without an uninstall between, so the change of language alone must
        // turn the direction back.
        UiLanguage::install({"de"});
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
