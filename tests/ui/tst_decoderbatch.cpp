/*
 * Runs whole batches in the decoder's window and checks counts, list, log and messages. Each test
 * opens a WindowFixture for mirrosk, makes its MP3 files with the LAME program, adds them to the
 * list, calls runBatch and then reads the outcome from the window. Decoded files leave the list
 * and failed ones stay in it. The bitstream tests feed prepared decoder output through useStandIn,
 * so that the reaction to one message can be checked by itself.
 */
#include "batchcontroller.h"
#include "conversioncompletion.h"
#include "filelistmodel.h"
#include "redirector.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "trayintegration.h"
#include "ttrayicon.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

using TestSupport::readAll;
using TestSupport::writeAll;

using TestSupport::WindowFixture;

namespace {

/** An MP3 file made by LAME from a WAV file of the given length; returns the WAV's sample frames. */
qint64 makeMp3(const QString &mp3, double seconds)
{
    // For one.mp3 this is one.mp3.source.wav, which can't be mistaken for the one.wav that the
    // batch writes later.
    const QString wav = mp3 + ".source.wav";
    const qint64 frames = TestSupport::writeWav(wav, seconds);
    QProcess lame;
    lame.start(QStandardPaths::findExecutable("lame"), {"--quiet", "-b", "128", wav, mp3});
    lame.waitForFinished(30000);
    QFile::remove(wav);
    // Counted from the WAV and not from the MP3, as a measure of length that owes nothing to the
    // decoder under test.
    return frames;
}

} // namespace

class TestDecoderBatch : public QObject
{
    Q_OBJECT

private slots:
    void twoFiles_decodeToTheRightLength();
    void unreadableFile_fails();
    void bitstreamProblem_verdicts_data();
    void bitstreamProblem_verdicts();
};

void TestDecoderBatch::twoFiles_decodeToTheRightLength()
{
    WindowFixture f(ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    const qint64 first = makeMp3(f.path("one.mp3"), 1.5);
    // The blank in the name checks that the path reaches the decoder as one argument.
    const qint64 second = makeMp3(f.path("two words.mp3"), 0.7);
    QVERIFY(window.fileList().AddFile(f.path("one.mp3")));
    QVERIFY(window.fileList().AddFile(f.path("two words.mp3")));

    f.runBatch();
    QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
    QCOMPARE(window.fileList().rowCount(), 0);
    // An MPEG-1 Layer III frame holds 1152 samples per channel and an MP3 consists of whole
    // frames, so the decoded length may be off by up to one frame.
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("one.wav")) - first) <= 1152);
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("two words.wav")) - second) <= 1152);
    const QStringList &log = window.batch().run().RunLog();
    // One empty line for each file that went well, then the summary. The time in it varies, hence
    // the pattern.
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0), QString());
    QCOMPARE(log.at(1), QString());
    QVERIFY2(QRegularExpression("^Decoded 2 files in \\d+:\\d\\d:\\d\\d$").match(log.at(2)).hasMatch(),
             qPrintable(log.at(2)));
    // The log file is the run's log in UTF-8, with CR LF after each line, the last included.
    QCOMPARE(readAll(f.path("Mirrosk.log")), log.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(window.tray().icon()->hint(), QString("Finished decode"));
}

void TestDecoderBatch::unreadableFile_fails()
{
    WindowFixture f(ProgramDescription::mirrosk());
    // Yes to overwriting lets the batch go on past the existing noise.wav; any other question gets
    // No.
    f.prompter.answerWith = [](const MessageRequest &request) {
        return request.caption == "Overwrite file?" ? int(DialogResult::Yes) : int(DialogResult::No);
    };
    TFormMain &window = f.open();
    QFile garbage(f.path("noise.mp3"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray("this is not an mp3 stream at all. ").repeated(200));
    garbage.close();
    // The temporary QFile creates the file and closes it at the end of the statement.
    QFile(f.path("noise.wav")).open(QIODevice::WriteOnly); // empty output left from an earlier attempt
    makeMp3(f.path("good.mp3"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("noise.mp3")));
    QVERIFY(window.fileList().AddFile(f.path("good.mp3")));

    f.runBatch();
    // The bad file comes first, so the count of one done shows that a failure doesn't stop the
    // batch.
    QCOMPARE(window.batch().run().FailCount(), 1);
    QCOMPARE(window.batch().run().DoneCount(), 1);
    QCOMPARE(window.fileList().fullPaths(), QStringList{f.path("noise.mp3")});
    // After the failure no empty output may remain that could pass for a decoded file.
    QVERIFY(!QFileInfo::exists(f.path("noise.wav")));
    const QStringList &log = window.batch().run().RunLog();
    QCOMPARE(log.at(0), QString("not MPEG audio (a text file)"));
    QCOMPARE(log.at(1), "An error occurred while trying to decode \"" + f.path("noise.mp3") + "\"!");
    QCOMPARE(log.last(),
             QString("One file couldn't be decoded,probably wrong format or using with other application."));
    // Just these two, in this order: the good file raises no question of its own.
    QCOMPARE(f.prompter.captions(), (QStringList{"Overwrite file?", "warning"}));
}

void TestDecoderBatch::bitstreamProblem_verdicts_data()
{
    // The pieces of output the decoder gives, in order. The carriage returns and backspaces redraw
    // one progress line, and the problem has to be recognised among them.
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("decoded");
    const QByteArray input = "\rinput:  a.mp3  (44.1 kHz, 2 channels, MPEG-1 Layer III)\n";
    QTest::newRow("before the table") << QList<QByteArray>{input, "bitstream problem: resync failed\n"} << false;
    // What LAME wrote before the problem is a cut-short file: it fails all the same.
    QTest::newRow("inside the table") << QList<QByteArray>{input, "\rFrame#     1/100    128 kbps  L  R    \b\b\b\b",
                                                           "\rFrame#    50/100    128 kbps  L  R    \b\b\b\b",
                                                           "\rbitstream problem: resync failed\n"}
                                      << false;
}

void TestDecoderBatch::bitstreamProblem_verdicts()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, decoded);
    WindowFixture f(ProgramDescription::mirrosk());
    f.prompter.answerWith = [](const MessageRequest &) {
        return int(DialogResult::No);
    };
    TFormMain &window = f.open();
    // The wait of 20000 is twice the limit checked below, so the test passes only if the batch
    // ends the process itself on reading the problem.
    f.useStandIn(chunks, 20000);
    makeMp3(f.path("a.mp3"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("a.mp3")));

    QElapsedTimer timer;
    timer.start();
    f.runBatch();
    QVERIFY(timer.elapsed() < 10000); // stopped at once, not after the stand-in's wait
    // Finished says that the run came to its end, not that the files succeeded; the counts below
    // tell that.
    QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
    QCOMPARE(window.batch().run().DoneCount(), decoded ? 1 : 0);
    QCOMPARE(window.batch().run().FailCount(), decoded ? 0 : 1);
    QCOMPARE(window.fileList().rowCount(), decoded ? 0 : 1);
    QCOMPARE(window.LabelWorking->text().isEmpty(), false);
    QVERIFY(window.batch().run().RunLog().contains("LAME found the MP3 stream damaged (bitstream problem)"));
}

// Unlike the guiless form, this main sets up an application that can show the window the tests
// open.
QTEST_MAIN(TestDecoderBatch)
#include "tst_decoderbatch.moc"
