/*
 * Feeds encoder output to an EncoderOutputParser and checks the globals it fills and the texts it
 * shows. The parser moves through three stages: lines before the table header can name the file,
 * lines after it are progress, and the statistics heading sends all further text to the run log.
 * Tests therefore call enterTable before they send progress lines. Each chunk is split into lines
 * on its own, with no remainder carried over to the next, and several tests depend on that.
 */
#include "encoderoutputparser.h"
#include "testsupport.h"
#include "tglobalvars.h"

#include <QTest>

using TestSupport::RecordingDisplay;

namespace {

// The layout of LAME 3.100's progress lines: the percentage stands in columns 15 to 17.
const QString Header = QStringLiteral("    Frame          |  CPU time/estim | REAL time/estim | play/CPU |    ETA ");
// The argument is everything before the first bar, 19 characters wide as in the header. Its
// spacing decides which characters land in the percentage columns; the other fields are the same
// for every line.
QString progressLine(const QString &framesAndPercent)
{
    return framesAndPercent + QStringLiteral("|    0:00/    0:00|    0:00/    0:00|   31.963x|    0:00 ");
}

/** A parser over fresh globals, inside a batch of three files. */
struct Fixture
{
    TGlobalVars globals;
    RecordingDisplay display;
    EncoderOutputParser parser{globals, display};

    Fixture()
    {
        globals.TotalFiles = 3;
        globals.CurrentFileName = QStringLiteral("a.wav");
        // A quarter of the batch's bytes, so each percent of this file adds a quarter of a percent
        // to the batch.
        globals.CurrentFileSize = 1000;
        globals.TotalBytes = 4000;
        globals.BatchStart = QDateTime::currentDateTime();
    }

    void feed(const QByteArray &chunk) { parser.ConverterOutput(nullptr, chunk.constData(), quint32(chunk.size())); }
    void feed(const QString &text) { feed(text.toLocal8Bit()); }
    // Needed for literals, which would otherwise fit both overloads above equally well.
    void feed(const char *text) { feed(QByteArray(text)); }
    // The carriage return ends the header line; from here on the parser treats lines as progress.
    void enterTable() { feed(Header + "\r"); }
};

} // namespace

class TestEncoderOutputParser : public QObject
{
    Q_OBJECT

private slots:
    void capturedOutput_asItArrived();
    void encodingLine_namesTheFile();
    void percentColumn_fixedOnceAndRead_data();
    void percentColumn_fixedOnceAndRead();
    void lineSplitAcrossChunks_countsAsTwoLines();
    void statisticsBlock_intoRunLog();
    void statisticsBlock_splitOverChunks_losesTheNote();
    void batchFigures_workedExample();
    void remainingTime_refreshPacing();
    void emptyBatch_showsZeroPercent();
    void blankAndEmptyChunks_changeNothing();
};

void TestEncoderOutputParser::capturedOutput_asItArrived()
{
    Fixture f;
    for (const QByteArray &chunk : TestSupport::capturedChunks("lame3100-encode-twenty-seconds.txt"))
        f.feed(chunk);
    QVERIFY(f.globals.ProgressSeen);
    QVERIFY(!f.globals.StatsMode);
    QCOMPARE(f.display.working, QString("Working on file 1 of 3: \"a.wav\""));
    QCOMPARE(f.globals.PercentColumn, 15);
    QCOMPARE(f.globals.CurrentPercent, 100);
    // The tip shows the file's own percentage, 100, while the batch stands at 1000 of 4000 bytes,
    // or 25 percent.
    QCOMPARE(f.display.trayTip, QString("Current file:a.wav, Percent: 100%"));
    QCOMPARE(f.globals.ProgressBytes, qint64(1000));
    QCOMPARE(f.display.batch, QString("25%"));
    QCOMPARE(f.display.gauge, 250);
    // This LAME ends with its tag and gain lines and prints no statistics block.
    QCOMPARE(f.globals.LastProgressLine, QString("ReplayGain: -2.0dB"));
    QVERIFY(f.globals.RunLog.isEmpty());
}

