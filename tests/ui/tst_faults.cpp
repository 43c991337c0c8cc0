// Faults from outside that reach the window: a blocked settings file and a hostile clipboard. The program goes
// on and tells the user; the faults a batch meets are the session's tests.

#include "batchcontroller.h"
#include "filelistmodel.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>

using TestSupport::WindowFixture;

namespace {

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

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void blockedSettingsFile_startsAndTellsOnClose();
    void outputFolderThatCannotBeMade_oneMessage();
    void hostileClipboard_data();
    void hostileClipboard();
};

void TestFaults::blockedSettingsFile_startsAndTellsOnClose()
{
    WindowFixture f(ProgramDescription::tolvane());
    // A folder under the settings file's name can be neither read nor written as a file. Unlike
    // removed permissions, this also holds when the tests run as root.
    QVERIFY(QDir(f.dir.path()).mkdir("tolvane.ini"));
    TFormMain &window = f.open();
    QVERIFY(window.isVisible());
    // With unreadable settings the window still comes up, with one job at a time.
    QCOMPARE(window.globals().Jobs, 1);
    TestSupport::writeWav(f.path("a.wav"), 1);
    QVERIFY(window.fileList().AddFile(f.path("a.wav")));
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 1);

    window.close();
    QVERIFY(!window.isVisible());
    // Checked first because last() must not be called on an empty list.
    QVERIFY(!errorReports(f).isEmpty());
    QVERIFY2(errorReports(f).last().contains("Unable to write to " + f.path("tolvane.ini")),
             qPrintable(errorReports(f).join('|')));
}

void TestFaults::outputFolderThatCannotBeMade_oneMessage()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    QVERIFY(TestSupport::writeAll(f.path("notes"), "a file where a folder would be"));
    window.globals().OutDir = f.path("notes/MP3/x/");
    for (int i = 0; i < 20; ++i) {
        TestSupport::writeWav(f.path(QString("%1.wav").arg(i)), 0.1);
        QVERIFY(window.fileList().AddFile(f.path(QString("%1.wav").arg(i))));
    }
    f.runBatch();
    // One box with the folder and the system's reason; no error report, nothing converted, every row still there.
    QCOMPARE(f.prompter.requests.size(), 1);
    QCOMPARE(f.prompter.requests.first().text,
             QString("No file can be written in the output folder \"%1\": Not a directory. Choose another folder in "
                     "the Options.")
                 .arg(f.path("notes/MP3/x/")));
    QVERIFY(errorReports(f).isEmpty());
    QCOMPARE(window.fileList().count(), 20);

    // A folder three levels below the last one there is, is made with the folders above it.
    window.globals().OutDir = f.path("home/Music/MP3/x/");
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 20);
    QVERIFY(QFileInfo::exists(f.path("home/Music/MP3/x/19.mp3")));
    // Each folder made is told once, in quotes, topmost first, at the head of the run log and its file.
    QStringList made;
    for (const char *folder : {"home", "home/Music", "home/Music/MP3"})
        made.append(QString("made the folder \"%1\"").arg(f.path(folder)));
    made.append(QString("made the output folder \"%1\"").arg(f.path("home/Music/MP3/x")));
    const QStringList &log = window.batch().run().RunLog();
    QCOMPARE(log.filter(QRegularExpression("^made ")), made);
    QCOMPARE(log.mid(0, made.size()), made);
    QVERIFY(TestSupport::readAll(f.path("Tolvane.log")).startsWith(made.join("\r\n").toUtf8() + "\r\n"));
}

void TestFaults::hostileClipboard_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The same ten thousand lines go before and after the first real path, so neither path has a
    // favoured place.
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += "/nowhere/file " + QByteArray::number(i) + ".wav\n";
    QTest::newRow("ten thousand lines") << many << many;
    // The length is given because the bytes include zeros, at which a plain C string would end.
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
    QCOMPARE(window.fileList().count(), 0);
    QVERIFY(QFileInfo(f.path("x.mp3")).size() > 0);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
