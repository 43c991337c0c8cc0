// The tray as a user of an X desktop meets it, with a real notification area (trayer) on a real X server.

#include "accessibility.h"
#include "desktopintegration.h"
#include "filelistmodel.h"
#include "program.h"
#include "testsupport.h"
#include "thelpviewer.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTimer>

using TestSupport::onceConverting;
using TestSupport::readAll;
using TestSupport::WindowFixture;

// Drives the window in and out of the tray by its button, its menu and clicks on the icon, idle
// and during batches, and checks the window's visibility together with inTray(). The tests share
// one trayer process: initTestCase starts it, one test kills it and starts it again, and another
// kills it and leaves it dead, so the tests after that one begin with startTray(). Qt Test runs
// them in the order declared here. Tests about the program's end queue their actions on timers and
// then enter the real message loop through runUntilTheWindowCloses, whose result tells who ended
// it.
class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hideAndRestore_withTheTrayMenu();
    void tooltip_followsTheBatchWhileHidden();
    void exitFromTheTray_asksDuringABatch();
    void trayGone_bringsTheWindowBack();
    void endOfBatch_inTheTray_notifiesAndClickRestores();
    void noTray_trayButtonMinimizes();
    void exitFromTheTray_endsTheProgram();
    void dialogsClosedWhileInTheTray_doNotEndIt();
    void exitWhenDoneInTheTray_endsTheProgram();
    void onlyALeftClickSendsToTheTray();
    void iconClicks_data();
    void iconClicks();

private:
    /**
     * Runs the program's message loop, bound to the window as the program binds it, until the window ends it
     * (0) or the watchdog does (WatchdogCode).
     */
    static int runUntilTheWindowCloses(TFormMain &window, int watchdogMs);
    // Has to differ from 0, the code of an end by the window, since that is how a caller tells the
    // two apart.
    static constexpr int WatchdogCode = 42;
    void startTray();
    // A member, so that one trayer outlasts the single tests and a test can take the tray away by
    // killing it.
    QProcess m_trayer;
};

// Can be called again at no cost: a trayer that still runs is kept. The wait is needed because a
// started process has not yet announced its notification area; only trayAvailable() tells that the
// program would find one.
void TestTray::startTray()
{
    if (m_trayer.state() == QProcess::NotRunning)
        m_trayer.start(QStringLiteral("trayer"), {"--expand", "true"});
    QTRY_VERIFY_WITH_TIMEOUT(DesktopIntegration::trayAvailable(), 10000);
}

void TestTray::initTestCase()
{
    startTray();
}

// Without the wait the QProcess could be destroyed while trayer still runs, which Qt warns about.
void TestTray::cleanupTestCase()
{
    m_trayer.kill();
    m_trayer.waitForFinished();
}

void TestTray::hideAndRestore_withTheTrayMenu()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    QCOMPARE(window.desktop().button()->toolTip(), QString("Send to tray"));
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(window.desktop().inTray());
    QCOMPARE(window.desktop().toolTip(), QString("Tolvane 2.0"));
    // Only the two ends of the menu are fixed here; entries between them may change without
    // failing this test.
    QCOMPARE(window.desktop().menu()->actions().first()->text(), QString("&ShowWindow"));
    QCOMPARE(window.desktop().menu()->actions().last()->text(), QString("&Exit"));

    window.desktop().showAction()->trigger();
    QVERIFY(window.isVisible());
    QVERIFY(!window.desktop().inTray());
    QCOMPARE(window.desktop().toolTip(), QString("Tolvane 2.0")); // restoring leaves the tooltip alone

    // Minimising and restoring is no way into the tray.
    window.showMinimized();
    window.showNormal();
    QVERIFY(!window.desktop().inTray());
}

