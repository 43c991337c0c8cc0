/*
 * Checks what the encoder parser makes of LAME's progress table and of the lines around it:
 * percentage, frame counts, log lines and the closing summary. A chunk goes through feed() into
 * the parser, which updates a TFileProgress, notes the percentage column in a separate layout and
 * reports progress lines to recorded events. The tests of progress feed the table's header first,
 * through enterTable(). The static line readers are tested alone, without a parser: one tells a
 * progress line by its shape, two take the summary from fixed columns or from fields.
 */
#include "conversioncompletion.h"
#include "encoderoutputparser.h"
#include "fileprogress.h"
#include "testsupport.h"

#include <QTest>

using TestSupport::RecordingParserEvents;

namespace {

// The layout of LAME 3.100's progress lines: the percentage stands in columns 15 to 17.
const QString Header = QStringLiteral("    Frame          |  CPU time/estim | REAL time/estim | play/CPU |    ETA ");
// The caller's text must be 19 characters wide, as the header's first part is, so that the first
// bar and the percentage stand in their columns: in "   100/767    (13%)" columns 15 to 17 hold
// "(13".
QString progressLine(const QString &framesAndPercent)
{
    return framesAndPercent + QStringLiteral("|    0:00/    0:00|    0:00/    0:00|   31.963x|    0:00 ");
}

/** A parser over a fresh file, its events recorded. */
struct Fixture
{
    // The parser works on the three members before it, so they must be declared first. The layout
    // is not the parser's own: the column it finds is written there, where the tests read it.
    TFileProgress file;
    RecordingParserEvents events;
    ProgressTableLayout layout;
    EncoderOutputParser parser{file, events, layout};

    void feed(const QByteArray &chunk) { parser.ConverterOutput(chunk.constData(), quint32(chunk.size())); }
    void feed(const QString &text) { feed(text.toLocal8Bit()); }
    void feed(const char *text) { feed(QByteArray(text)); }
    void enterTable() { feed(Header + "\r"); }
};

} // namespace

class TestEncoderOutputParser : public QObject
{
    Q_OBJECT

private slots:
    void capturedOutput_asItArrived_data();
    void capturedOutput_asItArrived();
    void encodingLine_namesTheFile();
    void summaryLine_data();
    void summaryLine();
    void percentColumn_fixedOnceAndRead_data();
    void percentColumn_fixedOnceAndRead();
    void lineSplitAcrossChunks_halvesAreNoProgress();
    void progressLineShape_data();
    void progressLineShape();
    void statisticsBlock_intoRunLog();
    void statisticsBlock_splitOverChunks_losesTheNote();
    void progressLines_reportedWithTheirChunkSize();
    void blankAndEmptyChunks_changeNothing();
};

void TestEncoderOutputParser::capturedOutput_asItArrived_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("lastProgressLine");
    QTest::addColumn<QStringList>("runLog");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("frames");
    // A good run ends with its gain line, which follows the histogram and is kept here alone, not
    // in the run log.
    QTest::addColumn<QString>("lastWords");
    // LAME 3.100 closes with its last histogram instead of a statistics block; its escapes stay out of the log.
    QTest::newRow("twenty seconds")
        << "lame3100-encode-twenty-seconds.txt" << true
        << "   767/767   (100%)|    0:00/    0:00|    0:00/    0:00|   33.471x|    0:00 "
        << QStringList{"-------------------------------------------------------------------------------",
                       "   kbps        LR    MS  %     long switch short %",
                       "  128.0       99.9   0.1        99.6   0.3   0.1"}
        << "Encoded 767 samples in 0:00 (CPU: 0:00) (33.471 x)" << 767 << "ReplayGain: -2.0dB";
    QTest::newRow("two seconds") << "lame3100-encode-two-seconds.txt" << true
                                 << "    78/78    (100%)|    0:00/    0:00|    0:00/    0:00|   29.103x|    0:00 "
                                 << QStringList{"-------------------------------------------------------------------"
                                                "------------",
                                                "   kbps        LR    MS  %     long switch short %",
                                                "  128.0       98.7   1.3        96.2   2.6   1.3"}
                                 << "Encoded 78 samples in 0:00 (CPU: 0:00) (29.103 x)" << 78 << "ReplayGain: -2.0dB";
    // Near its end LAME's running histogram loses the time in its rule: only the rule after the last progress
    // line closes the table.
    QTest::newRow("three minutes")
        << "lame3100-encode-three-minutes.txt" << true
        << "  6892/6892  (100%)|    0:01/    0:01|    0:01/    0:01|   119.62x|    0:00 "
        << QStringList{"-------------------------------------------------------------------------------",
                       "   kbps        MS  %     long switch short %", "  128.0      100.0       100.0   0.0   0.0"}
        << "Encoded 6892 samples in 0:01 (CPU: 0:01) (119.62 x)" << 6892 << "ReplayGain: +7.5dB";
    // With -V LAME 3.100 prints a bitrate histogram above its table; the run log keeps the table alone.
    QTest::newRow("variable bitrate")
        << "lame3100-encode-vbr-twenty-seconds.txt" << true
        << "   767/767   (100%)|    0:00/    0:00|    0:00/    0:00|   127.96x|    0:00 "
        << QStringList{"-------------------------------------------------------------------------------",
                       "   kbps        LR  %     long switch short %", "  132.3      100.0        99.4   0.4   0.2"}
        << "Encoded 767 samples in 0:00 (CPU: 0:00) (127.96 x)" << 767 << "ReplayGain: -0.8dB";
    // LAME stops before any table, so there is no progress line, log or summary, and the frame
    // count stays at -1.
    QTest::newRow("missing input") << "lame3100-encode-missing-input.txt" << false << QString() << QStringList()
                                   << QString() << -1 << "Can't init infile '/tmp/missing.wav'";
}

