// Which endings of a converter run may cost the user a source file, and which faults may stall a batch: none.

#include "batchcontroller.h"
#include "filelistmodel.h"
#include "redirector.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QTimer>

#include <csignal>

using TestSupport::readAll;
using TestSupport::WindowFixture;

namespace {

QString errorLine(const QString &source)
{
    return "An error occurred while trying to encode \"" + source + "\"!";
}

/** A window of the encoder with Delete on and every question answered No. */
TFormMain &openDeleting(WindowFixture &f)
{
    f.prompter.answerWith = [](const MessageRequest &) {
        return int(DialogResult::No);
    };
    TFormMain &window = f.open();
    window.globals().Delete = true;
    return window;
}

} // namespace

// Each test builds its own WindowFixture, so files, settings and recorded questions do not carry
// over from one test to the next.
class TestVerdicts : public QObject
{
    Q_OBJECT

private slots:
    void converterKilledMidFile_keepsTheSource();
    void standInEndings_data();
    void standInEndings();
    void notAWave_failsWithoutTheConverter();
    void unwritableListFile_batchStillEnds();
};

// Two files go through one batch and only the first run is killed, so the test sees both that
// long.wav is spared and that short.wav is still converted and deleted afterwards.
void TestVerdicts::converterKilledMidFile_keepsTheSource()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    // The far larger length keeps the converter busy long enough for the kill to land in the
    // middle of the file.
    TestSupport::writeWav(f.path("long.wav"), 240);
    TestSupport::writeWav(f.path("short.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("long.wav")));
    QVERIFY(window.fileList().AddFile(f.path("short.wav")));
    pid_t killed = 0;
    // This has to be registered before runBatch(), because the checks straight after that call
    // already read the finished result.
    TestSupport::onceConverting(window, [&] {
        // long.wav was added first, so the front job is the one working on it.
        killed = window.batch().jobs().front()->processId();
        ::kill(killed, SIGKILL);
    });

    f.runBatch();
    // The value stays 0 if the callback never ran, and then the checks below would say nothing
    // about a killed converter.
    QVERIFY(killed > 0);
    QVERIFY(QFileInfo::exists(f.path("long.wav")));
    QVERIFY(!QFileInfo::exists(f.path("short.wav")));
    // A converted file leaves the list and a failed one stays in it.
    QCOMPARE(window.fileList().fullPaths(), QStringList{f.path("long.wav")});
    QCOMPARE(window.batch().run().DoneCount(), 1);
    QCOMPARE(window.batch().run().FailCount(), 1);
    // The order matters here: the log names the cause first, then the file it cost.
    QCOMPARE(window.batch().run().RunLog().mid(0, 2),
             (QStringList{"LAME was ended by signal 9", errorLine(f.path("long.wav"))}));
    // What LAME wrote before it died is cut short: nothing beside the source may look converted.
    QVERIFY(!QFileInfo::exists(f.path("long.mp3")));
    QVERIFY(QFileInfo(f.path("short.mp3")).size() > 0);
}

// The crash row keeps exit status 0, so the signal alone has to turn the run into a failure.
void TestVerdicts::standInEndings_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("done");
    QTest::newRow("returns 0") << 0 << 0 << true;
    QTest::newRow("returns 1 after the table") << 1 << 0 << false;
    QTest::newRow("crashes after the table") << 0 << int(SIGSEGV) << false;
}

