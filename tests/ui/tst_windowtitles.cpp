// What the window manager shows of the program's windows, read back from a real X server.

#include "windowfixture.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

using TestSupport::WindowFixture;

namespace {

/** The title the X server holds for the window, as any window manager reads it. */
QString serverTitle(const QWidget *window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("<xprop failed>");
    const QString output = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("= \"(.*)\"$")).match(output);
    return match.hasMatch() ? match.captured(1) : output;
}

/** Shows a modal box through show, reads its title from the server, closes it and returns the title. */
QString titleOfModal(const std::function<void()> &show)
{
    QString title;
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [&title, poll] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        poll->stop();
        title = serverTitle(box);
        // A box without an escape button ignores a close request.
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->done(QDialog::Rejected);
    });
    poll->start();
    show();
    delete poll;
    return title;
}

} // namespace

class TestWindowTitles : public QObject
{
    Q_OBJECT

private slots:
    void dialogCaptions_areExactlyTheirOwn_data();
    void dialogCaptions_areExactlyTheirOwn();
    void mainWindow_fadesInUnderItsTitle();
};

void TestWindowTitles::dialogCaptions_areExactlyTheirOwn_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("custom");
    QTest::newRow("system box") << "warning" << false;
    QTest::newRow("message dialog") << "Overwrite file?" << true;
    QTest::newRow("error report") << "Error Report" << false;
}

void TestWindowTitles::dialogCaptions_areExactlyTheirOwn()
{
    QFETCH(QString, caption);
    QFETCH(bool, custom);
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    f.prompter.realWindows = true;
    const QString title = titleOfModal([&] {
        if (caption == "Error Report")
            window.AppException(std::make_exception_ptr(std::runtime_error("x")));
        else if (custom)
            f.prompter.messageDialog("text", caption, DialogKind::Confirmation, {},
                                     DialogButton::Yes | DialogButton::No);
        else
            f.prompter.messageBox("text", caption, 51);
    });
    QCOMPARE(title, caption);
}

void TestWindowTitles::mainWindow_fadesInUnderItsTitle()
{
    WindowFixture f(ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    QVERIFY(window.windowOpacity() < 1.0);
    QTRY_COMPARE_WITH_TIMEOUT(window.windowOpacity(), 1.0, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(serverTitle(&window), QString("Mirrosk 2.0"), 5000);
}

QTEST_MAIN(TestWindowTitles)
#include "tst_windowtitles.moc"
