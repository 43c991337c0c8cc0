/*
 * Checks that the tray tip for several files keeps its percentage in view by shortening the names.
 * Each row gives the names being converted and the exact tip expected at 40 percent.
 */
#include "batchtexts.h"
#include "programdescription.h"

#include <QTest>

class TestBatchTexts : public QObject
{
    Q_OBJECT

private slots:
    void trayTip_severalFiles_keepsThePercentageInView_data();
    void trayTip_severalFiles_keepsThePercentageInView();
};

void TestBatchTexts::trayTip_severalFiles_keepsThePercentageInView_data()
{
    QTest::addColumn<QStringList>("converting");
    QTest::addColumn<QString>("tip");

    QTest::newRow("short names as they are")
        << QStringList{"a.wav", "b.wav"} << "Current files:a.wav, b.wav, Percent: 40%";
    QTest::newRow("long names each cut to its share")
        << QStringList{"01 - The first track of the concert recording.wav", "02 - The second one.wav"}
        << "Current files:01 - The first…, 02 - The second…, Percent: 40%";
    // The short name leaves its unused room to the long one, which keeps 27 characters with its
    // ellipsis; the whole tip comes to 62.
    QTest::newRow("one long name gives way alone")
        << QStringList{"a.wav", "A very long recording name from the archive of the spring series.wav"}
        << "Current files:a.wav, A very long recording name…, Percent: 40%";
}

void TestBatchTexts::trayTip_severalFiles_keepsThePercentageInView()
{
    QFETCH(QStringList, converting);
    QFETCH(QString, tip);
    BatchProgress progress;
    progress.percent = 40;
    progress.converting = converting;
    // The reporter carries 10 and the batch 40, so a tip built from the reporter's number would
    // fail.
    progress.reporter = BatchProgress::Reporter{converting.first(), 10};
    // A tip that is not there becomes an empty string and fails the comparison.
    const QString shown = BatchTexts::trayTip(ProgramDescription::tolvane(), progress).value_or(QString());
    QCOMPARE(shown, tip);
    QVERIFY2(shown.size() <= BatchTexts::TrayTipLength, qPrintable(QString::number(shown.size())));
}

QTEST_APPLESS_MAIN(TestBatchTexts)
#include "tst_batchtexts.moc"
