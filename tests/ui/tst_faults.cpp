// Faults from outside while the programs work: the converter or a source vanishing, the output folder taken
// away, a full disk, blocked settings and log files, a hostile clipboard. In every case the program goes on,
// tells the user, deletes no source whose output was not judged done and leaves no cut-short output behind.

#include "batchcontroller.h"
#include "filelistmodel.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMimeData>

using TestSupport::WindowFixture;

namespace {

QString errorLine(const QString &source)
{
    return "An error occurred while trying to encode \"" + source + "\"!";
}

/** The texts of the error reports the window showed. */
QStringList errorReports(const WindowFixture &f)
{
    QStringList texts;
    for (const MessageRequest &request : f.prompter.requests) {
        if (request.caption == "Error Report")
            texts.append(request.text);
    }
    return texts;
}

/** An encoder's window with Delete on, so that a wrongly judged file would cost its source. */
TFormMain &openDeleting(WindowFixture &f)
{
    TFormMain &window = f.open();
    window.globals().Delete = true;
    return window;
}

/**
 * Lists WAV files of the given length. A fault the test brings about while the first file converts needs a first
 * file long enough (a minute takes LAME half a second here) to be caught converting on any machine.
 */
QStringList addWaves(WindowFixture &f, const QStringList &names, double seconds)
{
    QStringList paths;
    for (const QString &name : names) {
        TestSupport::writeWav(f.path(name), seconds);
        f.window->fileList().AddFile(f.path(name));
        paths.append(f.path(name));
    }
    return paths;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void converterRemovedMidBatch_restFailAndStay();
    void sourceGoneBeforeItsTurn_failsWithoutTheConverter();
    void outputFolderRemovedMidBatch_isMadeAgain();
    void outputFolderBecomesAFile_restFailAndStay();
    void fullDisk_cutOutputGoesSourceStays();
    void blockedSettingsFile_startsAndTellsOnClose();
    void blockedLogFile_batchEndsAndTells();
    void hostileClipboard_data();
    void hostileClipboard();
};

void TestFaults::converterRemovedMidBatch_restFailAndStay()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    QStringList paths = addWaves(f, {"a.wav"}, 60);
    paths += addWaves(f, {"b.wav", "c.wav"}, 1);
    TestSupport::onceConverting(window, [&] { QVERIFY(QFile::remove(f.path("Lame"))); });

    f.runBatch();
    QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
    QCOMPARE(window.batch().run().DoneCount(), 1);
    QCOMPARE(window.batch().run().FailCount(), 2);
    QCOMPARE(window.fileList().fullPaths(), (QStringList{paths.at(1), paths.at(2)}));
    QVERIFY(!QFileInfo::exists(paths.at(0)));
    QVERIFY(QFileInfo::exists(paths.at(1)) && QFileInfo::exists(paths.at(2)));
    QVERIFY(!QFileInfo::exists(f.path("b.mp3")) && !QFileInfo::exists(f.path("c.mp3")));
    QVERIFY(window.batch().run().RunLog().contains(errorLine(paths.at(2))));
    // Each start that could not find the converter was reported; then the question about the log.
    QCOMPARE(errorReports(f).size(), 2);
    QVERIFY2(errorReports(f).first().contains("Error creating process : "), qPrintable(errorReports(f).first()));
    QCOMPARE(f.prompter.requests.last().caption, QString("warning"));
}

void TestFaults::sourceGoneBeforeItsTurn_failsWithoutTheConverter()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    QStringList paths = addWaves(f, {"a.wav"}, 60);
    paths += addWaves(f, {"gone.wav", "c.wav"}, 1);
    TestSupport::onceConverting(window, [&] { QVERIFY(QFile::remove(paths.at(1))); });

    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QCOMPARE(window.batch().run().FailCount(), 1);
    QCOMPARE(window.fileList().fullPaths(), QStringList{paths.at(1)});
    QVERIFY(window.batch().run().RunLog().contains(errorLine(paths.at(1))));
    QVERIFY(!QFileInfo::exists(f.path("gone.mp3")));
    QVERIFY(QFileInfo(f.path("c.mp3")).size() > 0);
}

void TestFaults::outputFolderRemovedMidBatch_isMadeAgain()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    window.globals().OutDir = f.path("out") + '/';
    QStringList paths = addWaves(f, {"a.wav"}, 60);
    paths += addWaves(f, {"b.wav"}, 1);
    TestSupport::onceConverting(window, [&] { QVERIFY(QDir(f.path("out")).removeRecursively()); });

    f.runBatch();
    // The first file's output went with the folder: it failed and keeps its source; the next file made the
    // folder again.
    QCOMPARE(window.batch().run().DoneCount(), 1);
    QCOMPARE(window.fileList().fullPaths(), QStringList{paths.at(0)});
    QVERIFY(QFileInfo::exists(paths.at(0)));
    QVERIFY(!QFileInfo::exists(paths.at(1)));
    QVERIFY(QFileInfo(f.path("out/b.mp3")).size() > 0);
    QVERIFY(!QFileInfo::exists(f.path("out/a.mp3")));
}

