/*
 * Checks how a window's place is read from an ini file, fitted to a screen and written back.
 * restore and saveChanges start from a file written into a temporary folder, save starts with
 * none, and fitInside works on plain rectangles. The saving tests compare the whole file byte for
 * byte, so key order and untouched sections count as well. Each data table feeds the test of the
 * same name.
 */
#include "files.h"
#include "inifile.h"
#include "windowplacement.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The saveChanges table has a column of this type, and addColumn and QFETCH pass its values
// through the meta-type system.
Q_DECLARE_METATYPE(WindowPlacement)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void restore_data();
    void restore();
    void save_writesKeysInOrder();
    void fitInside_data();
    void fitInside();
    void saveChanges_data();
    void saveChanges();
};

void TestWindowPlacement::restore_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("maximized");

    // The window as designed stands at 100,100 with 560x420.
    const QSize screen(1024, 768);
    QTest::newRow("no Form section") << QByteArray("[General]\nDelete=0\n") << screen << QRect(100, 100, 560, 420)
                                     << false;
    // The width is cut to the screen's 1024, which leaves 0 as the one x that fits, so the stored
    // 50 gives way too.
    QTest::newRow("wider than the screen")
        << QByteArray("[Form]\nx=50\ny=10\nheight=300\nwidth=2000\n") << screen << QRect(0, 10, 1024, 300) << false;
    // The size fits and is kept; the window moves left until its right edge meets the screen's:
    // 1024 - 600 = 424.
    QTest::newRow("past the right edge") << QByteArray("[Form]\nx=1200\ny=10\nheight=300\nwidth=600\n") << screen
                                         << QRect(424, 10, 600, 300) << false;
    QTest::newRow("negative y") << QByteArray("[Form]\nx=10\ny=-40\nheight=300\nwidth=600\n") << screen
                                << QRect(10, 0, 600, 300) << false;
    QTest::newRow("taller than the screen")
        << QByteArray("[Form]\nx=10\ny=200\nheight=900\nwidth=600\n") << screen << QRect(10, 0, 600, 768) << false;
    // With a single 1920 wide screen given, a place saved on a second one is pulled back: 1920 -
    // 560 = 1360.
    QTest::newRow("second monitor to the right") << QByteArray("[Form]\nx=2100\ny=100\nheight=420\nwidth=560\n")
                                                 << QSize(1920, 1080) << QRect(1360, 100, 560, 420) << false;
    // Each missing key falls back to the designed value by itself: x is the stored 20, while y,
    // width and height come from the default.
    QTest::newRow("some keys missing") << QByteArray("[Form]\nx=20\n") << screen << QRect(20, 100, 560, 420) << false;
    // The normal geometry is returned beside the flag and is not replaced by the screen's size.
    QTest::newRow("maximized") << QByteArray("[Form]\nmaximized=1\nx=0\ny=0\nheight=420\nwidth=560\n") << screen
                               << QRect(0, 0, 560, 420) << true;
}

void TestWindowPlacement::restore()
{
    QFETCH(QByteArray, content);
    QFETCH(QSize, screen);
    QFETCH(QRect, expected);
    QFETCH(bool, maximized);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    QVERIFY(TestSupport::writeAll(path, content));

    const WindowPlacement placement =
        WindowPlacement::restore(IniFile(path), "Form", QRect(100, 100, 560, 420), QRect(QPoint(0, 0), screen));
    QCOMPARE(placement.geometry, expected);
    QCOMPARE(placement.maximized, maximized);
}

void TestWindowPlacement::save_writesKeysInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    IniFile ini(path);
    // ini is still alive when the file is read back, so save has to have reached the disk by the
    // time it returns. The x of -5 is written as it is: fitting to a screen belongs to reading.
    WindowPlacement{QRect(-5, 30, 640, 480), true}.save(ini, "Form");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Form]\nx=-5\ny=30\nheight=480\nwidth=640\nmaximized=1\n"));
}

