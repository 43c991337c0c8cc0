/*
 * Checks the figures shown for a batch: durations as text, the batch percentage, the gauge value
 * and the summary made from a line of encoder output. The table-driven tests come in pairs: Qt
 * Test calls the _data slot first, then runs the test once per row, and QFETCH takes each column
 * by its name and type. The tests share no state and compare return values with fixed texts and
 * numbers.
 */
#include "batchfigures.h"
#include "conversioncompletion.h"

#include <QTest>

using namespace BatchFigures;

class TestBatchFigures : public QObject
{
    Q_OBJECT

private slots:
    void formatDuration_data();
    void formatDuration();
    void gaugeAndPercent();
    void fileSummaryLine_data();
    void fileSummaryLine();
};

// The input counts in days, so 1440 divides minutes and 86400 divides seconds. Hours carry no
// leading zero, minutes and seconds do. Whole days are dropped: one day and 3600 seconds give
// 1:00:00, not 25:00:00.
void TestBatchFigures::formatDuration_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0:00:00";
    QTest::newRow("thirty minutes") << 30.0 / 1440 << "0:30:00";
    QTest::newRow("hours without zero") << (9 * 3600 + 5 * 60 + 7) / 86400.0 << "9:05:07";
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
    // 500 of 4000 is 12.5 percent, reported as 12. A total of 0 gives 0 rather than a division by
    // zero.
    QCOMPARE(batchPercent(500, 4000), 12);
    QCOMPARE(batchPercent(500, 0), 0);
    // 7000000000 does not fit into 32 bits, so the sizes must stay 64-bit all the way through the
    // calculation.
    QCOMPARE(batchPercent(qint64(3500000000), qint64(7000000000)), 50);
    // The gauge counts tenths of a percent, from 0 to 1000; percentages outside 0 to 100 are held
    // at the nearer end.
    QCOMPARE(gaugeValue(12), 120);
    QCOMPARE(gaugeValue(100), 1000);
    QCOMPARE(gaugeValue(250), 1000);
    QCOMPARE(gaugeValue(-5), 0);
}

void TestBatchFigures::fileSummaryLine_data()
{
    QTest::addColumn<bool>("fields");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");
    // Pieces by columns: frames 9-13, CPU time 21-28, real time 39-46, speed 57-66.
    const auto columns = [](const QString &frames, const QString &cpu, const QString &real, const QString &speed) {
        // Each replace overwrites as many blanks as its piece is long, so the line stays 70
        // characters and later pieces keep their places. The indexes are one below the column
        // numbers: column 9 is index 8.
        QString line(70, u' ');
        line.replace(8, frames.size(), frames);
        line.replace(20, cpu.size(), cpu);
        line.replace(38, real.size(), real);
        line.replace(56, speed.size(), speed);
        return line;
    };
    QTest::newRow("all pieces") << false << columns(" 1550", "  0:04", "  0:03", "   25.30")
                                << "Encoded 1550 samples in 0:03 (CPU: 0:04) (25.30 x)";
    // Cut at 24 characters, the line ends right after the CPU time. The missing real time and
    // speed turn into empty text; the summary itself is still made, because the frame count is
    // there.
    QTest::newRow("short line") << false << columns("  12", "0:01", "", "").left(24)
                                << "Encoded 12 samples in  (CPU: 0:01) ( x)";
    QTest::newRow("zero frames") << false << columns("    0", "0:01", "0:01", "1.0") << "";
    QTest::newRow("LAME 3.100 ends with its gain") << false << "ReplayGain: -2.0dB"
                                                   << "";
    QTest::newRow("empty") << false << ""
                           << "";
    // LAME 3.100 moved the columns; its "|"-separated fields are read instead.
    QTest::newRow("fields") << true << "  1550/1550  (100%)|    0:04/    0:04|    0:03/    0:03|   25.300x|    0:00 "
                            << "Encoded 1550 samples in 0:03 (CPU: 0:04) (25.300 x)";
    QTest::newRow("fields, first line") << true
                                        << "     0/       ( 0%)|    0:00/     :  |    0:00/     :  |         x|     :  "
                                        << "";
    QTest::newRow("fields, no bracket at 100")
        << true << "  1550/1550   100%)|    0:04/    0:04|    0:03/    0:03|   25.300x|"
        << "Encoded 1550 samples in 0:03 (CPU: 0:04) (25.300 x)";
    QTest::newRow("fields missing") << true << "  1550/1550  (100%)|    0:04/    0:04"
                                    << "";
    QTest::newRow("fields of no progress line") << true << "ReplayGain: -2.0dB"
                                                << "";
}

void TestBatchFigures::fileSummaryLine()
{
    QFETCH(bool, fields);
    QFETCH(QString, line);
    QFETCH(QString, summary);
    QCOMPARE(fields ? EncoderCompletion::fileSummaryFromFields(line) : EncoderCompletion::fileSummaryLine(line),
             summary);
}

QTEST_GUILESS_MAIN(TestBatchFigures)
#include "tst_batchfigures.moc"