// The name is long on purpose, to see the tooltip cut, and the recording is long so that the batch
// still runs when the window is hidden.
void TestTray::tooltip_followsTheBatchWhileHidden()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("a long recording of the evening concert in the old town hall.wav"), 300);
    QVERIFY(window.fileList().AddFile(f.path("a long recording of the evening concert in the old town hall.wav")));
    QStringList tips;
    // Handed over before runBatch() because the steps have to happen inside the batch. The tips
    // are collected there and compared after it.
    onceConverting(window, [&] {
        QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
        tips.append(window.desktop().toolTip());
        // On a timeout this leaves only the lambda, with one tip stored; tips.value(1) below is
        // then an empty string and fails the comparison instead of reading past the end.
        QTRY_VERIFY(window.desktop().toolTip() != "Tolvane 2.0");
        tips.append(window.desktop().toolTip());
    });

    f.runBatch();
    QCOMPARE(tips.value(0), QString("Tolvane 2.0"));
    QVERIFY2(tips.value(1).startsWith("Current file:a long recording"), qPrintable(tips.value(1)));
    // The label "Current file:" takes 13 characters and the file name 64, 77 together, so 62 shows
    // that the text was shortened: 49 characters are left after the label.
    QCOMPARE(tips.value(1).size(), 62);
    QCOMPARE(window.desktop().toolTip(), QString("Finished encoding"));
    QVERIFY(!window.isVisible());
    QVERIFY(window.desktop().inTray());
}

namespace {

/** The texts of the tray icon's message standing on screen, or nothing. */
QStringList shownTrayMessage()
{
    // QBalloonTip is a private class of Qt without a public header, so the message is found by its
    // class name among the top-level windows.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->inherits("QBalloonTip") || !widget->isVisible())
            continue;
        // The title and the text stand in separate labels. Callers look for a text with contains()
        // and so do not depend on the order of the labels.
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }
    return {};
}

// Gives the balloon itself, to close or press it, or nullptr when none is visible. Qt deletes the
// balloon once it closes, so ask again rather than keep the pointer.
QWidget *trayMessage()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

// Runs two batches in one window: the first ends with the window shown and must stay silent, the
// second ends in the tray and must bring up a message whose click restores the window.
void TestTray::endOfBatch_inTheTray_notifiesAndClickRestores()
{
    startTray();
    // A message an earlier batch left standing is not this one's.
    while (QWidget *earlier = trayMessage())
        earlier->close();
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("shown.wav"), 1);
    QVERIFY(window.fileList().AddFile(f.path("shown.wav")));
    // A batch that ends with the window shown says nothing beyond the window.
    f.runBatch();
    QVERIFY(window.isVisible());
    // That nothing appears can only be seen after giving a message time to appear.
    QTest::qWait(300);
    QCOMPARE(shownTrayMessage(), QStringList());

    TestSupport::writeWav(f.path("good.wav"), 300); // long enough to be sent to the tray while converting
    // One file of the two has to fail, which gives the "One file couldn't be encoded" wording
    // expected below.
    QVERIFY(TestSupport::writeUnreadableWav(f.path("36-bit.wav"), 1));
    window.AddFiles({f.path("good.wav"), f.path("36-bit.wav")});
    onceConverting(window, [&] { QTest::mouseClick(window.desktop().button(), Qt::LeftButton); });
    f.runBatch();
    // The end of the batch alone does not bring the window back; the click further down does.
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(trayMessage());
    const QStringList texts = shownTrayMessage();
    QVERIFY2(texts.contains("Tolvane 2.0"), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains("One file couldn't be encoded, probably wrong format or using with other application."),
             qPrintable(texts.join('|')));
    // The message goes at the press; a release would find it gone.
    QTest::mousePress(trayMessage(), Qt::LeftButton);
    QTRY_VERIFY(window.isVisible());
    QVERIFY(!window.desktop().inTray());
}

