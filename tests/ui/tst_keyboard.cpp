// The main window without a mouse: every step by the keys a keyboard user presses, into the real dialogs.
#include "desktopintegration.h"
#include "filelistmodel.h"
#include "filelistview.h"
#include "keyboardhabits.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

using namespace TestSupport;

namespace {

/**
 * Presses a key in the window that has the keyboard's focus, as a person at the keyboard does: through the window
 * system's path, where shortcuts and the menu key's context menu come from.
 */
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *focus = QGuiApplication::focusWindow();
    QVERIFY2(focus, "no window has the keyboard's focus");
    QTest::keyClick(focus, key, modifiers);
}

/** The menu key: the X11 platform turns it into a context menu event for the widget with the focus. */
void pressMenuKey()
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard's focus");
    const QPoint at = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

/** Tabs on until the widget has the focus; whether it got it within a round of the window. */
bool tabTo(const QWidget *target)
{
    for (int i = 0; i < 16 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

/**
 * What a window manager does when a menu or a dialog closes: the window gets the keyboard back. Xvfb has no window
 * manager, and the keyboard may be left with no window at all.
 */
void giveKeyboardBack(QWidget &window)
{
    if (QGuiApplication::focusWindow() == window.windowHandle())
        return;
    window.activateWindow();
    QTRY_VERIFY(QGuiApplication::focusWindow() == window.windowHandle());
}

/** Once the next modal window is up, hands it to the step, which answers it by keys. */
void whenModal(const std::function<void(QWidget *)> &step)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !QApplication::focusWidget())
            return;
        poll->stop();
        poll->deleteLater();
        step(modal);
    });
    poll->start(50);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void keysAlone_addStartAndAnswerTheEndBox();
    void focusCues_onlyWhereTheKeyboardMovedTheFocus();
};

void TestKeyboard::keysAlone_addStartAndAnswerTheEndBox()
{
    WindowFixture f(ProgramDescription::tolvane());
    f.prompter.realWindows = true;
    QVERIFY(writeAll(f.path("tolvane.ini"), "[General]\r\nPlaySound=0\r\n"));
    QVERIFY(writeAll(f.path("notes.wav"), "notes of a rehearsal, not a recording\n"));
    writeWav(f.path("spare.wav"), 1);
    writeWav(f.path("song.wav"), 2);
    TFormMain &window = f.open({f.path("notes.wav"), f.path("spare.wav")});
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(window.fileList().count(), 2);

    // The list's menu comes with the menu key; Delete takes the selected row off.
    QVERIFY(tabTo(window.ListViewFiles));
    press(Qt::Key_End);
    pressMenuKey();
    QTRY_VERIFY(window.PopupMenu1->isVisible());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!window.PopupMenu1->isVisible());
    giveKeyboardBack(window);
    press(Qt::Key_Delete);
    QCOMPARE(window.fileList().count(), 1);
    QCOMPARE(window.fileList().item(0).FileName, QString("notes.wav"));

    // The help label opens its menu from the keyboard; the tray button takes the focus, visibly.
    QVERIFY(tabTo(window.Label1));
    press(Qt::Key_Space);
    QTRY_VERIFY(window.PopupMenu2->isVisible());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!window.PopupMenu2->isVisible());
    giveKeyboardBack(window);
    QVERIFY(tabTo(window.desktop().button()));
    QVERIFY(window.desktop().button()->hasFocus());

    // Add, by Space; the open dialog takes a typed name and Return.
    QVERIFY(tabTo(window.btnAdd));
    QPointer<QWidget> openDialog;
    whenModal([&](QWidget *dialog) {
        openDialog = dialog;
        QVERIFY(qobject_cast<QFileDialog *>(dialog));
        // Typed into the dialog's own window: without a window manager it need not be the one with the focus.
        for (const QChar c : f.path("song.wav"))
            QTest::keyClick(dialog->windowHandle(), c.toLatin1());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    press(Qt::Key_Space);
    QTRY_COMPARE(window.fileList().count(), 2);
    // The dialog gone, the window has the keyboard again, but without a window manager the toolkit may still
    // count the hidden dialog as its active window until told otherwise. A round of Tab starts from Add.
    QTRY_VERIFY(openDialog && !openDialog->isVisible());
    giveKeyboardBack(window);
    QApplication::setActiveWindow(&window);
    window.btnAdd->setFocus(Qt::ActiveWindowFocusReason);
    QCOMPARE(QApplication::focusWidget(), window.btnAdd);
    // A round of Tab stays in the window: the closed dialog's controls are not in its way.
    QVERIFY(tabTo(window.desktop().button()));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->window(), &window);

    // Encode, by Space; the box at the end is answered by Escape, which shows no log.
    QVERIFY(tabTo(window.btnDecode));
    QString question;
    whenModal([&](QWidget *box) {
        question = qobject_cast<QMessageBox *>(box) ? static_cast<QMessageBox *>(box)->text() : QString();
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    });
    press(Qt::Key_Space);
    // The box waits until the batch's notices are said.
    QTRY_VERIFY_WITH_TIMEOUT(!window.batch().isBusy(), 20000);
    QCOMPARE(question, QString("At least one error occurred. Do you want to view the log?"));
    QVERIFY(QFileInfo(f.path("song.mp3")).size() > 0);
    QCOMPARE(window.fileList().count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestKeyboard::focusCues_onlyWhereTheKeyboardMovedTheFocus()
{
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(writeAll(f.path("tolvane.ini"), "[General]\r\nPlaySound=0\r\n"));
    writeWav(f.path("song.wav"), 1);
    TFormMain &window = f.open({f.path("song.wav")});
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    KeyboardHabits::install();
    const auto cue = [](const QWidget *widget) {
        return widget->hasFocus() && widget->property(KeyboardHabits::Property).toBool();
    };

    // A click on the list focuses it without the keyboard's cue; Tab away and back brings the cue.
    QTest::mouseClick(window.ListViewFiles->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(window.ListViewFiles->hasFocus());
    QVERIFY(!cue(window.ListViewFiles));
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    QTRY_VERIFY(cue(window.ListViewFiles));

    // The tray button and the help label take no focus from a click, so nothing stays highlighted.
    // (Released off the tray button: a click would take the window to the tray.)
    PictureButton *tray = window.desktop().button();
    QTest::mousePress(tray, Qt::LeftButton);
    QVERIFY(!tray->hasFocus());
    QTest::mouseRelease(tray, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(window.isVisible());
    QTest::mousePress(window.Label1, Qt::LeftButton);
    QTRY_VERIFY(window.PopupMenu2->isVisible());
    window.PopupMenu2->close();
    QVERIFY(!window.Label1->hasFocus());
    giveKeyboardBack(window);
    QVERIFY(tabTo(window.Label1));
    QVERIFY(cue(window.Label1));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
