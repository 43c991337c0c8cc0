// The end of a batch as a real notification service (dunst) receives it, under a window manager on a real X server.

#include "desktopintegration.h"
#include "filelistmodel.h"
#include "files.h"
#include "windowfixture.h"
#include "windowmanager.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>

using TestSupport::readAll;
using TestSupport::WindowFixture;
using TestSupport::writeAll;

// Plays a desktop session around the program: a window manager and a dunst process are started
// once, then a data row puts the window in one place, runs a batch of one good and one bad file,
// and reads what dunst passed to its script. The rows share the service and the record file, so
// the test clears both before it begins.
class TestEndNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void batchEnd_toldUnlessTheWindowIsInFront_data();
    void batchEnd_toldUnlessTheWindowIsInFront();

private:
    // The records the script has written so far; empty while the file does not exist, which is how
    // "nothing told" looks.
    QString received() const;
    // Declared before the service, so it is destroyed after it: the folder with the script and
    // configuration outlives the process using them.
    QTemporaryDir m_dir;
    TestSupport::WindowManager m_windowManager;
    QProcess m_service;
};

QString TestEndNotice::received() const
{
    QFile file(m_dir.filePath("received.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestEndNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_windowManager.start());
    // The service runs a script for every notification it shows: what it was given lands in a file.
    const QString script = m_dir.filePath("record.sh");
    // dunst passes the application, summary and body as the first three arguments. The "--" line
    // closes a record, so counting those lines counts notices.
    QVERIFY(writeAll(script, "#!/bin/sh\nprintf 'app=%s\\nsummary=%s\\nbody=%s\\n--\\n' \"$1\" \"$2\" \"$3\" >> '" +
                                 m_dir.filePath("received.txt").toUtf8() + "'\n"));
    // dunst executes the script itself, so the owner's execute bit is needed.
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString config = m_dir.filePath("dunstrc");
    // The "*" pattern matches whatever the summary is. With stacking off, a repeated identical
    // notice stays a notice of its own.
    QVERIFY(writeAll(
        config,
        "[global]\n    monitor = 0\n    stack_duplicates = false\n[record]\n    summary = \"*\"\n    script = " +
            script.toUtf8() + "\n"));
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_service.start(QStringLiteral("dunst"), {"-config", config});
    QVERIFY(m_service.waitForStarted());
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "no session bus");
    // A started process does not yet own its name on the bus; a notice sent before that would not
    // reach it.
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(DesktopIntegration::NotificationService).value(),
                             10000);
}

void TestEndNotice::cleanupTestCase()
{
    // Waiting after the request to end lets the process finish before its folder is removed.
    m_service.terminate();
    m_service.waitForFinished();
}

void TestEndNotice::batchEnd_toldUnlessTheWindowIsInFront_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("told");
    // The only row in which the user already sees the result, so nothing may be sent.
    QTest::newRow("in front") << "front" << false;
    QTest::newRow("minimised") << "minimised" << true;
    QTest::newRow("behind another window") << "behind" << true;
    QTest::newRow("in the tray, without one") << "tray" << true;
}

void TestEndNotice::batchEnd_toldUnlessTheWindowIsInFront()
{
    QFETCH(QString, where);
    QFETCH(bool, told);
    // The notices of the rows before are gone: each row's is a new one.
    QCOMPARE(QProcess::execute(QStringLiteral("dunstctl"), {"close-all"}), 0);
    // Records are appended, so one left from the row before would satisfy the wait below or spoil
    // the count.
    QFile::remove(m_dir.filePath("received.txt"));
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TestSupport::writeWav(f.path("good.wav"), 1);
    // Text under an audio file's name: refused before LAME, so the batch has a failure to tell.
    TestSupport::writeAll(f.path("notes.wav"), "Take the 9:40 train.\n");
    window.AddFiles({f.path("good.wav"), f.path("notes.wav")});
    QCOMPARE(window.fileList().count(), 2);

    QWidget other;
    other.setWindowTitle("Another program");
    if (where == "front") {
        window.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 10000);
    } else if (where == "minimised") {
        window.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(window.isMinimized(), 10000);
    } else if (where == "behind") {
        window.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 10000);
        // The same rectangle covers the window completely; it is neither minimised nor hidden,
        // only no longer active.
        other.setGeometry(window.geometry());
        other.show();
        other.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(other.isActiveWindow(), 10000);
    } else {
        // No notification area runs here: the tray button minimises the window.
        QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window.isMinimized(), 10000);
    }
    // A programmatic click needs no visible button, so it also works while the window is minimised
    // or covered.
    window.btnDecode->click();
    TestSupport::waitUntilIdle(window.batch());
    // Two files were listed and one converts; the other supplies the "1 failed" in the text.
    QCOMPARE(window.batch().run().DoneCount(), 1);

    if (told) {
        QTRY_VERIFY_WITH_TIMEOUT(!received().isEmpty(), 10000);
        const QString notice = received();
        QVERIFY2(notice.contains("summary=Tolvane 2.0\n"), qPrintable(notice));
        QVERIFY2(notice.contains("1 file converted, 1 failed"), qPrintable(notice));
        // One notice for one batch.
        QTest::qWait(500);
        // A second notice within the half second would make this 2.
        QCOMPARE(received().count("--\n"), 1);
    } else {
        // Absence cannot be waited for, so a late notice gets a second and a half to show itself.
        QTest::qWait(1500);
        QCOMPARE(received(), QString());
    }
}

QTEST_MAIN(TestEndNotice)
#include "tst_endnotice.moc"