void TestTray::exitFromTheTray_asksDuringABatch()
{
    WindowFixture f(ProgramDescription::tolvane());
    // Answers in place of the user: Cancel to the "Warning" question, which calls off the exit,
    // and No to whatever else is asked.
    f.prompter.answerWith = [](const MessageRequest &request) {
        return request.caption == "Warning" ? int(DialogResult::Cancel) : int(DialogResult::No);
    };
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("long.wav"), 300);
    QVERIFY(window.fileList().AddFile(f.path("long.wav")));
    // Noted inside the batch and checked after it. A QVERIFY in the lambda would return before
    // stop() on failure, and the long recording would be converted to its end.
    bool stillInTray = false;
    onceConverting(window, [&] {
        QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
        window.desktop().exitAction()->trigger();
        stillInTray = !window.isVisible() && window.desktop().inTray();
        window.batch().stop(); // "When done": the batch ends by itself
    });

    f.runBatch();
    QCOMPARE(f.prompter.captions().first(), QString("Warning"));
    QVERIFY(stillInTray);
    window.desktop().exitAction()->trigger(); // no batch now: it closes without a question
    QVERIFY(!window.desktop().inTray());
    // Still one: the second exit, with no batch running, added no question.
    QCOMPARE(f.prompter.captions().count("Warning"), 1);
}

// With the tray gone there is no icon left to click, so a hidden window would be out of reach; it
// has to show itself again.
void TestTray::trayGone_bringsTheWindowBack()
{
    WindowFixture f(ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    m_trayer.kill();
    // Besides ending trayer this brings m_trayer to NotRunning, the state in which startTray()
    // below starts a new one.
    m_trayer.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
    QVERIFY(!window.desktop().inTray());
    startTray();
}

// The tray is taken away only after the window opened with its "Send to tray" hint, so the button
// has to change its hint and its action while in use. Trayer stays dead at the end; the next test
// starts it.
void TestTray::noTray_trayButtonMinimizes()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    QCOMPARE(window.desktop().button()->toolTip(), QString("Send to tray"));
    m_trayer.kill();
    m_trayer.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(!DesktopIntegration::trayAvailable(), 10000);
    // The tray went away while the window was open: the pointer resting on the button gets the new hint.
    QAbstractButton *button = window.desktop().button();
    QHelpEvent hover(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    // sendEvent returns after the button has handled the event, so the new hint can be read at
    // once.
    QApplication::sendEvent(button, &hover);
    QCOMPARE(button->toolTip(), QString("Minimize (this desktop has no tray)"));
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    QVERIFY(!window.desktop().inTray());
    // Minimising goes through the X server and is waited for, unlike hiding, which the other tests
    // check right after the click.
    QTRY_VERIFY(window.isMinimized());

    // A batch that ends while the window is minimised: no tray to tell it through, no service, no error.
    TestSupport::writeWav(f.path("song.wav"), 1);
    QVERIFY(window.fileList().AddFile(f.path("song.wav")));
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 1);
    QVERIFY(window.isMinimized());
    QTest::qWait(300);
    QCOMPARE(shownTrayMessage(), QStringList());
    QVERIFY(f.prompter.requests.isEmpty());
}

int TestTray::runUntilTheWindowCloses(TFormMain &window, int watchdogMs)
{
    // The binding has to stand before exec(), or the window's closing would not end this loop.
    endWithWindow(*QCoreApplication::instance(), window);
    // Local, so it is gone on return and cannot cut short the loop of a later test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(WatchdogCode); });
    watchdog.start(watchdogMs);
    return QCoreApplication::exec();
}

// The window is moved before it is hidden, to see that an exit from the tray still saves the
// position: x=123 has to be in the settings file.
void TestTray::exitFromTheTray_endsTheProgram()
{
    startTray();
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    window.move(123, 77);
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // Queued, because the exit has to come while exec() runs.
    QTimer::singleShot(100, window.desktop().exitAction(), &QAction::trigger);

    QCOMPARE(runUntilTheWindowCloses(window, 10000), 0);
    QVERIFY(!window.desktop().inTray());
    const QByteArray ini = readAll(f.path("tolvane.ini"));
    QVERIFY2(ini.contains("[Form]") && ini.contains("x=123"), ini.constData());
}

