// The real programs started as over ssh or after "su -": no display of any kind. The window cannot open, so the
// program says so in one line and how to convert without it, instead of the toolkit's abort; the terminal's batch
// and its help need no display; a platform named in the environment or on the command line still starts the window.

#include "programcopy.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using TestSupport::ProgramCopy;
using TestSupport::StartTimeoutMs;

namespace {

/** The environment of a login without a desktop, with the variables given set on top. */
QProcessEnvironment withoutDisplay(const QStringList &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings) {
        const qsizetype equals = setting.indexOf(u'=');
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return environment;
}

} // namespace

class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void windowWithoutDisplay_oneLineSaysHowToConvert_data();
    void windowWithoutDisplay_oneLineSaysHowToConvert();
    void terminalWithoutDisplay_answers_data();
    void terminalWithoutDisplay_answers();
    void platformNamed_windowStarts_data();
    void platformNamed_windowStarts();
};

void TestNoDisplay::windowWithoutDisplay_oneLineSaysHowToConvert_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("tolvane") << "tolvane" << QStringList{} << QStringList{};
    QTest::newRow("mirrosk, a file named") << "mirrosk" << QStringList{} << QStringList{"song.mp3"};
    // An empty variable names no display: the toolkit would abort all the same.
    QTest::newRow("empty variables") << "tolvane" << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}
                                     << QStringList{"-C"};
}

void TestNoDisplay::windowWithoutDisplay_oneLineSaysHowToConvert()
{
    QFETCH(QString, program);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    ProgramCopy copy(program);
    const QByteArray settingsBefore = TestSupport::readAll(copy.path(program + QStringLiteral(".ini")));
    QProcess process;
    process.setProcessEnvironment(withoutDisplay(settings));
    process.start(copy.program(), arguments);
    QVERIFY(process.waitForFinished(StartTimeoutMs));

    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
    QCOMPARE(err, QStringLiteral("%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to "
                                 "convert without one: %1 --batch FILE... (%1 --help lists the options)\n")
                      .arg(program));
    // Nothing was begun: no list, no log, no settings written, no instance listening.
    QCOMPARE(TestSupport::readAll(copy.path(program + QStringLiteral(".ini"))), settingsBefore);
    QVERIFY(!QFileInfo::exists(copy.listPath()));
    QVERIFY(!QFileInfo::exists(copy.socket()));
}

void TestNoDisplay::terminalWithoutDisplay_answers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    /** What standard output holds, as a pattern. */
    QTest::addColumn<QString>("out");

    QTest::newRow("tolvane --help") << "tolvane" << QStringList{"--help"} << 0 << "\\AUsage: tolvane --batch";
    QTest::newRow("mirrosk --help") << "mirrosk" << QStringList{"--help"} << 0 << "\\AUsage: mirrosk --batch";
    QTest::newRow("--batch, a file not there") << "tolvane" << QStringList{"--batch", "missing.wav"} << 1 << "\\A\\z";
}

void TestNoDisplay::terminalWithoutDisplay_answers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    ProgramCopy copy(program);
    QProcess process;
    process.setProcessEnvironment(withoutDisplay({}));
    process.setWorkingDirectory(copy.dir.path());
    process.start(copy.program(), arguments);
    QVERIFY(process.waitForFinished(StartTimeoutMs));

    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
    QVERIFY2(QRegularExpression(out).match(printed).hasMatch(), qPrintable(printed));
    QVERIFY2(!err.contains(QStringLiteral("no display")), qPrintable(err));
    if (exitCode == 1)
        QVERIFY2(err.startsWith(QStringLiteral("FAIL  missing.wav: not found")), qPrintable(err));
}

void TestNoDisplay::platformNamed_windowStarts_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("QT_QPA_PLATFORM") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
    QTest::newRow("-platform") << QStringList{} << QStringList{"-platform", "offscreen"};
}

void TestNoDisplay::platformNamed_windowStarts()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    ProgramCopy copy(QStringLiteral("tolvane"));
    copy.running.push_back(std::make_unique<QProcess>());
    QProcess &process = *copy.running.back();
    process.setProcessEnvironment(withoutDisplay(settings));
    process.start(copy.program(), arguments);
    // The window is up once it listens for later starts, and it stays.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy.socket()), StartTimeoutMs);
    QCOMPARE(process.state(), QProcess::Running);
    QVERIFY2(!process.readAllStandardError().contains("no display"), "the window was refused");
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