void TestEncoderOutputParser::capturedOutput_asItArrived()
{
    QFETCH(QString, file);
    QFETCH(bool, table);
    QFETCH(QString, lastProgressLine);
    QFETCH(QStringList, runLog);
    QFETCH(QString, summary);
    QFETCH(int, frames);
    QFETCH(QString, lastWords);
    Fixture f;
    QVERIFY(TestSupport::feedCaptured(f, file));
    QCOMPARE(f.file.ProgressSeen, table);
    // These outputs hold no block of bitrate statistics, so the mode must stay off even though the
    // closing histogram goes into the log.
    QVERIFY(!f.file.StatsMode);
    QCOMPARE(f.file.LastProgressLine, lastProgressLine);
    QCOMPARE(f.parser.logLines(), runLog);
    const auto read = f.parser.fileSummary();
    // A missing summary is turned into an empty string, which is what the table holds for such a
    // file; Qt compares null and empty strings as equal.
    QCOMPARE(read ? ConversionCompletion::summaryLine(*read) : QString(), summary);
    QCOMPARE(f.file.FramesDone, frames);
    QCOMPARE(f.file.LastWords, lastWords);
    if (!table)
        return;
    QCOMPARE(f.file.FramesTotal, frames);
    QCOMPARE(f.file.OutputRate, 44100);
    // The counts bear this out: 78 frames of 1152 samples at 44100 a second last 2.04 seconds, and
    // 767 last 20.04.
    QCOMPARE(f.file.SamplesPerFrame, 1152);
    QCOMPARE(f.events.named, 1);
    QCOMPARE(f.layout.PercentColumn, 15);
    QCOMPARE(f.file.CurrentPercent, 100);
    QVERIFY(f.events.progressSteps > 0);
    QVERIFY(!f.parser.stopWanted());
}

void TestEncoderOutputParser::encodingLine_namesTheFile()
{
    Fixture f;
    // This line also begins with "Encoding" but names no file, so it must not count.
    f.feed("Encoding as 44.1 kHz j-stereo MPEG-1 Layer III (11x) 128 kbps qval=3\n");
    QCOMPARE(f.events.named, 0);
    f.feed("Encoding /m/a.wav to /m/a.mp3\n");
    QCOMPARE(f.events.named, 1);
    f.enterTable();
    // Once the table has begun, such a line is no longer taken as naming a file.
    f.feed("Encoding /m/b.wav to /m/b.mp3\r");
    QCOMPARE(f.events.named, 1);
}

