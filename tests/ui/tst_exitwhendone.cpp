// A batch that ends with "exit when done" ticked closes the program only once every box it showed is answered:
// the real boxes, over a window driven by "-C" as at a desktop's start, with the real converter on small files.

#include "accessibility.h"
#include "audiotools.h"
#include "batchcontroller.h"
#include "dialogtexts.h"
#include "filelistfile.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

using TestSupport::WindowFixture;

namespace {

/** What holds the program open at the batch's end. */
enum class Held {
    /** The error report of a list file that cannot be written: a folder stands at its path. */
    ListReport,
    /** The offer to show the log of a batch in which a file failed. */
    LogOffer,
    /** The about box, opened while the batch converts. */
    AboutBox,
};

/** How the held box ends. */
enum class Ending {
    /** The user answers each box. */
    Answered,
    /** The user unticks "exit when done", then answers. */
    UntickedFirst,
    /** A logout's signal comes instead of an answer. */
    Signal,
};

/** How long, once the batch has ended, a program that would close without waiting is given to do so. */
constexpr int SettleMs = 300;

/** What the test saw of the boxes open at the batch's end, and of the window behind them. */
struct Watch
{
    /** The first held box's title and text. */
    QString title;
    QString text;
    /** Held boxes answered, one at a time. */
    int answered = 0;
    /** The window stood, not yet closed, whenever a held box was open after the batch's end. */
    bool windowStood = true;
    bool done = false;
};

} // namespace

Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(Ending)

class TestExitWhenDone : public QObject
{
    Q_OBJECT

private slots:
    void heldBox_keepsTheProgramUntilAnswered_data();
    void heldBox_keepsTheProgramUntilAnswered();
};

void TestExitWhenDone::heldBox_keepsTheProgramUntilAnswered_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<Held>("held");
    QTest::addColumn<int>("files");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("exits");
    QTest::newRow("encoder, report during the batch") << true << Held::ListReport << 2 << Ending::Answered << true;
    QTest::newRow("decoder, report during the batch") << false << Held::ListReport << 2 << Ending::Answered << true;
    QTest::newRow("encoder, report of the last save") << true << Held::ListReport << 1 << Ending::Answered << true;
    QTest::newRow("encoder, report, box unticked meanwhile")
        << true << Held::ListReport << 2 << Ending::UntickedFirst << false;
    QTest::newRow("decoder, report, logout instead") << false << Held::ListReport << 2 << Ending::Signal << true;
    QTest::newRow("encoder, about box") << true << Held::AboutBox << 2 << Ending::Answered << true;
    // A batch in which a file failed never closes the program; the offer holds the batch's end all the same.
    QTest::newRow("encoder, log offer") << true << Held::LogOffer << 1 << Ending::Answered << false;
}

void TestExitWhenDone::heldBox_keepsTheProgramUntilAnswered()
{
    QFETCH(bool, encoder);
    QFETCH(Held, held);
    QFETCH(int, files);
    QFETCH(Ending, ending);
    QFETCH(bool, exits);
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    WindowFixture f(program);
    f.prompter.realWindows = true;
    QVERIFY(TestSupport::writeAll(SettingsFile::settingsFileName(f.executable()),
                                  "[General]\r\nExitWhenDone=1\r\nPlaySound=0\r\n"));
    const QString list = FileListFile::listFileName(f.executable());
    if (held == Held::ListReport)
        QVERIFY(QDir().mkdir(list));

    QStringList sources;
    for (int i = 0; i < files; ++i) {
        const QString wav = f.path(QString("take %1.wav").arg(i));
        TestSupport::writeWav(wav, 0.5);
        if (encoder) {
            sources.append(wav);
        } else {
            const QString mp3 = f.path(QString("take %1.mp3").arg(i));
            QVERIFY(TestSupport::make("lame", {"--quiet", wav, mp3}));
            QVERIFY(QFile::remove(wav));
            sources.append(mp3);
        }
    }
    if (held == Held::LogOffer) {
        // Named as a sound, yet no converter reads it: the file fails, and the batch offers its log.
        QVERIFY(TestSupport::writeAll(f.path("notes.wav"), "notes of a rehearsal, not a recording\n"));
        sources.prepend(f.path("notes.wav"));
    }
    QGuiApplication::clipboard()->setText(sources.join('\n'));

    const QString title = held == Held::ListReport ? QString("Error Report")
                          : held == Held::LogOffer ? DialogTexts::ViewLogCaption
                                                   : QString("About...");
    Watch watch;
    std::unique_ptr<QSignalSpy> programEnds;
    bool batchSeen = false;
    QElapsedTimer sinceBatchEnd;
    // Polled from whatever loop runs: a box's own loop while it is open, the test's otherwise.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!f.window)
            return;
        TFormMain &window = *f.window;
        if (!batchSeen) {
            batchSeen = window.batch().isRunning();
            return;
        }
        if (!sinceBatchEnd.isValid()) {
            if (!window.batch().isRunning())
                sinceBatchEnd.start();
            return;
        }
        if (sinceBatchEnd.elapsed() < SettleMs)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        // The log offer waits until the batch's last notices are said, a pause after each.
        if (held == Held::LogOffer && !modal && sinceBatchEnd.elapsed() < SettleMs + 4 * Announcer::PauseMs)
            return;
        if (!modal || !modal->isVisible() || modal->windowTitle() != title) {
            // No held box, or none left: the program's own steps take it from here.
            if (watch.title.isEmpty())
                watch.windowStood = false;
            watch.done = true;
            poll.stop();
            return;
        }
        if (watch.title.isEmpty()) {
            watch.title = modal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                watch.text = box->text();
        }
        watch.windowStood = watch.windowStood && window.isVisible() && programEnds->isEmpty();
        if (ending == Ending::Signal) {
            window.endBySignal();
            watch.done = true;
            poll.stop();
            return;
        }
        if (ending == Ending::UntickedFirst && watch.answered == 0)
            window.CheckBoxCloseApp->setChecked(false);
        QTest::keyClick(modal, Qt::Key_Escape);
        ++watch.answered;
    });
    poll.start();

    f.window = std::make_unique<TFormMain>(std::make_unique<ConverterSession>(program, f.executable()),
                                           QStringList{"-C"}, f.prompter);
    programEnds = std::make_unique<QSignalSpy>(f.window.get(), &TFormMain::closed);
    if (held == Held::AboutBox)
        TestSupport::onceConverting(*f.window, [&] { f.window->mnuAbout->trigger(); });
    QTRY_VERIFY_WITH_TIMEOUT(watch.done, 60000);

    QCOMPARE(watch.title, title);
    if (held == Held::ListReport)
        QVERIFY2(watch.text.contains("Cannot create file " + list), qPrintable(watch.text));
    if (held == Held::LogOffer)
        QCOMPARE(watch.text, DialogTexts::ViewLogQuestion);
    QVERIFY(watch.windowStood);
    QCOMPARE(watch.answered > 0, ending != Ending::Signal);
    QCOMPARE(f.window->batch().run().DoneCount(), files);
    if (exits) {
        // At once for a signal: it does not wait for anybody's answer.
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), ending == Ending::Signal ? 1000 : 5000);
        QCOMPARE(programEnds->count(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    } else {
        QTest::qWait(SettleMs);
        QVERIFY(f.window->isVisible());
        QCOMPARE(programEnds->count(), 0);
    }
}

QTEST_MAIN(TestExitWhenDone)
#include "tst_exitwhendone.moc"