void TestWindowPlacement::fitInside_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");

    // A 1920x1080 screen at twice the scale is 960x540; a panel of 30 along the top leaves y from 30.
    const QRect half(0, 0, 960, 540);
    const QRect belowPanel(0, 30, 1920, 1050);
    // What the frame adds to the window's size: 2 in width and 22 in height.
    const QSize titleBar(2, 22);
    QTest::newRow("inside, frame and all")
        << QRect(100, 100, 452, 261) << titleBar << half << QRect(100, 100, 452, 261);
    // With its frame the window is 240 + 22 = 262 high, so the lowest y that fits is 540 - 262 =
    // 278.
    QTest::newRow("title bar pushes it up from the bottom")
        << QRect(100, 300, 452, 240) << titleBar << half << QRect(100, 278, 452, 240);
    // Inside the frame 958x518 is left. The height shrinks from 600 to 518 and y becomes 0; the
    // width of 900 fits, and x becomes 958 - 900 = 58.
    QTest::newRow("saved at 1x, opened at 2x")
        << QRect(700, 400, 900, 600) << titleBar << half << QRect(58, 0, 900, 518);
    // The width becomes 1920 - 2 = 1918, and y goes from 10 to 30, where the area begins.
    QTest::newRow("wider than the area with its frame")
        << QRect(50, 10, 2000, 300) << titleBar << belowPanel << QRect(0, 30, 1918, 300);
    QTest::newRow("under the panel") << QRect(300, 0, 452, 261) << titleBar << belowPanel << QRect(300, 30, 452, 261);
    // Positions count from the origin of the whole desktop, not from the area's corner: 2100 lies
    // inside 1920 to 3200 and stays.
    QTest::newRow("second screen to the right")
        << QRect(2100, 100, 560, 420) << QSize() << QRect(1920, 0, 1280, 1024) << QRect(2100, 100, 560, 420);
    QTest::newRow("left of the second screen")
        << QRect(1800, 100, 560, 420) << titleBar << QRect(1920, 0, 1280, 1024) << QRect(1920, 100, 560, 420);
    QTest::newRow("no frame: the screen's own clamp")
        << QRect(1200, 10, 600, 300) << QSize(0, 0) << QRect(0, 0, 1024, 768) << QRect(424, 10, 600, 300);
}

void TestWindowPlacement::fitInside()
{
    QFETCH(QRect, geometry);
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    // A default QSize is -1 by -1. Added as it is, it would make the rectangle checked below one
    // pixel too small each way, so an invalid frame counts as none.
    const QSize extra = frame.isValid() ? frame : QSize(0, 0);
    const QRect fitted = WindowPlacement::fitInside(geometry, extra, area);
    QCOMPARE(fitted, expected);
    // The top left is the frame's corner while the size leaves the frame out, so the frame is
    // added to the size alone. This holds for each row whatever its expected rectangle says.
    QVERIFY(area.contains(QRect(fitted.topLeft(), fitted.size() + extra)));
}

void TestWindowPlacement::saveChanges_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QRect>("restored");
    QTest::addColumn<WindowPlacement>("now");
    QTest::addColumn<QByteArray>("expected");

    // Saved at 1x as 900x600 at 700,400; this session at 2x gave it 900x518 at 58,0.
    const QByteArray large("[Form]\nx=700\ny=400\nheight=600\nwidth=900\nmaximized=0\n");
    const QRect squeezed(58, 0, 900, 518);
    // The geometry equals the restored one, so the stored height of 600 survives a session in
    // which the screen allowed 518.
    QTest::newRow("untouched keeps what was saved") << large << squeezed << WindowPlacement{squeezed, false} << large;
    QTest::newRow("moved: the place only") << large << squeezed << WindowPlacement{QRect(40, 20, 900, 518), false}
                                           << QByteArray("[Form]\nx=40\ny=20\nheight=600\nwidth=900\nmaximized=0\n");
    // Place and size are judged apart: 800x500 differs from the restored 900x518 and is written,
    // while 58,0 is unchanged and leaves the stored 700,400 alone.
    QTest::newRow("resized: the size only") << large << squeezed << WindowPlacement{QRect(58, 0, 800, 500), false}
                                            << QByteArray("[Form]\nx=700\ny=400\nheight=500\nwidth=800\nmaximized=0\n");
    QTest::newRow("maximized is always written")
        << large << squeezed << WindowPlacement{squeezed, true}
        << QByteArray("[Form]\nx=700\ny=400\nheight=600\nwidth=900\nmaximized=1\n");
    // The window has not moved since it was restored, yet there are no stored keys to keep, so all
    // five are written and the other section stays.
    QTest::newRow("first close writes every key")
        << QByteArray("[General]\nDelete=0\n") << QRect(194, 107, 452, 261)
        << WindowPlacement{QRect(194, 107, 452, 261), false}
        << QByteArray("[General]\nDelete=0\n[Form]\nx=194\ny=107\nheight=261\nwidth=452\nmaximized=0\n");
    // Missing keys are filled one by one: width comes from the window, but height stays at the
    // stored 600 and does not become 518.
    QTest::newRow("a key missing is written")
        << QByteArray("[Form]\nx=700\ny=400\nheight=600\n") << squeezed << WindowPlacement{squeezed, false}
        << QByteArray("[Form]\nx=700\ny=400\nheight=600\nwidth=900\nmaximized=0\n");
}

void TestWindowPlacement::saveChanges()
{
    QFETCH(QByteArray, content);
    QFETCH(QRect, restored);
    QFETCH(WindowPlacement, now);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    QVERIFY(TestSupport::writeAll(path, content));

    IniFile ini(path);
    // The restored placement is passed as not maximized in every row, so the maximized row differs
    // from it by the flag alone.
    now.saveChanges(ini, "Form", WindowPlacement{restored, false});
    QCOMPARE(TestSupport::readAll(path), expected);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