void TestFaults::outputFolderBecomesAFile_restFailAndStay()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    window.globals().OutDir = f.path("out") + '/';
    QStringList paths = addWaves(f, {"a.wav"}, 60);
    paths += addWaves(f, {"b.wav", "c.wav"}, 1);
    TestSupport::onceConverting(window, [&] {
        QVERIFY(QDir(f.path("out")).removeRecursively());
        QVERIFY(TestSupport::writeAll(f.path("out"), "a file where the folder was"));
    });

    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 0);
    QCOMPARE(window.batch().run().FailCount(), 3);
    QCOMPARE(window.fileList().rowCount(), 3);
    for (const QString &path : paths)
        QVERIFY(QFileInfo::exists(path));
    QCOMPARE(TestSupport::readAll(f.path("out")), QByteArray("a file where the folder was"));
    // The folder could not be made for b.wav and c.wav: "I/O error 17", the system's "file exists".
    QCOMPARE(errorReports(f).size(), 2);
    QVERIFY2(errorReports(f).first().contains("I/O error 17"), qPrintable(errorReports(f).first()));
}

void TestFaults::fullDisk_cutOutputGoesSourceStays()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = openDeleting(f);
    // LAME's own words when it cannot write its output, after the table began; the stand-in has written a part.
    QList<QByteArray> chunks = TestSupport::capturedChunks("lame3100-encode-two-seconds.txt").mid(0, 4);
    chunks.append("Error writing mp3 output \n");
    f.useStandIn(chunks, 0, 1);
    const QStringList paths = addWaves(f, {"a.wav"}, 1);

    f.runBatch();
    QCOMPARE(window.batch().run().FailCount(), 1);
    QVERIFY(QFileInfo::exists(paths.at(0)));
    QVERIFY(!QFileInfo::exists(f.path("a.mp3")));
    QVERIFY(window.batch().run().RunLog().contains(errorLine(paths.at(0))));
    QCOMPARE(f.prompter.captions(), QStringList{"warning"});
}

void TestFaults::blockedSettingsFile_startsAndTellsOnClose()
{
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir(f.dir.path()).mkdir("tolvane.ini"));
    TFormMain &window = f.open();
    QVERIFY(window.isVisible());
    QCOMPARE(window.globals().Jobs, 1);
    const QStringList paths = addWaves(f, {"a.wav"}, 1);
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 1);

    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(!errorReports(f).isEmpty());
    QVERIFY2(errorReports(f).last().contains("Unable to write to " + f.path("tolvane.ini")),
             qPrintable(errorReports(f).join('|')));
}

void TestFaults::blockedLogFile_batchEndsAndTells()
{
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir(f.dir.path()).mkdir("Tolvane.log"));
    TFormMain &window = f.open();
    addWaves(f, {"a.wav", "b.wav"}, 1);
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QCOMPARE(window.fileList().rowCount(), 0);
    QCOMPARE(errorReports(f).size(), 1);
    QVERIFY2(errorReports(f).first().contains(f.path("Tolvane.log")), qPrintable(errorReports(f).first()));
    // The next batch still runs.
    addWaves(f, {"c.wav"}, 1);
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 1);
}

void TestFaults::hostileClipboard_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += "/nowhere/file " + QByteArray::number(i) + ".wav\n";
    QTest::newRow("ten thousand lines") << many << many;
    QTest::newRow("binary bytes") << QByteArray("\x01\x02\x7f\x1b[K\0\0x", 9) + "\n" << QByteArray("\t\x08\n", 3);
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\xc3(\xa0\xa1\n") << QByteArray("\xed\xa0\x80.wav\n");
}

void TestFaults::hostileClipboard()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    WindowFixture f(ProgramDescription::tolvane());
    TestSupport::writeWav(f.path("x.wav"), 0.5);
    TestSupport::writeWav(f.path("y.wav"), 0.5);
    auto *data = new QMimeData;
    data->setData("text/plain", before + f.path("x.wav").toUtf8() + "\n" + after + f.path("y.wav").toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);

    TFormMain &window = f.open({"-C"});
    // "-C" starts the batch at once; the junk never reached the list.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(f.path("y.mp3")) && !window.batch().isRunning(), 30000);
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QCOMPARE(window.batch().run().FailCount(), 0);
    QCOMPARE(window.fileList().rowCount(), 0);
    QVERIFY(QFileInfo(f.path("x.mp3")).size() > 0);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