void TestEncoderOutputParser::percentColumn_fixedOnceAndRead_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("percent");
    // LAME widens the percentage to the left at 100, dropping the bracket out of the three columns.
    QTest::newRow("with bracket") << "    40/767    ( 5%)" << 5;
    // Columns 15 to 17 hold "100" here, "( 5" in the row above and " 42" in the row below, so a
    // bracket or blank in the first of them must be passed over.
    QTest::newRow("hundred") << "   767/767   (100%)" << 100;
    QTest::newRow("no bracket") << "   322/767     42%)" << 42;
    QTest::newRow("zero kept out") << "     0/767    ( 0%)" << 13;
    QTest::newRow("above hundred kept out") << "   775/767   (101%)" << 13;
}

void TestEncoderOutputParser::percentColumn_fixedOnceAndRead()
{
    QFETCH(QString, field);
    QFETCH(int, percent);
    Fixture f;
    f.enterTable();
    // This line does two things: it fixes the column at 15, and it sets the 13 percent that a
    // second line outside 1 to 100 must leave alone.
    f.feed(progressLine("   100/767    (13%)") + "\r");
    QCOMPARE(f.layout.PercentColumn, 15);
    QCOMPARE(f.file.CurrentPercent, 13);
    f.feed(progressLine(field) + "\r");
    QCOMPARE(f.layout.PercentColumn, 15);
    QCOMPARE(f.file.CurrentPercent, percent);
    // The line is noted even when its percentage was refused.
    QCOMPARE(f.file.LastProgressLine, progressLine(field));
}

void TestEncoderOutputParser::lineSplitAcrossChunks_halvesAreNoProgress()
{
    Fixture f;
    f.enterTable();
    const QString before = progressLine("    70/767    ( 9%)");
    f.feed(before + "\r");
    const QString line = progressLine("   100/767    (13%)");
    // The first half ends in "(1" and has no bars; the second begins with "3%)". Chunks are not
    // joined, so neither half is progress and the 9 percent before them stays.
    f.feed(line.left(16));
    f.feed(line.mid(16) + "\r");
    QCOMPARE(f.file.CurrentPercent, 9);
    QCOMPARE(f.file.LastProgressLine, before);
}

void TestEncoderOutputParser::progressLineShape_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("progress");
    QTest::newRow("LAME 3.100") << progressLine("   100/767    (13%)") << true;
    // The shape needs neither a total nor times: blank fields between the bars will do.
    QTest::newRow("first line, no total yet")
        << "     0/       ( 0%)|    0:00/     :  |    0:00/     :  |         x|     :  " << true;
    QTest::newRow("older LAME") << " 10376/10376 (100%)|    0:05/    0:05|    0:05/    0:05|   53.612x|    0:00"
                                << true;
    QTest::newRow("histogram value") << "  128.0       98.7   1.3        96.2   2.6   1.3\x1b[K" << false;
    QTest::newRow("histogram rule") << "----------00:17-------------------\x1b[K" << false;
    QTest::newRow("gain") << "ReplayGain: -2.0dB" << false;
    QTest::newRow("letters for the percentage") << progressLine("   100/767    (ab%)") << false;
    // A well-formed percentage is not enough; without the bars the line is refused.
    QTest::newRow("no fields") << "   100/767    (13%)" << false;
}

void TestEncoderOutputParser::progressLineShape()
{
    QFETCH(QString, line);
    QFETCH(bool, progress);
    QCOMPARE(EncoderOutputParser::isProgressLine(line), progress);
}

void TestEncoderOutputParser::statisticsBlock_intoRunLog()
{
    Fixture f;
    f.enterTable();
    const QString last = progressLine("   767/767   (100%)");
    f.feed(last + "\r\n----- bitrate statistics -----\n   kbps  count\n\n  128    767 \naverage: 128.0 kbps\n");
    // The empty line is dropped, but blanks at either end of a logged line are kept, as in "  128
    // 767 ".
    QCOMPARE(f.parser.logLines(),
             (QStringList{"----- bitrate statistics -----", "   kbps  count", "  128    767 ", "average: 128.0 kbps"}));
    QVERIFY(f.file.StatsMode);
    // Compared before the next feed, since a further chunk inside the block empties this line, as
    // the split test below shows.
    QCOMPARE(f.file.LastProgressLine, last);
    f.feed(QString("   (50%) after the block\n"));
    QCOMPARE(f.file.CurrentPercent, 100); // no progress step once the block began
    QCOMPARE(f.parser.logLines().last(), QString("   (50%) after the block"));
}

