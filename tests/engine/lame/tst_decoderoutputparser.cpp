/*
 * Checks how LAME's decoding output becomes a percentage, frame counts, last words and a wish to
 * stop. The static framePercent() is tried on single lines; the other tests feed whole chunks to a
 * parser, which writes into a TFileProgress and calls recorded events, and then compare the
 * results. Frame lines end in a carriage return, and the first one counts as the table's header
 * rather than as progress, so a test feeds one before it expects steps.
 */
#include "decoderoutputparser.h"
#include "fileprogress.h"
#include "testsupport.h"

#include <QTest>

using TestSupport::RecordingParserEvents;

namespace {

// The frame number is set to the right in six places and the total to the left in four, so frame 2
// of 78 begins "Frame#     2/78  ". The line end is left out; callers add it.
QString frameLine(int frame, int total)
{
    return QStringLiteral("Frame#%1/%2     128 kbps  L  R           \b\b\b\b\b\b\b\b").arg(frame, 6).arg(total, -4);
}

struct Fixture
{
    // The parser is built on the two members before it, so it must stay declared last.
    TFileProgress file;
    RecordingParserEvents events;
    DecoderOutputParser parser{file, events};

    void feed(const QByteArray &chunk) { parser.ConverterOutput(chunk.constData(), quint32(chunk.size())); }
    void feed(const QString &text) { feed(text.toLocal8Bit()); }
    // A literal converts to QByteArray and to QString alike, so without this overload the call
    // would be ambiguous.
    void feed(const char *text) { feed(QByteArray(text)); }
};

} // namespace

class TestDecoderOutputParser : public QObject
{
    Q_OBJECT

private slots:
    void framePercent_data();
    void framePercent();
    void capturedOutput_asItArrived_data();
    void capturedOutput_asItArrived();
    void unknownCountLeavesPercent();
    void progressLines_reportedWithTheirChunkSize();
    void bitstreamProblem_failsAndAsksForAStop();
};

void TestDecoderOutputParser::framePercent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent"); // -1: the line gives none
    QTest::newRow("brackets") << "Frame#   250 [1000]  128 kbps" << 25;
    QTest::newRow("slash, 99.9 rounds up") << "Frame#   999/1000   128 kbps" << 100;
    QTest::newRow("half to even, down") << "Frame#     1/8      128 kbps" << 12;
    QTest::newRow("half to even, up") << "Frame#     3/8      128 kbps" << 38;
    // 2 of 78 is 2.56 percent, rounded to 3.
    QTest::newRow("LAME 3.100 line") << "Frame#     2/78     128 kbps  L  R" << 3;
    QTest::newRow("total 0") << "Frame#     5/0      128 kbps" << -1;
    QTest::newRow("total no number") << "Frame#     5/abc    128 kbps" << -1;
    QTest::newRow("frame 0") << "Frame#     0/139    356 kbps" << -1;
    QTest::newRow("past the end") << "Frame#   200/100    128 kbps" << -1;
    // The number still fits 64 bits, but a hundred times it would not; the line must give no
    // percentage.
    QTest::newRow("count beyond any file") << "Frame#    5555555555555555580/78     " << -1;
}

void TestDecoderOutputParser::framePercent()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    QCOMPARE(DecoderOutputParser::framePercent(line).value_or(-1), percent);
}

void TestDecoderOutputParser::capturedOutput_asItArrived_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("table");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("lastWords");
    QTest::newRow("two seconds") << "lame3100-decode-two-seconds.txt" << true << 100 << 78
                                 << "skipping final 551 samples (encoder padding-decoder delay)";
    QTest::newRow("unreadable") << "lame3100-decode-unreadable.txt" << false << 0 << -1
                                << "Can't init infile '/tmp/t.mp3'";
}

void TestDecoderOutputParser::capturedOutput_asItArrived()
{
    QFETCH(QString, file);
    QFETCH(bool, table);
    QFETCH(int, percent);
    QFETCH(int, frames);
    QFETCH(QString, lastWords);
    Fixture f;
    QVERIFY(TestSupport::feedCaptured(f, file));
    QCOMPARE(f.file.ProgressSeen, table);
    QCOMPARE(f.events.named, table ? 1 : 0);
    QCOMPARE(f.file.CurrentPercent, percent);
    QCOMPARE(f.file.FramesDone, frames);
    // Without a frame line the two counts rest at different values: -1 done and 0 in total.
    QCOMPARE(f.file.FramesTotal, table ? frames : 0);
    QCOMPARE(f.file.LastWords, lastWords);
    QCOMPARE(f.events.progressSteps > 10, table);
    QVERIFY(f.parser.logLines().isEmpty());
    QVERIFY(!f.file.FileFailed);
    QVERIFY(!f.parser.stopWanted());
}

void TestDecoderOutputParser::unknownCountLeavesPercent()
{
    Fixture f;
    f.feed(frameLine(1, 78) + "\r");
    QVERIFY(f.file.ProgressSeen); // the first line stands for the header
    f.feed(frameLine(39, 78) + "\r");
    QCOMPARE(f.file.CurrentPercent, 50);
    // 39 of 78 gave 50; a total of 0 gives no percentage, so the 50 must stay instead of falling
    // to 0.
    f.feed(QString("Frame#    40/0       128 kbps\r"));
    QCOMPARE(f.file.CurrentPercent, 50);
}

void TestDecoderOutputParser::progressLines_reportedWithTheirChunkSize()
{
    Fixture f;
    f.feed(frameLine(1, 400) + "\r"); // stands for the table's header
    QString chunk;
    for (int frame = 2; frame <= 250; ++frame)
        chunk += frameLine(frame, 400) + "\r";
    f.feed(chunk);
    // Frames 2 to 250 make 249 lines and as many steps, and each step is told that its chunk held
    // 249 lines. The header's chunk gives no step but is counted among the two chunks.
    QCOMPARE(f.events.progressSteps, 249);
    QCOMPARE(f.events.chunkLines.first(), 249);
    QCOMPARE(f.events.chunkLines.count(249), 249);
    QCOMPARE(f.events.chunks, 2);
    // Words among the frame lines: the chunk's last ones are what LAME said last, without their escapes.
    f.feed(frameLine(251, 400) + "\rresync one\r" + frameLine(252, 400) + "\r\x1b[1m resync two \x1b[0m\r");
    QCOMPARE(f.file.LastWords, QString("resync two"));
}

void TestDecoderOutputParser::bitstreamProblem_failsAndAsksForAStop()
{
    Fixture f;
    f.feed("Frame# \rFrame#    10/100     128 kbps\r");
    // Ordinary frame lines must not raise the wish to stop; the problem line below does.
    QVERIFY(!f.parser.stopWanted());
    f.feed("bitstream problem: resync failed\rFrame#    20/100     128 kbps\r");
    QVERIFY(f.file.FileFailed);
    QCOMPARE(f.file.CurrentPercent, 20); // the rest of the chunk is still read
    QVERIFY(f.parser.stopWanted());
}

QTEST_GUILESS_MAIN(TestDecoderOutputParser)
#include "tst_decoderoutputparser.moc"
