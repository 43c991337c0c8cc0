/*
 * Checks the arithmetic behind a batch's progress display: durations as text, the percentage, the
 * gauge's value and how often the remaining time is refreshed. The table-driven cases get their
 * rows from the matching _data slot. The pacing object counts lines between calls, so its case
 * feeds one object line by line.
 */
#include "batchfigures.h"

#include <QTest>

using namespace BatchFigures;

class TestBatchFigures : public QObject
{
    Q_OBJECT

private slots:
    void formatDuration_data();
    void formatDuration();
    void gaugeAndPercent();
    void remainingTimePacing_data();
    void remainingTimePacing();
};

void TestBatchFigures::formatDuration_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0:00:00";
    QTest::newRow("thirty minutes") << 30.0 / 1440 << "0:30:00";
    QTest::newRow("hours without zero") << (9 * 3600 + 5 * 60 + 7) / 86400.0 << "9:05:07";
    // A day and an hour: the whole day is dropped and the hour stays.
    QTest::newRow("a day wraps") << 1.0 + 3600 / 86400.0 << "1:00:00";
}

void TestBatchFigures::formatDuration()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(BatchFigures::formatDuration(days), text);
}

void TestBatchFigures::gaugeAndPercent()
{
    // 500 of 4000 is 12.5 percent, cut to 12. A total of 0 gives 0 instead of a division, and the
    // sizes of 7000000000 need 64 bits.
    QCOMPARE(batchPercent(500, 4000), 12);
    QCOMPARE(batchPercent(500, 0), 0);
    QCOMPARE(batchPercent(qint64(3500000000), qint64(7000000000)), 50);
    QCOMPARE(gaugeValue(12), 120);
    QCOMPARE(gaugeValue(100), 1000);
    QCOMPARE(gaugeValue(250), 1000);
    QCOMPARE(gaugeValue(-5), 0);
}

void TestBatchFigures::remainingTimePacing_data()
{
    using Rule = BatchFigures::RemainingTimePacing::Rule;
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<int>("chunkLines");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("refreshedAt");
    // The first refresh comes at chunkLines + 2, later ones chunkLines + 1 apart: 3 and 5 for one
    // line, 6 and 11 for four. The decoder's come at 102 and then 101 lines later.
    QTest::newRow("encoder, a line per chunk") << Rule::FewerChunkLinesThanCounted << 1 << 6 << QList<int>{3, 5};
    QTest::newRow("encoder, four lines per chunk") << Rule::FewerChunkLinesThanCounted << 4 << 12 << QList<int>{6, 11};
    QTest::newRow("decoder") << Rule::EveryHundredFirstLine << 249 << 249 << QList<int>{102, 203};
}

void TestBatchFigures::remainingTimePacing()
{
    QFETCH(BatchFigures::RemainingTimePacing::Rule, rule);
    QFETCH(int, chunkLines);
    QFETCH(int, lines);
    QFETCH(QList<int>, refreshedAt);
    BatchFigures::RemainingTimePacing pacing(rule);
    QList<int> refreshed;
    for (int line = 1; line <= lines; ++line) {
        if (pacing.progressLine(chunkLines))
            refreshed.append(line);
    }
    QCOMPARE(refreshed, refreshedAt);
}

QTEST_GUILESS_MAIN(TestBatchFigures)
#include "tst_batchfigures.moc"
