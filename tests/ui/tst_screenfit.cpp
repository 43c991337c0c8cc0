// The windows on a 1920x1080 screen at twice the scale (960x540 to the program), framed by a real window manager.

#include "desktopintegration.h"
#include "files.h"
#include "tformlog.h"
#include "tformoptions.h"
#include "windowfixture.h"
#include "windowmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using TestSupport::readAll;
using TestSupport::WindowFixture;
using TestSupport::writeAll;

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsDialog_insideTheScreen_data();
    void optionsDialog_insideTheScreen();
    void mainWindow_savedLarger_comesBackInside_data();
    void mainWindow_savedLarger_comesBackInside();
    void logViewer_wideForItsLines();

private:
    TestSupport::WindowManager m_windowManager;
};

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool framed(const QWidget &window)
{
    return TestSupport::WindowManager::framed(window);
}

/** Runs the step on the options dialog as soon as the window has opened it and the window manager framed it. */
void onceFramed(const std::function<void(TFormOptions &)> &step)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        auto *dialog = qobject_cast<TFormOptions *>(QApplication::activeModalWidget());
        if (!dialog || !framed(*dialog))
            return;
        poll->stop();
        poll->deleteLater();
        step(*dialog);
    });
    poll->start();
}

} // namespace

void TestScreenFit::initTestCase()
{
    // The scale the test is about, as the program sees it: every size below is in its pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    QCOMPARE(screen->geometry(), QRect(0, 0, 960, 540));
    QVERIFY(m_windowManager.start());
}

void TestScreenFit::optionsDialog_insideTheScreen_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("scrolls");
    // The encoder's rows are taller than the screen; the decoder's fit as they are.
    QTest::newRow("tolvane") << true << true;
    QTest::newRow("mirrosk") << false << false;
}

void TestScreenFit::optionsDialog_insideTheScreen()
{
    QFETCH(bool, encoder);
    QFETCH(bool, scrolls);
    WindowFixture f(encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    QTRY_VERIFY_WITH_TIMEOUT(framed(window), 10000);
    const QRect area = window.screen()->availableGeometry();
    QRect frame;
    QRect okButton;
    QRect lastRow;
    QRect viewport;
    bool scrollBarShown = !scrolls;
    onceFramed([&](TFormOptions &dialog) {
        frame = dialog.frameGeometry();
        okButton = QRect(dialog.SpeedButton1->mapToGlobal(QPoint(0, 0)), dialog.SpeedButton1->size());
        scrollBarShown = dialog.ScrollBoxRows->verticalScrollBar()->isVisible();
        // The last row is reached by scrolling, as Tab or the wheel would bring it.
        QWidget *last = dialog.CheckBoxReplayGain ? static_cast<QWidget *>(dialog.CheckBoxReplayGain)
                                                  : static_cast<QWidget *>(dialog.LabelNamePreview);
        dialog.ScrollBoxRows->ensureWidgetVisible(last);
        lastRow = QRect(last->mapToGlobal(QPoint(0, 0)), last->size());
        QWidget *port = dialog.ScrollBoxRows->viewport();
        viewport = QRect(port->mapToGlobal(QPoint(0, 0)), port->size());
        dialog.SpeedButton2->click();
    });
    window.btnOptions->click();
    QVERIFY2(!frame.isEmpty(), "the options dialog did not open");
    QVERIFY2(area.contains(frame), qPrintable(describe(frame) + " outside " + describe(area)));
    QVERIFY2(area.contains(okButton), qPrintable(describe(okButton)));
    QVERIFY2(viewport.contains(lastRow), qPrintable(describe(lastRow) + " outside " + describe(viewport)));
    QCOMPARE(scrollBarShown, scrolls);
}

void TestScreenFit::mainWindow_savedLarger_comesBackInside_data()
{
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<QByteArray>("savedPlace");
    // Saved at 1x near the bottom right of the 1920x1080 screen, 900x600.
    QTest::newRow("left alone") << QPoint() << QByteArray("x=900\r\ny=420\r\nheight=600\r\nwidth=900\r\n");
    QTest::newRow("moved by the user") << QPoint(-20, 0) << QByteArray("x=");
}

void TestScreenFit::mainWindow_savedLarger_comesBackInside()
{
    QFETCH(QPoint, moveBy);
    QFETCH(QByteArray, savedPlace);
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(
        writeAll(f.path("tolvane.ini"),
                 "[General]\r\nPlaySound=0\r\n[Form]\r\nx=900\r\ny=420\r\nheight=600\r\nwidth=900\r\nmaximized=0\r\n"));
    TFormMain &window = f.open();
    QTRY_VERIFY_WITH_TIMEOUT(framed(window), 10000);
    const QRect area = window.screen()->availableGeometry();
    // The title bar too: the frame is brought inside once the window manager has drawn it.
    QTRY_VERIFY2(area.contains(window.frameGeometry()), qPrintable(describe(window.frameGeometry())));
    QCOMPARE(window.width(), 900);
    if (!moveBy.isNull()) {
        window.move(window.pos() + moveBy);
        QTRY_COMPARE(window.pos().x(), area.right() + 1 - window.frameGeometry().width() + moveBy.x());
    }
    const int x = window.pos().x();
    QVERIFY(window.close());
    const QByteArray saved = readAll(f.path("tolvane.ini"));
    if (moveBy.isNull()) {
        QVERIFY2(saved.contains(savedPlace), saved.constData());
    } else {
        QVERIFY2(saved.contains("x=" + QByteArray::number(x) + "\r\n"), saved.constData());
        // Only the place changed: the size squeezed onto this screen is not saved over the one it came from.
        QVERIFY2(saved.contains("height=600\r\nwidth=900\r\n"), saved.constData());
    }
}

void TestScreenFit::logViewer_wideForItsLines()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    QTRY_VERIFY_WITH_TIMEOUT(framed(window), 10000);
    window.move(0, 0);
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(0, 0));
    // A verdict line of the run log, 100 characters long.
    const QString line = QStringLiteral("File: /home/user/Music/Some Artist/Some Album/07 - A Rather Long Title.flac: ")
                             .leftJustified(100, u'x');
    TFormLog viewer("Tolvane Log", {line, "", "Finished encoding"}, &window);
    viewer.show();
    QTRY_VERIFY_WITH_TIMEOUT(framed(viewer), 10000);
    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(viewer.frameGeometry()), qPrintable(describe(viewer.frameGeometry())));
    // Nothing to scroll sideways for: the line fits.
    QTRY_COMPARE(viewer.MemoLog->horizontalScrollBar()->maximum(), 0);
    QVERIFY(viewer.width() > 384);
    // Centred across over the main window where the screen lets it be; here its left edge holds it inside.
    QCOMPARE(viewer.frameGeometry().left(),
             std::max(area.left(), window.frameGeometry().center().x() - viewer.frameGeometry().width() / 2));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
