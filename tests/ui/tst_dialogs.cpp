/*
 * Checks the program's message boxes and its log viewer, both by their results and by the
 * arithmetic that places and sizes the viewer. The boxes block their caller, so each test first
 * arms clickWhenShown, which presses a button from inside the box's own event loop and hands back
 * the texts it saw. The placing and sizing functions are static and are fed plain rectangles, so
 * those checks do not depend on the real screen.
 */
#include "tformlog.h"
#include "utilfuncs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

/** Clicks the button with the given text of the next modal box, and records the texts of all its buttons. */
void clickWhenShown(const QString &text, QStringList *buttonTexts, QString *windowTitle)
{
    // The timer fires once an event loop runs, which is the one the modal box starts, so this must
    // be armed before the blocking call. The lambda copies the pointers, and what they point to
    // must still exist when it runs.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // No message box is up yet, so it tries again on the next pass of the event loop,
            // without any limit.
            clickWhenShown(text, buttonTexts, windowTitle);
            return;
        }
        *windowTitle = box->windowTitle();
        QPushButton *target = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            buttonTexts->append(button->text());
            // The comparison is exact, so a shortcut's ampersand has to be given too, as in
            // "&Yes".
            if (button->text() == text)
                target = static_cast<QPushButton *>(button);
        }
        if (target)
            target->click();
        else
            box->reject();
    });
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void customDialog_relabelsButtonsInOrder();
    void appMessageBox_flagsGiveButtonsAndIds();
    void logViewer_placementAndButton_data();
    void logViewer_placementAndButton();
    void logViewer_openingSize_data();
    void logViewer_openingSize();
};

void TestDialogs::customDialog_relabelsButtonsInOrder()
{
    QStringList texts;
    QString title;
    clickWhenShown("When done", &texts, &title);
    // Two labels for three buttons: "When done" is the second label and lands on No, hence the
    // result below.
    const int result = ShowCustomMessageDlg("Stop?", "Question", DialogKind::Confirmation, {"Stop now", "When done"},
                                            DialogButton::Cancel | DialogButton::No | DialogButton::Yes);
    QCOMPARE(result, int(DialogResult::No));
    QCOMPARE(title, QString("Question"));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.mid(0, 2), (QStringList{"Stop now", "When done"}));

    // clickWhenShown appends, so the texts of the first box would otherwise be counted again.
    texts.clear();
    clickWhenShown("no such button", &texts, &title); // closed without a button
    QCOMPARE(ShowCustomMessageDlg("Sure?", "Overwrite file?", DialogKind::Confirmation, {},
                                  DialogButton::Yes | DialogButton::No | DialogButton::Cancel | DialogButton::YesToAll),
             int(DialogResult::Cancel));
    QCOMPARE(texts.size(), 4);
}

void TestDialogs::appMessageBox_flagsGiveButtonsAndIds()
{
    QStringList texts;
    QString title;
    clickWhenShown("&Yes", &texts, &title);
    QCOMPARE(ShowAppMessageBox("View the log?", "warning", 51), int(DialogResult::Yes));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(title, QString("warning"));

    texts.clear();
    clickWhenShown("OK", &texts, &title);
    QCOMPARE(ShowAppMessageBox("Missing", "Hint", 48), int(DialogResult::Ok));
    QCOMPARE(texts, QStringList{"OK"});
}

void TestDialogs::logViewer_placementAndButton_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("place");
    // Across: 100 + (600 - 384) / 2 = 208. Down: 50 + (400 - 254) / 2 = 123.
    QTest::newRow("larger owner") << QRect(100, 50, 600, 400) << QPoint(208, 123);
    // The odd difference is cut towards zero: (101 - 254) / 2 is -76, so 50 - 76 = -26. Rounding
    // down would give -27.
    QTest::newRow("smaller owner, odd difference") << QRect(100, 50, 200, 101) << QPoint(8, -26);
}

void TestDialogs::logViewer_placementAndButton()
{
    QFETCH(QRect, owner);
    QFETCH(QPoint, place);
    QCOMPARE(TFormLog::centredOver(owner, QSize(384, 254)), place);
    QCOMPARE(TFormLog::buttonLeft(376, 75), 150);
    // A panel narrower than the button gives a negative place, again cut towards zero: (60 - 75) /
    // 2 = -7.
    QCOMPARE(TFormLog::buttonLeft(60, 75), -7);

    TFormLog viewer("Tolvane Log", {"first", "", "last"}, nullptr);
    QCOMPARE(viewer.windowTitle(), QString("Tolvane Log"));
    QCOMPARE(viewer.MemoLog->toPlainText(), QString("first\n\nlast"));
    QVERIFY(viewer.MemoLog->isReadOnly());
    viewer.show();
    viewer.resize(500, 300);
    QTRY_COMPARE(viewer.ButtonOK->x(), (viewer.PanelBottom->width() - 75) / 2);
    QCOMPARE(viewer.ButtonOK->y(), 7);
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
}

void TestDialogs::logViewer_openingSize_data()
{
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("expected");
    // The frame is 2 wide and 22 high.
    QTest::newRow("wide enough for its lines") << 650 << QRect(0, 0, 1920, 1050) << QSize(650, 254);
    QTest::newRow("never narrower than drawn") << 300 << QRect(0, 0, 1920, 1050) << QSize(384, 254);
    // The width is capped at the area less the frame: 800 - 2 = 798.
    QTest::newRow("a narrow screen holds it") << 1000 << QRect(0, 30, 800, 570) << QSize(798, 254);
    // The height is capped likewise: 200 - 22 = 178, below the usual 254.
    QTest::newRow("a low screen holds it") << 650 << QRect(0, 0, 960, 200) << QSize(650, 178);
}

void TestDialogs::logViewer_openingSize()
{
    QFETCH(int, lineWidth);
    QFETCH(QRect, area);
    QFETCH(QSize, expected);
    QCOMPARE(TFormLog::openingSize(lineWidth, QSize(2, 22), area), expected);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
