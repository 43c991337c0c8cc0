// The window under a Wayland compositor: it shows and works, and says nothing about what the platform lacks.
#include "filelistmodel.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QApplication>
#include <QtTest>

using namespace TestSupport;

namespace {

/** What the toolkit printed while the application was made, before the test's own handler took over. */
QStringList messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages.append(message);
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void start_showsTheNamedFileQuietly();
};

void TestWayland::initTestCase()
{
    QCOMPARE(messages, QStringList());
}

void TestWayland::init()
{
    // From here on the test's own handler hears every message: any warning fails the test.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void TestWayland::start_showsTheNamedFileQuietly()
{
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    WindowFixture f(ProgramDescription::tolvane());
    // A placement saved under X11: its size applies here, its position cannot and must survive the close.
    const QByteArray settings = "[General]\r\nPlaySound=0\r\n[Form]\r\nx=123\r\ny=77\r\nheight=400\r\nwidth=600\r\n"
                                "maximized=0\r\n";
    QVERIFY(writeAll(f.path("tolvane.ini"), settings));
    writeWav(f.path("song.wav"), 1);

    TFormMain &window = f.open({f.path("song.wav")});

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Long enough for a fade-in to have run its course.
    QTest::qWait(600);
    QTRY_COMPARE(window.fileList().count(), 1);
    QCOMPARE(window.fileList().item(0).FileName, QString("song.wav"));
    QCOMPARE(window.size(), QSize(600, 400));
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    const QByteArray saved = readAll(f.path("tolvane.ini"));
    QVERIFY2(saved.contains("x=123") && saved.contains("y=77") && saved.contains("width=600"), saved.constData());
}

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char *argv[])
{
    qInstallMessageHandler(collect);
    QApplication app(argc, argv);
    const int status = [&] {
        TestWayland test;
        return QTest::qExec(&test, argc, argv);
    }();
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for once the tests' windows have gone, and before the application's end unloads Mesa's
    // driver: a block the driver holds to its end would then pass for a leak of an unknown module.
    __lsan_do_leak_check();
#endif
    return status;
}

#include "tst_wayland.moc"