void TestEncoderOutputParser::encodingLine_namesTheFile()
{
    Fixture f;
    f.display.working = "before";
    // This line also begins with "Encoding" but describes the format, so it must leave the status
    // text alone.
    f.feed("Encoding as 44.1 kHz j-stereo MPEG-1 Layer III (11x) 128 kbps qval=3\n");
    QCOMPARE(f.display.working, QString("before"));
    // One file done and one failed make the current file number three: both counts plus one.
    f.globals.DoneCount = 1;
    f.globals.FailCount = 1;
    f.feed("Encoding /m/a.wav to /m/a.mp3\n");
    QCOMPARE(f.display.working, QString("Working on file 3 of 3: \"a.wav\""));
    f.enterTable();
    f.display.working = "in the table";
    // Inside the table even a line that names a file is no longer taken as the start of one.
    f.feed("Encoding /m/b.wav to /m/b.mp3\r");
    QCOMPARE(f.display.working, QString("in the table"));
}

void TestEncoderOutputParser::percentColumn_fixedOnceAndRead_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("percent");
    // LAME widens the percentage to the left at 100, dropping the bracket out of the three columns.
    QTest::newRow("with bracket") << "    40/767    ( 5%)" << 5;
    QTest::newRow("hundred") << "   767/767   (100%)" << 100;
    QTest::newRow("no bracket") << "   322/767     42%)" << 42;
    QTest::newRow("zero kept out") << "     0/767    ( 0%)" << 13;
    QTest::newRow("above hundred kept out") << "   775/767   (101%)" << 13;
    QTest::newRow("text kept out") << "   100/767    (ab%)" << 13;
}

void TestEncoderOutputParser::percentColumn_fixedOnceAndRead()
{
    QFETCH(QString, field);
    QFETCH(int, percent);
    Fixture f;
    f.enterTable();
    // This first progress line settles the column at 15 and gives the 13 that rejected rows must
    // keep.
    f.feed(progressLine("   100/767    (13%)") + "\r");
    QCOMPARE(f.globals.PercentColumn, 15);
    QCOMPARE(f.globals.CurrentPercent, 13);
    f.feed(progressLine(field) + "\r");
    QCOMPARE(f.globals.PercentColumn, 15);
    QCOMPARE(f.globals.CurrentPercent, percent);
    QCOMPARE(f.globals.LastProgressLine, progressLine(field));
}

void TestEncoderOutputParser::lineSplitAcrossChunks_countsAsTwoLines()
{
    Fixture f;
    f.enterTable();
    // A whole line goes first so that the percentage column is settled before the fragment
    // arrives, which has no percent sign of its own.
    f.feed(progressLine("    70/767    ( 9%)") + "\r");
    const QString line = progressLine("   100/767    (13%)");
    // 16 characters reach just past the "1" of "(13%)", so columns 15 to 17 hold "(1" and the
    // percentage falls from 9 to 1.
    f.feed(line.left(16));
    QCOMPARE(f.globals.CurrentPercent, 1); // "(1" read on its own
    // The rest, "3%)|    0:00/ ...", is read from its own column 1. Its columns 15 to 17 are
    // blank, so the percentage stays at 1, yet the fragment still becomes the last progress line.
    f.feed(line.mid(16) + "\r");
    QCOMPARE(f.globals.CurrentPercent, 1);
    QCOMPARE(f.globals.LastProgressLine, line.mid(16));
}

void TestEncoderOutputParser::statisticsBlock_intoRunLog()
{
    Fixture f;
    f.enterTable();
    const QString last = progressLine("   767/767   (100%)");
    // The blank lines, from "\r\n" and "\n\n", leave no entry in the log; the others go in with
    // their spaces kept, even the one at the end of "  128    767 ".
    f.feed(last + "\r\n----- bitrate statistics -----\n   kbps  count\n\n  128    767 \naverage: 128.0 kbps\n");
    QCOMPARE(f.globals.RunLog,
             (QStringList{"----- bitrate statistics -----", "   kbps  count", "  128    767 ", "average: 128.0 kbps"}));
    QVERIFY(f.globals.StatsMode);
    // Progress and the whole block came in one chunk, so the note of the last progress line is
    // still there.
    QCOMPARE(f.globals.LastProgressLine, last);
    f.feed(QString("   (50%) after the block\n"));
    QCOMPARE(f.globals.CurrentPercent, 100); // no progress step once the block began
    QCOMPARE(f.globals.RunLog.last(), QString("   (50%) after the block"));
}