void TestVerdicts::standInEndings()
{
    QFETCH(int, exitStatus);
    QFETCH(int, signal);
    QFETCH(bool, done);
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    // All rows replay the same captured output, so only the way the process ends can change the
    // verdict.
    f.useStandIn(TestSupport::capturedChunks("lame3100-encode-two-seconds.txt"), 0, exitStatus, signal);
    TestSupport::writeWav(f.path("a.wav"), 0.2);
    QVERIFY(window.fileList().AddFile(f.path("a.wav")));

    f.runBatch();
    // The closing histogram is read only once the progress table has begun.
    QVERIFY(window.batch().run().RunLog().contains("   kbps        LR    MS  %     long switch short %"));
    // With a single file in the batch, done decides every expectation from here on: counter,
    // source, result, list, log and questions.
    QCOMPARE(window.batch().run().DoneCount(), done ? 1 : 0);
    QCOMPARE(QFileInfo::exists(f.path("a.wav")), !done);
    QCOMPARE(QFileInfo::exists(f.path("a.mp3")), done); // the stand-in wrote it in every case
    QCOMPARE(window.fileList().rowCount(), done ? 0 : 1);
    QCOMPARE(window.batch().run().RunLog().contains(errorLine(f.path("a.wav"))), !done);
    // The whole list is compared, so a success must ask nothing and a failure must show exactly
    // one box.
    QCOMPARE(f.prompter.captions(), done ? QStringList() : QStringList{"warning"});
}

// Three kinds of bad input come before one good file: bytes without a WAV header, no bytes at all,
// and a header that breaks off.
void TestVerdicts::notAWave_failsWithoutTheConverter()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    QByteArray noise(4096, Qt::Uninitialized);
    // The formula gives the same bytes on every run, starting 13, 151, so the file cannot begin
    // with the RIFF mark.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QVERIFY(TestSupport::writeAll(f.path("noise.wav"), noise));
    QVERIFY(TestSupport::writeAll(f.path("empty.wav"), {}));
    TestSupport::writeWav(f.path("whole.wav"), 0.3);
    // A plain PCM header takes 44 bytes, so 30 bytes end inside it, before any samples. The file
    // is cut from whole.wav, which must therefore be written first.
    QVERIFY(TestSupport::writeAll(f.path("cut.wav"), readAll(f.path("whole.wav")).left(30)));
    const QStringList bad{f.path("noise.wav"), f.path("empty.wav"), f.path("cut.wav")};
    for (const QString &path : bad)
        QVERIFY(window.fileList().AddFile(path));
    // The good file goes last, so it is converted only if the three failures before it do not stop
    // the batch.
    QVERIFY(window.fileList().AddFile(f.path("whole.wav")));

    f.runBatch();
    // The bad files must remain in the order they were added, with whole.wav gone.
    QCOMPARE(window.fileList().fullPaths(), bad);
    for (const QString &path : bad) {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(window.batch().run().RunLog().contains(errorLine(path)));
        QVERIFY(!QFileInfo::exists(QString(path).replace(".wav", ".mp3"))); // the converter never ran on it
    }
    QVERIFY(QFileInfo(f.path("whole.mp3")).size() > 0);
    QVERIFY(!QFileInfo::exists(f.path("whole.wav")));
    QCOMPARE(window.batch().run().FailCount(), 3);
}

// Delete is not switched on here; the test is about the end of the batch, when saving the list
// fails while the window is set to close.
void TestVerdicts::unwritableListFile_batchStillEnds()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    window.CheckBoxCloseApp->setChecked(true);
    for (const char *name : {"a.wav", "b.wav"}) {
        TestSupport::writeWav(f.path(name), 0.3);
        QVERIFY(window.fileList().AddFile(f.path(name)));
    }
    // A directory under the list file's name makes opening it for writing fail, even for a user
    // whom permission bits would not stop.
    QVERIFY(QDir().mkpath(window.listFileName()));

    f.runBatch();
    QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QVERIFY(QFileInfo(f.path("b.mp3")).size() > 0);
    QVERIFY(readAll(f.path("Tolvane.log")).contains("Encoded 2 files in "));
    // The fault must be reported to the user, yet the window still has to close and the batch must
    // no longer count as running.
    QVERIFY(f.prompter.captions().contains("Error Report"));
    QVERIFY(!window.isVisible());
    QVERIFY(!window.batch().isRunning());
}

QTEST_MAIN(TestVerdicts)
#include "tst_verdicts.moc"