// Here the watchdog's code is the success: closing the last visible window must not end the
// program while its main window is hidden. The box shows at 50 ms and closes at 200, the viewer
// opens at 300 and closes at 800, and the loop then runs on to 1500, which leaves 700 ms for a
// wrong end to show.
void TestTray::dialogsClosedWhileInTheTray_doNotEndIt()
{
    startTray();
    WindowFixture f(ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    // A box without a visible parent and the help viewer, each shown and closed while the window is hidden.
    QMessageBox box(QMessageBox::Information, "Mirrosk 2.0", "Something to read");
    QTimer::singleShot(50, &box, &QMessageBox::show);
    QTimer::singleShot(200, &box, &QMessageBox::close);
    QTimer::singleShot(300, &window, [&] { window.Contents1->trigger(); });
    QTimer::singleShot(800, &window, [&] {
        if (window.helpViewer())
            window.helpViewer()->close();
    });

    QCOMPARE(runUntilTheWindowCloses(window, 1500), WatchdogCode);
    // Proves that the viewer was really opened; otherwise its closing would have tested nothing.
    QVERIFY(window.helpViewer());
    QVERIFY(!window.helpViewer()->isVisible());
    QVERIFY(window.desktop().inTray());
    window.desktop().showAction()->trigger();
    QVERIFY(window.isVisible());
}

void TestTray::exitWhenDoneInTheTray_endsTheProgram()
{
    startTray();
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    window.CheckBoxCloseApp->setChecked(true);
    TestSupport::writeWav(f.path("a.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("a.wav")));
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    // click() works on a button whose window is hidden, so the batch starts from the tray.
    QTimer::singleShot(50, window.btnDecode, &QPushButton::click);

    // The watchdog gets 30 seconds because the loop has to last through a whole encoding.
    QCOMPARE(runUntilTheWindowCloses(window, 30000), 0);
    QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
    QVERIFY(QFileInfo(f.path("a.mp3")).size() > 0);
    QVERIFY(!window.desktop().inTray());
    QVERIFY(readAll(f.path("tolvane.ini")).contains("[Form]"));
}

void TestTray::onlyALeftClickSendsToTheTray()
{
    startTray();
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    // The button is what the pointer meets there, not a band drawn over it.
    QCOMPARE(window.childAt(window.desktop().button()->geometry().center()), window.desktop().button());
    QTest::mouseClick(window.desktop().button(), Qt::RightButton);
    QTest::mouseClick(window.desktop().button(), Qt::MiddleButton);
    QVERIFY(window.isVisible());
    QVERIFY(!window.desktop().inTray());
    // The left click comes last and shows that the button does react, so the two clicks before it
    // were ignored and not lost.
    QTest::mouseClick(window.desktop().button(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// Each row gives the starting state, the activations in order, and what must hold after the last
// one: whether the window is shown and whether the menu is open.
void TestTray::iconClicks_data()
{
    QTest::addColumn<bool>("startInTray");
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("menuShown");
    const int left = QSystemTrayIcon::Trigger;
    const int twice = QSystemTrayIcon::DoubleClick;
    const int right = QSystemTrayIcon::Context;
    QTest::newRow("left click brings it back") << true << QList<int>{left} << true << false;
    // A double click arrives as a click, then a double click: the second must not send it away again.
    QTest::newRow("double click brings it back") << true << QList<int>{left, twice} << true << false;
    QTest::newRow("left click on a shown window sends it away") << false << QList<int>{left} << false << false;
    QTest::newRow("right click opens the menu") << true << QList<int>{right} << false << true;
    // Two separate clicks toggle twice: the first brings the window back, the second sends it
    // away, so it ends hidden. The row with a click and a double click ends shown.
    QTest::newRow("left, then left again") << true << QList<int>{left, left} << false << false;
}

void TestTray::iconClicks()
{
    QFETCH(bool, startInTray);
    QFETCH(QList<int>, reasons);
    QFETCH(bool, shown);
    QFETCH(bool, menuShown);
    startTray();
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    DesktopIntegration &desktop = window.desktop();
    QMenu &menu = *desktop.menu();
    if (startInTray)
        desktop.sendToTray();
    QCOMPARE(window.isVisible(), !startInTray);

    for (int reason : reasons)
        desktop.trayActivated(reason);
    QCOMPARE(window.isVisible(), shown);
    QCOMPARE(desktop.inTray(), !shown);
    // No menu comes late either, after the time a double click takes.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(menu.isVisible(), menuShown);
    QCOMPARE(window.isVisible(), shown);
    // An open menu or a hidden window must not be carried over to the next row.
    menu.hide();
    desktop.restore();
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