void TestEncoderOutputParser::statisticsBlock_splitOverChunks_losesTheNote()
{
    Fixture f;
    f.enterTable();
    f.feed(progressLine("   767/767   (100%)") + "\r----- bitrate statistics -----\n");
    // A further chunk within the block leaves the note empty, though the log goes on growing: the
    // heading from the first chunk and this line make two.
    f.feed(QString("average: 128.0 kbps\n"));
    QCOMPARE(f.globals.LastProgressLine, QString());
    QCOMPARE(f.globals.RunLog.size(), 2);
}

void TestEncoderOutputParser::batchFigures_workedExample()
{
    Fixture f;
    f.enterTable();
    f.feed(progressLine("   383/767    (50%)") + "\r");
    // 50 percent of 1000 bytes is 500. Of the batch's 4000 that is 12.5 percent, cut to 12, and
    // the gauge follows the whole percent: 120, not 125.
    QCOMPARE(f.globals.ProgressBytes, qint64(500));
    QCOMPARE(f.globals.BatchPercent, 12);
    QCOMPARE(f.display.batch, QString("12%"));
    QCOMPARE(f.display.gauge, 120);
}

void TestEncoderOutputParser::remainingTime_refreshPacing()
{
    Fixture f;
    // The file is made as large as the whole batch, so its 25 percent is the batch's too. With 600
    // seconds gone for one quarter, the other three need 1800 seconds, shown as 0:30:00.
    f.globals.CurrentFileSize = 4000;
    f.globals.BatchStart = QDateTime::currentDateTime().addSecs(-600);
    f.enterTable();
    QStringList shownAfter;
    for (int line = 1; line <= 6; ++line) {
        // The history grows with each refresh, so comparing its size before and after a line tells
        // whether that line caused one, even when the text is the same.
        const qsizetype before = f.display.remainingHistory.size();
        f.feed(progressLine("   192/767    (25%)") + "\r");
        if (f.display.remainingHistory.size() > before)
            shownAfter.append(QString::number(line));
    }
    // One line per chunk: every second progress line, starting with the third.
    QCOMPARE(shownAfter, (QStringList{"3", "5"}));
    QCOMPARE(f.display.remaining, QString("0:30:00"));
}

void TestEncoderOutputParser::emptyBatch_showsZeroPercent()
{
    Fixture f;
    // With no bytes in the batch there is nothing to divide by; progress in the file must still
    // give 0 percent and not fail.
    f.globals.TotalBytes = 0;
    f.globals.CurrentFileSize = 0;
    f.enterTable();
    f.feed(progressLine("   383/767    (50%)") + "\r");
    QCOMPARE(f.globals.BatchPercent, 0);
    QCOMPARE(f.display.batch, QString("0%"));
    QCOMPARE(f.display.gauge, 0);
}

void TestEncoderOutputParser::blankAndEmptyChunks_changeNothing()
{
    Fixture f;
    f.enterTable();
    f.feed(QByteArray());
    // Blanks, a tab and a lone escape character all count as empty lines, so none of them replaces
    // the last progress line.
    f.feed(QByteArray(" \r\n\t\r\x1b\r"));
    // The length is given because the text begins with a zero byte, at which a plain literal would
    // end.
    f.feed(QByteArray("\0(50%)", 6)); // nothing after a zero byte counts
    QCOMPARE(f.globals.LastProgressLine, QString());
    QCOMPARE(f.globals.CurrentPercent, 0);
}

QTEST_GUILESS_MAIN(TestEncoderOutputParser)
#include "tst_encoderoutputparser.moc"
