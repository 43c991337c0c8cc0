/*
 * Feeds decoder output to a DecoderOutputParser and checks what it leaves in the globals and shows
 * on a recording display. Text goes through Fixture::feed to ConverterOutput as one chunk, which
 * may hold many lines ended by a carriage return or a newline. Order matters: the first Frame#
 * line only marks the start of progress, so tests send one before the lines whose percentage they
 * check. Each test builds its own Fixture, so no counter or flag carries over.
 */
#include "decoderoutputparser.h"
#include "filelistmodel.h"
#include "listfigures.h"
#include "programdescription.h"
#include "testsupport.h"
#include "tglobalvars.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::RecordingDisplay;

namespace {

// Right-aligns the frame in six places and left-aligns the total in four, as in "Frame#     2/78
// ". The backspaces at the end belong to the line, so the parser has to cope with them too.
QString frameLine(int frame, int total)
{
    return QStringLiteral("Frame#%1/%2     128 kbps  L  R           \b\b\b\b\b\b\b\b").arg(frame, 6).arg(total, -4);
}

struct Fixture
{
    // Members are built in this order, so the globals, the display and the list exist before the
    // parser that is constructed over them.
    TGlobalVars globals;
    RecordingDisplay display;
    FileListModel fileList{ProgramDescription::mirrosk(), globals.FileTypes};
    DecoderOutputParser parser{globals, globals, display, fileList};

    Fixture()
    {
        globals.FileTypes = ProgramDescription::mirrosk().fileTypes;
        globals.TotalFiles = 2;
        globals.CurrentFileName = QStringLiteral("a.mp3");
        // One file of 1000 bytes in a batch of 2000: a finished file stands for 50 percent of the
        // batch.
        globals.CurrentFileSize = 1000;
        globals.TotalBytes = 2000;
        globals.BatchStart = QDateTime::currentDateTime();
        TestSupport::keepListFigures(fileList, globals);
    }

    void feed(const QByteArray &chunk) { parser.ConverterOutput(nullptr, chunk.constData(), quint32(chunk.size())); }
    void feed(const QString &text) { feed(text.toLocal8Bit()); }
    // A plain literal converts to QByteArray and to QString alike, so without this overload such a
    // call would be ambiguous.
    void feed(const char *text) { feed(QByteArray(text)); }
};

} // namespace

class TestDecoderOutputParser : public QObject
{
    Q_OBJECT

private slots:
    void framePercent_data();
    void framePercent();
    void capturedOutput_asItArrived();
    void unknownCountLeavesPercent();
    void fileAddedDuringRun_rewritesStatusLine();
    void remainingTime_everyHundredFirstLine();
    void bitstreamProblem_failsAndAsksForAStop();
};

void TestDecoderOutputParser::framePercent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent"); // -1: the line gives none
    // Both layouts give frame and total: 250 of [1000] is 25. Results are rounded to whole
    // percents, with exact halves going to the even neighbour: 1/8 is 12.5 and gives 12, 3/8 is
    // 37.5 and gives 38.
    QTest::newRow("brackets") << "Frame#   250 [1000]  128 kbps" << 25;
    QTest::newRow("slash, 99.9 rounds up") << "Frame#   999/1000   128 kbps" << 100;
    QTest::newRow("half to even, down") << "Frame#     1/8      128 kbps" << 12;
    QTest::newRow("half to even, up") << "Frame#     3/8      128 kbps" << 38;
    QTest::newRow("LAME 3.100 line") << "Frame#     2/78     128 kbps  L  R" << 3;
    QTest::newRow("total 0") << "Frame#     5/0      128 kbps" << -1;
    QTest::newRow("total no number") << "Frame#     5/abc    128 kbps" << -1;
    QTest::newRow("frame 0") << "Frame#     0/139    356 kbps" << -1;
    QTest::newRow("past the end") << "Frame#   200/100    128 kbps" << -1;
}

void TestDecoderOutputParser::framePercent()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    // An absent result becomes -1, which no real percentage can be, so one integer column covers
    // both outcomes.
    QCOMPARE(DecoderOutputParser::framePercent(line).value_or(-1), percent);
}

