/*
 * Checks how WindowPlacement reads a window's place from an ini section, fits it to the screen and
 * writes it back. Restoring takes each missing key from the designed rectangle, cuts the size down
 * to the screen and then moves the window until it lies wholly on it. Saving writes the numbers as
 * they are, so the fitting happens on the way in only.
 */
#include "inifile.h"
#include "windowplacement.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void restore_data();
    void restore();
    void save_writesKeysInOrder();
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
    // The width is cut from 2000 to 1024, and then only x = 0 leaves room for it.
    QTest::newRow("wider than the screen")
        << QByteArray("[Form]\nx=50\ny=10\nheight=300\nwidth=2000\n") << screen << QRect(0, 10, 1024, 300) << false;
    // Moved left until the right edge fits: 1024 - 600 = 424. The size is untouched.
    QTest::newRow("past the right edge") << QByteArray("[Form]\nx=1200\ny=10\nheight=300\nwidth=600\n") << screen
                                         << QRect(424, 10, 600, 300) << false;
    QTest::newRow("negative y") << QByteArray("[Form]\nx=10\ny=-40\nheight=300\nwidth=600\n") << screen
                                << QRect(10, 0, 600, 300) << false;
    QTest::newRow("taller than the screen")
        << QByteArray("[Form]\nx=10\ny=200\nheight=900\nwidth=600\n") << screen << QRect(10, 0, 600, 768) << false;
    // x = 2100 lies beyond a screen 1920 wide, so the window comes back to 1920 - 560 = 1360.
    QTest::newRow("second monitor to the right") << QByteArray("[Form]\nx=2100\ny=100\nheight=420\nwidth=560\n")
                                                 << QSize(1920, 1080) << QRect(1360, 100, 560, 420) << false;
    // Keys are filled in one by one: x comes from the file, the rest from the design.
    QTest::newRow("some keys missing") << QByteArray("[Form]\nx=20\n") << screen << QRect(20, 100, 560, 420) << false;
    // The normal rectangle is restored beside the flag, so the window has a size to return to.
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
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes before IniFile reads the same path.
    file.close();

    const WindowPlacement placement =
        WindowPlacement::restore(IniFile(path), "Form", QRect(100, 100, 560, 420), screen);
    QCOMPARE(placement.geometry, expected);
    QCOMPARE(placement.maximized, maximized);
}

void TestWindowPlacement::save_writesKeysInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tolvane.ini");
    IniFile ini(path);
    // The negative x is saved unchanged. The file is read right after this call, so save must have
    // written it by the time it returns.
    WindowPlacement{QRect(-5, 30, 640, 480), true}.save(ini, "Form");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Form]\nx=-5\ny=30\nheight=480\nwidth=640\nmaximized=1\n"));
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