void TestEncoderOutputParser::statisticsBlock_splitOverChunks_losesTheNote()
{
    Fixture f;
    f.enterTable();
    f.feed(progressLine("   767/767   (100%)") + "\r----- bitrate statistics -----\n");
    // The block began in the chunk before; this second chunk adds its line to the log but clears
    // the last progress line.
    f.feed(QString("average: 128.0 kbps\n"));
    QCOMPARE(f.file.LastProgressLine, QString());
    QCOMPARE(f.parser.logLines().size(), 2);
}

void TestEncoderOutputParser::progressLines_reportedWithTheirChunkSize()
{
    Fixture f;
    f.enterTable();
    // The closing "\r\n" ends one line, not two, so the chunk counts two lines and each of its two
    // steps is told 2.
    f.feed(progressLine("   100/767    (13%)") + "\r" + progressLine("   192/767    (25%)") + "\r\n");
    f.feed(progressLine("   290/767    (37%)") + "\r");
    // Blank lines count in the chunk's size, though they are no progress.
    f.feed(progressLine("   390/767    (50%)") + "\r \r\r");
    QCOMPARE(f.events.chunkLines, (QList<qsizetype>{2, 2, 1, 3}));
    QCOMPARE(f.file.CurrentPercent, 50);
}

void TestEncoderOutputParser::blankAndEmptyChunks_changeNothing()
{
    Fixture f;
    f.enterTable();
    f.feed(QByteArray());
    // Blanks, line ends and a lone escape character leave nothing to read, so the last progress
    // line stays empty.
    f.feed(QByteArray(" \r\n\t\r\x1b\r"));
    // The length is given because the array would otherwise end at the leading zero byte and be
    // empty.
    f.feed(QByteArray("\0(50%)", 6)); // nothing after a zero byte counts
    QCOMPARE(f.file.LastProgressLine, QString());
    QCOMPARE(f.file.CurrentPercent, 0);
}

void TestEncoderOutputParser::summaryLine_data()
{
    QTest::addColumn<bool>("fields");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");
    // Pieces by columns: frames 9-13, CPU time 21-28, real time 39-46, speed 57-66.
    const auto columns = [](const QString &frames, const QString &cpu, const QString &real, const QString &speed) {
        // Columns count from 1 and positions in the string from 0, so the frames go in at 8. Each
        // replace() overwrites as many characters as it puts in, which keeps the later pieces in
        // their columns.
        QString line(70, u' ');
        line.replace(8, frames.size(), frames);
        line.replace(20, cpu.size(), cpu);
        line.replace(38, real.size(), real);
        line.replace(56, speed.size(), speed);
        return line;
    };
    QTest::newRow("all pieces") << false << columns(" 1550", "  0:04", "  0:03", "   25.30")
                                << "Encoded 1550 samples in 0:03 (CPU: 0:04) (25.30 x)";
    // Cut after column 24, the line still holds the CPU time in 21 to 24; the missing real time
    // and speed leave gaps in the summary.
    QTest::newRow("short line") << false << columns("  12", "0:01", "", "").left(24)
                                << "Encoded 12 samples in  (CPU: 0:01) ( x)";
    // A count of zero gives no summary at all, whatever the other pieces say.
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
    // The opening bracket and the last field are both absent, and the line is still read.
    QTest::newRow("fields, no bracket at 100")
        << true << "  1550/1550   100%)|    0:04/    0:04|    0:03/    0:03|   25.300x|"
        << "Encoded 1550 samples in 0:03 (CPU: 0:04) (25.300 x)";
    // Unlike the short line read by columns, a line cut before its real time and speed fields
    // gives no summary.
    QTest::newRow("fields missing") << true << "  1550/1550  (100%)|    0:04/    0:04"
                                    << "";
    QTest::newRow("fields of no progress line") << true << "ReplayGain: -2.0dB"
                                                << "";
}

void TestEncoderOutputParser::summaryLine()
{
    QFETCH(bool, fields);
    QFETCH(QString, line);
    QFETCH(QString, summary);
    const auto read =
        fields ? EncoderOutputParser::summaryFromFields(line) : EncoderOutputParser::summaryFromColumns(line);
    QCOMPARE(read ? ConversionCompletion::summaryLine(*read) : QString(), summary);
}

QTEST_GUILESS_MAIN(TestEncoderOutputParser)
#include "tst_encoderoutputparser.moc"