void TestDecoderOutputParser::capturedOutput_asItArrived()
{
    Fixture f;
    for (const QByteArray &chunk : TestSupport::capturedChunks("lame3100-decode-two-seconds.txt"))
        f.feed(chunk);
    QVERIFY(f.globals.ProgressSeen);
    QCOMPARE(f.display.working, QString("Working on file 1 of 2: \"a.mp3\""));
    // The file is at 100 percent, the batch at 1000 of 2000 bytes, hence 50 percent and a gauge of
    // 500.
    QCOMPARE(f.globals.CurrentPercent, 100);
    QCOMPARE(f.globals.BatchPercent, 50);
    QCOMPARE(f.display.gauge, 500);
    QCOMPARE(f.display.trayTip, QString("Current file:a.mp3, Percent: 50%")); // the batch's percentage
    QVERIFY(f.globals.RunLog.isEmpty());
}

void TestDecoderOutputParser::unknownCountLeavesPercent()
{
    Fixture f;
    f.feed(frameLine(1, 78) + "\r");
    QVERIFY(f.globals.ProgressSeen); // the first line stands for the header
    f.feed(frameLine(39, 78) + "\r");
    QCOMPARE(f.globals.CurrentPercent, 50);
    // A total of 0 yields no percentage, so the 50 from frame 39 of 78 stays instead of dropping
    // to 0.
    f.feed(QString("Frame#    40/0       128 kbps\r"));
    QCOMPARE(f.globals.CurrentPercent, 50);
}

void TestDecoderOutputParser::fileAddedDuringRun_rewritesStatusLine()
{
    QTemporaryDir dir;
    Fixture f;
    f.feed(QString("\rinput:  a.mp3  (44.1 kHz, 2 channels, MPEG-1 Layer III)\n"));
    QCOMPARE(f.display.working, QString("Working on file 1 of 2: \"a.mp3\""));
    f.feed(frameLine(1, 78) + "\r");
    // Lowered by hand here, so that the state checked at the end belongs to what follows: the
    // added file and the next progress line.
    f.fileList.FListChanged = false;
    const QString added = dir.filePath("b.mp3");
    QFile file(added);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Closing writes the byte to disk before the list looks at the file.
    file.close();
    QVERIFY(f.fileList.AddFile(added));
    // The status line is rewritten by the next progress line, which takes in the new total: 2 set
    // by the fixture plus the file just added makes 3.
    f.feed(frameLine(2, 78) + "\r");
    QCOMPARE(f.display.working, QString("Working on file 1 of 3: \"a.mp3\""));
    QVERIFY(!f.fileList.FListChanged);
}

void TestDecoderOutputParser::remainingTime_everyHundredFirstLine()
{
    Fixture f;
    // This line is used up as the start of progress and does not count towards the pacing below.
    f.feed(frameLine(1, 400) + "\r");
    QString chunk;
    for (int frame = 2; frame <= 250; ++frame)
        chunk += frameLine(frame, 400) + "\r";
    f.feed(chunk);
    // 249 progress lines: the label is refreshed on the 102nd and the 203rd.
    QCOMPARE(f.display.remainingHistory.size(), 2);
}

void TestDecoderOutputParser::bitstreamProblem_failsAndAsksForAStop()
{
    Fixture f;
    // The bare "Frame# " is the first line, so frame 10 of 100 is already ordinary progress, and
    // ordinary progress asks for no stop.
    f.feed("Frame# \rFrame#    10/100     128 kbps\r");
    QVERIFY(!f.parser.takeStopRequest());
    f.feed("bitstream problem: resync failed\rFrame#    20/100     128 kbps\r");
    QVERIFY(f.globals.FileFailed);
    QCOMPARE(f.globals.CurrentPercent, 20); // the rest of the chunk is still read
    // Taking the request also clears it, so a caller that asks again gets false until another
    // problem is reported.
    QVERIFY(f.parser.takeStopRequest());
    QVERIFY(!f.parser.takeStopRequest()); // asked once, answered once
}

QTEST_GUILESS_MAIN(TestDecoderOutputParser)
#include "tst_decoderoutputparser.moc"
