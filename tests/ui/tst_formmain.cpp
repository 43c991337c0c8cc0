/*
 * Drives the real main window of the encoder and the decoder, and compares what it shows, enables,
 * asks and writes to disk. A test opens a window over a temporary folder, with a scripted prompter
 * answering its message boxes, acts through widgets, actions or keys, then reads back the widgets,
 * the list and the files. Settings and list files have to be written before the window opens,
 * since start-up reads them. Results that arrive through the event loop are waited for, not read
 * at once.
 */
#include "accessibility.h"
#include "apperror.h"
#include "batchprobe.h"
#include "batchview.h"
#include "filelistmodel.h"
#include "filelistview.h"
#include "files.h"
#include "modules.h"
#include "programdescription.h"
#include "programmessages.h"
#include "scriptedprompter.h"
#include "soundplayer.h"
#include "testsupport.h"
#include "tformmain.h"
#include "thelpviewer.h"
#include "wavfile.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

#include <memory>

using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

/** Counts the messages of one number that reach their receiver. */
class MessageCounter : public QObject
{
public:
    // Watches as an event filter, so the receiver's own code stays as it is. Messages that arrived
    // before the construction are not counted.
    MessageCounter(QObject *receiver, int type)
        : m_type(type)
    {
        receiver->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (int(event->type()) == m_type)
            ++count;
        // False lets the message travel on to its receiver; true would swallow it, and the save
        // being counted would not happen.
        return false;
    }

private:
    int m_type;
};

} // namespace

// Every test function gets a new folder and prompter from init(). Tests that need a real batch or
// the help viewer bring a WindowFixture with its own folder instead of using open().
class TestFormMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void idleTextsAndEnabling_data();
    void idleTextsAndEnabling();
    void ctrlD_withEmptyList_doesNothing();
    void pacedBatchDisplay_neverOverwritesIdleTexts();
    void remove_firstRowWhileConverting();
    void clear_savesOncePerRow();
    void headerClick_sortsAndShowsArrow();
    void startUp_mergesOldSectionThenErasesIt();
    void startUp_clipboardArgument_data();
    void startUp_clipboardArgument();
    void exitWhenDone_followsTheBoxAndPersists();
    void stayOnTop_twiceRestores();
    void errorReport_text();
    void helpLabel_opensMenuAtThePointer();
    void aboutBox_closesWithEscape();
    void failedRow_showsMarkAndReason();
    void cutOffText_showsWholeAsTooltip();
    void growingWindow_widensNameAndPath();
    void help_f1OpensContents_escapeCloses();
    void modules_loadFromBesideTheProgram();

private:
    // The window keeps using the prompter it is given here, so it has to be destroyed before
    // cleanup() runs; as a local of the test function it is.
    std::unique_ptr<TFormMain> open(const ProgramDescription &program, const QStringList &arguments = {});
    QString makeFile(const QString &name);

    // Holds the settings, the list file and the sound files of one test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records the requests the window makes, and answers them through answerWith where a test sets
    // it.
    std::unique_ptr<TestSupport::ScriptedPrompter> m_prompter;
};

void TestFormMain::init()
{
    // Replacing the pointer deletes the previous test's folder, so no settings or list file carry
    // over.
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter = std::make_unique<TestSupport::ScriptedPrompter>();
}

void TestFormMain::cleanup()
{
    m_prompter.reset();
}

std::unique_ptr<TFormMain> TestFormMain::open(const ProgramDescription &program, const QStringList &arguments)
{
    // Nothing is created at this path: its folder and name are what lead to the settings and list
    // files that tests place beside it.
    const QString executable = m_dir->filePath(program.isEncoder() ? "Tolvane" : "Mirrosk");
    auto window =
        std::make_unique<TFormMain>(std::make_unique<ConverterSession>(program, executable), arguments, *m_prompter);
    // The start-up message shows the window and loads the list.
    for (int i = 0; i < 100 && !window->isVisible(); ++i)
        QTest::qWait(10);
    // The loop above gives up after about a second without failing, so tests that depend on a
    // visible window check it themselves. This call handles what is still queued once the window
    // shows.
    QCoreApplication::processEvents();
    return window;
}

QString TestFormMain::makeFile(const QString &name)
{
    // Four letters are enough for a file to be listed, but no converter could read them; tests
    // that convert use writeWav.
    const QString path = m_dir->filePath(name);
    writeAll(path, "data");
    return path;
}

void TestFormMain::idleTextsAndEnabling_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("status");
    // Three wordings per program: none, one, and a number from two upwards, so 0, 1 and 12 reach
    // each of them.
    QTest::newRow("encoder, empty") << true << 0 << "No files to encode...";
    QTest::newRow("encoder, one") << true << 1 << "One file to encode...";
    QTest::newRow("encoder, twelve") << true << 12 << "12 files to encode...";
    QTest::newRow("decoder, empty") << false << 0 << "No files to decode...";
    QTest::newRow("decoder, one") << false << 1 << "One file to decode...";
    QTest::newRow("decoder, twelve") << false << 12 << "12 files to decode...";
}

void TestFormMain::idleTextsAndEnabling()
{
    QFETCH(bool, encoder);
    QFETCH(int, rows);
    QFETCH(QString, status);
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    auto window = open(program);
    QCOMPARE(window->windowTitle(), program.title);
    QCOMPARE(window->CheckBoxCloseApp->text(), program.closeAppCaption);
    // The inputs are the opposite of what the program makes: the encoder, whose output is .mp3,
    // lists .wav files, and the decoder lists .mp3.
    for (int i = 0; i < rows; ++i)
        window->fileList().AddFile(
            makeFile(QString("f%1%2").arg(i).arg(program.outputExtension == ".mp3" ? ".wav" : ".mp3")));
    // Leftovers of a batch, put there by hand, which the idle update has to wipe along with
    // setting the status text.
    window->LabelBatchRemaining->setText("0:01:00");
    window->ProgressBarBatch->setValue(500);
    window->ActionListUpdate();

    QCOMPARE(window->LabelWorking->text(), status);
    QCOMPARE(window->LabelBatchRemaining->text(), QString());
    QCOMPARE(window->ProgressBarBatch->value(), 0);
    QCOMPARE(window->ActionDecode->isEnabled(), rows > 0);
    QCOMPARE(window->btnDecode->isEnabled(), rows > 0);
    QCOMPARE(window->ActionClearList->isEnabled(), rows > 0);
    // Remove depends on a selection, not on the number of rows, so it stays off even with twelve
    // files listed.
    QVERIFY(!window->ActionRemove->isEnabled());
    QVERIFY(!window->ActionCancel->isEnabled());
    QVERIFY(window->ActionAddFiles->isEnabled());
    QVERIFY(window->ActionOptions->isEnabled());

    if (rows > 0) {
        // The selection alone has to switch Remove on: nothing calls ActionListUpdate between here
        // and the checks.
        window->ListViewFiles->selectionModel()->select(window->fileListModel().index(0, 0),
                                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(window->ActionRemove->isEnabled());
        QVERIFY(window->btnRemove->isEnabled());
    }
}

void TestFormMain::ctrlD_withEmptyList_doesNothing()
{
    auto window = open(ProgramDescription::tolvane());
    // Qt matches shortcuts against the active window, so the key would prove little without this.
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(m_prompter->requests.isEmpty()); // not even "There are no files to encode!": the action is disabled
    QVERIFY(!window->batch().anyConverterActive());
}

void TestFormMain::pacedBatchDisplay_neverOverwritesIdleTexts()
{
    auto window = open(ProgramDescription::tolvane());
    // Two updates in a row: the second at least is held back by the pacing.
    BatchProgress progress;
    progress.percent = 50;
    // Remaining time is a fraction of a day: 60 seconds of 86400 is one minute, the next value one
    // second less.
    progress.remainingDays = 60.0 / 86400;
    window->batchView().progress(progress);
    progress.remainingDays = 59.0 / 86400;
    window->batchView().progress(progress);
    // Goes idle while an update is still held back; the display has to drop that one, not show it
    // later.
    window->ActionListUpdate();
    QCOMPARE(window->LabelBatchRemaining->text(), QString());
    QCOMPARE(window->ProgressBarBatch->value(), 0);
    // Time for a held update to come out, had it survived.
    QTest::qWait(400);
    QCOMPARE(window->LabelBatchRemaining->text(), QString());
    QCOMPARE(window->ProgressBarBatch->value(), 0);

    // Dropping the held update must not silence the display: the next batch's text still gets
    // through.
    window->batchView().workingOn({1, 1, {"a.wav"}});
    QTRY_COMPARE(window->LabelWorking->text(), QString("Working on file 1 of 1: \"a.wav\""));
}

void TestFormMain::remove_firstRowWhileConverting()
{
    // These have to be real sound files, because one of them must actually be converting when the
    // rows are removed.
    auto window = open(ProgramDescription::tolvane());
    for (const char *name : {"a.wav", "b.wav", "c.wav", "d.wav"}) {
        TestSupport::writeWav(m_dir->filePath(name), 0.1);
        window->fileList().AddFile(m_dir->filePath(name));
    }
    // Replays recorded converter output instead of encoding, so that the first file is still being
    // worked on while the checks run.
    window->globals().ConverterPath = TestSupport::standInConverter(
        m_dir->path(), TestSupport::capturedChunks("lame3100-encode-two-seconds.txt"), 20000);
    QVERIFY(!window->globals().ConverterPath.isEmpty());
    // The checks run in a callback, where a failed QCOMPARE leaves only the callback. This flag
    // turns that, or a callback that was never called, into a failure of the test.
    bool checked = false;
    TestSupport::onceConverting(window.get(), window->batch(), [&] {
        QItemSelectionModel *selection = window->ListViewFiles->selectionModel();
        // Selects a, b and d. The file being encoded is refused with a message while b and d go,
        // so a and c remain.
        for (int row : {0, 1, 3})
            selection->select(window->fileListModel().index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        window->ActionRemove->trigger();
        QCOMPARE(m_prompter->requests.size(), 1);
        QCOMPARE(m_prompter->requests.first().text, QString("a.wav is encoding now!"));
        QCOMPARE(m_prompter->requests.first().caption, QString("Tolvane 2.0"));
        QCOMPARE(window->fileList().fullPaths(), (QStringList{m_dir->filePath("a.wav"), m_dir->filePath("c.wav")}));
        // The refused row stays selected and the rows that went take their selection with them; c,
        // which moved up to row 1, must not inherit it.
        const QModelIndexList selected = selection->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);
        QVERIFY(window->ActionCancel->isEnabled());
        QVERIFY(!window->ActionClearList->isEnabled());
        checked = true;
        // Set before the cancel, because cancelling asks a question and needs its answer during
        // the call.
        m_prompter->answerWith = [](const MessageRequest &) {
            return int(DialogResult::Yes);
        }; // "Stop now"
        window->ActionCancel->trigger();
    });
    // The callback was registered first, so the start of the conversion cannot slip past it.
    window->btnDecode->click();
    TestSupport::waitUntilIdle(window->batch());
    QVERIFY(checked);
    QVERIFY(!window->batch().anyConverterActive());
    // A cancelled file was not converted, so a stays in the list beside c.
    QCOMPARE(window->fileList().count(), 2);
}

void TestFormMain::clear_savesOncePerRow()
{
    auto window = open(ProgramDescription::tolvane());
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        window->fileList().AddFile(makeFile(name));
    window->SaveFileList();
    // One full path to a line, each ended by CR LF, the last one too.
    QCOMPARE(readAll(window->listFileName()),
             (m_dir->filePath("a.wav") + "\r\n" + m_dir->filePath("b.wav") + "\r\n" + m_dir->filePath("c.wav") + "\r\n")
                 .toUtf8());
    // Installed after the save above, so only requests caused by clearing are counted.
    MessageCounter saves(window->session().listSaveReceiver(), ProgramMessages::ListSaveRequest);
    window->btnClear->click();
    QCOMPARE(window->fileList().count(), 0);
    // The requests come through the event loop, one for each of the three removed rows, though the
    // list itself is already empty.
    QTRY_COMPARE(saves.count, 3);
    QCOMPARE(readAll(window->listFileName()), QByteArray());
    // Rows that go at once are painted together a moment later, never left unpainted.
    QVERIFY(!window->ListViewFiles->updatesEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(window->ListViewFiles->updatesEnabled(), 1000);
    QCOMPARE(window->LabelWorking->text(), QString("No files to encode..."));

    // A list file that went meanwhile is written again.
    QVERIFY(QFile::remove(window->listFileName()));
    // The list is as empty as at its last save, so unchanged content must not be a reason to skip
    // writing when the file is gone.
    window->SaveFileList();
    QVERIFY(QFile::exists(window->listFileName()));
    window->fileList().AddFile(makeFile("d.wav"));
    window->SaveFileList();
    QCOMPARE(readAll(window->listFileName()), (m_dir->filePath("d.wav") + "\r\n").toUtf8());
}

void TestFormMain::headerClick_sortsAndShowsArrow()
{
    auto window = open(ProgramDescription::tolvane());
    for (const char *name : {"b.wav", "a.wav"})
        window->fileList().AddFile(makeFile(name));
    QHeaderView *header = window->ListViewFiles->header();
    QVERIFY(!header->isSortIndicatorShown());
    // Ten pixels into the section, clear of its edge, where a press would start a resize instead
    // of a sort.
    const QPoint nameSection(header->sectionPosition(0) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(window->fileList().item(0).FileName, QString("a.wav"));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // The second click on the same column turns the order round: b before a.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameSection);
    QCOMPARE(window->fileList().item(0).FileName, QString("b.wav"));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The new entry is not sorted in, so an arrow that stayed would claim an order the list no
    // longer has.
    window->fileList().AddFile(makeFile("c.wav"));
    QVERIFY(!header->isSortIndicatorShown());
}

void TestFormMain::startUp_mergesOldSectionThenErasesIt()
{
    const QString x = makeFile("x.wav");
    const QString y = makeFile("y.wav");
    const QString z = makeFile("z.wav");
    // The section holds x and y and the list file holds y, z and a file that does not exist. The
    // merge keeps the section's entries first, takes y once and drops the missing one: x, y, z.
    writeAll(m_dir->filePath("tolvane.ini"), ("[General]\nDelete=0\n[Files]\n1=" + x + "\n2=" + y + "\n").toUtf8());
    writeAll(m_dir->filePath("Tolvane.lst"), (y + "\r\n" + z + "\r\n" + m_dir->filePath("gone.wav") + "\r\n").toUtf8());
    auto window = open(ProgramDescription::tolvane());
    QCOMPARE(window->fileList().fullPaths(), (QStringList{x, y, z}));
    QVERIFY(readAll(m_dir->filePath("tolvane.ini")).contains("[Files]")); // loading writes nothing

    window->ListViewFiles->selectionModel()->select(window->fileListModel().index(2, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Removing z is the first change after the start, and so the first save; the old section may
    // go only now that the list file holds the merged entries.
    window->ActionRemove->trigger();
    QTRY_VERIFY(!readAll(m_dir->filePath("tolvane.ini")).contains("[Files]"));
    QCOMPARE(readAll(m_dir->filePath("Tolvane.lst")), (x + "\r\n" + y + "\r\n").toUtf8());
}

void TestFormMain::startUp_clipboardArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fromClipboard");
    QTest::newRow("-C") << QStringList{"-C"} << true;
    QTest::newRow("-c") << QStringList{"-c"} << true;
    // The switch counts only as the first argument, in either case; behind another one it is
    // ignored and the saved list loads.
    QTest::newRow("second argument") << QStringList{"x", "-C"} << false;
    QTest::newRow("none") << QStringList{} << false;
}

void TestFormMain::startUp_clipboardArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fromClipboard);
    const QString saved = makeFile("saved.wav");
    writeAll(m_dir->filePath("Tolvane.lst"), (saved + "\r\n").toUtf8());
    const QString one = makeFile("one.wav");
    const QString two = makeFile("two.wav");
    // An empty line, a path with no file behind it and mixed line ends: only the two existing
    // files may come out of it.
    QGuiApplication::clipboard()->setText(one + "\n\n" + m_dir->filePath("nothing.wav") + "\r\n" + two);

    auto window = open(ProgramDescription::tolvane(), arguments);
    // The clipboard's files replace the saved list; they are not added to it.
    const QStringList expected = fromClipboard ? QStringList{one, two} : QStringList{saved};
    QVERIFY(window->isVisible());
    QCOMPARE(window->fileList().fullPaths(), expected);
}

void TestFormMain::exitWhenDone_followsTheBoxAndPersists()
{
    writeAll(m_dir->filePath("tolvane.ini"), "[General]\nExitWhenDone=1\n");
    {
        // The inner block destroys the first window before the second opens, so the second reads
        // what the first wrote on closing.
        auto window = open(ProgramDescription::tolvane());
        QVERIFY(window->CheckBoxCloseApp->isChecked());
        QVERIFY(window->globals().ExitWhenDone);
        window->close();
    }
    QVERIFY(readAll(m_dir->filePath("tolvane.ini")).contains("ExitWhenDone=1"));

    auto window = open(ProgramDescription::tolvane());
    window->CheckBoxCloseApp->setFocus();
    QTest::keyClick(window->CheckBoxCloseApp, Qt::Key_Space);
    QVERIFY(!window->CheckBoxCloseApp->isChecked());
    // The setting follows the box at once, without waiting for the window to close.
    QVERIFY(!window->globals().ExitWhenDone);
    // A point near the left edge instead of the widget's centre, so the mouse is tried as well as
    // the keyboard.
    QTest::mouseClick(window->CheckBoxCloseApp, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(window->globals().ExitWhenDone);
}

void TestFormMain::stayOnTop_twiceRestores()
{
    auto window = open(ProgramDescription::mirrosk());
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    window->mnuStayontop->trigger();
    QVERIFY(window->globals().Stayontop);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window whose flags are changed, so the program has to show it again after the
    // switch.
    QVERIFY(window->isVisible());
    window->mnuStayontop->trigger();
    QVERIFY(!window->globals().Stayontop);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!window->mnuStayontop->isChecked());
}

void TestFormMain::errorReport_text()
{
    const QString address = ProgramDescription::tolvane().supportAddress;
    const QString text = errorReportText("x", address);
    // The error's own text stands alone between two empty lines, after the line with the support
    // address.
    QCOMPARE(text.split("\r\n"),
             (QStringList{"We are sorry that a problem has encounted:", "Please tell me the Error to " + address + ":",
                          "", "x", "", "Thank you."}));

    auto window = open(ProgramDescription::tolvane());
    // Handed over as an exception pointer, the way a caught error arrives; the message inside it
    // has to come out in the same text as above.
    window->AppException(std::make_exception_ptr(AppError("x")));
    QCOMPARE(m_prompter->requests.size(), 1);
    QCOMPARE(m_prompter->requests.first().text, text);
    QCOMPARE(m_prompter->requests.first().caption, QString("Error Report"));
    QCOMPARE(m_prompter->requests.first().flags, MessageBoxFlags::IconError | MessageBoxFlags::Ok);
}

void TestFormMain::helpLabel_opensMenuAtThePointer()
{
    auto window = open(ProgramDescription::tolvane());
    window->move(0, 0); // room on the screen for the whole menu, which would otherwise be moved into it
    QCOMPARE(window->Label1->text(), QString("Help"));
    QVERIFY(!window->PopupMenu2->isVisible());
    QTest::mousePress(window->Label1, Qt::RightButton, {}, QPoint(5, 5));
    // The menu may open only after the press has returned, so its appearance is waited for.
    QTRY_VERIFY(window->PopupMenu2->isVisible());
    // The menu's corner is where the press was, in screen coordinates, not at the label's own
    // corner.
    QCOMPARE(window->PopupMenu2->pos(), window->Label1->mapToGlobal(QPoint(5, 5)));
    QStringList items;
    for (const QAction *action : window->PopupMenu2->actions())
        items.append(action->isSeparator() ? "-" : action->text());
    QCOMPARE(items, (QStringList{"Contents...", "-", "Frequently Asked Questions (FAQ)", "-", "Technical Support",
                                 "Tolvane on the web", "About..."}));
    // An open popup takes mouse and keyboard input, which would disturb the tests after this one.
    window->PopupMenu2->close();
}

void TestFormMain::aboutBox_closesWithEscape()
{
    auto window = open(ProgramDescription::mirrosk());
    const QRect before = window->geometry();
    bool shown = false;
    // Queued before the box opens, because the trigger below returns only when the box is closed.
    // The box's own event loop runs this function.
    QTimer::singleShot(0, [&] {
        auto *about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A window like any other, with a title bar and its close button.
        shown = about && about->windowTitle() == "About..." &&
                about->windowFlags().testFlag(Qt::WindowCloseButtonHint) &&
                !about->windowFlags().testFlag(Qt::FramelessWindowHint);
        // With no dialog up there is nothing to close, and the flag stays false to fail the test.
        if (about)
            QTest::keyClick(about, Qt::Key_Escape);
    });
    window->mnuAbout->trigger();
    QVERIFY(shown);
    QCOMPARE(window->geometry(), before);
    QVERIFY(!QApplication::activeModalWidget());
}

namespace {

/** The tooltip the list shows over a cell, or nothing. */
QString tooltipOver(FileListView &view, int row, int column)
{
    // A tooltip left from an earlier call would otherwise be read as this cell's answer.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(a tooltip that would not hide)");
    const QRect cell = view.visualRect(view.model()->index(row, column));
    // Asks for the tooltip as a resting mouse would, at the cell's centre, without the delay or a
    // real pointer.
    QHelpEvent event(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    // Sent directly, not posted: the view has answered by the time the next line looks.
    QCoreApplication::sendEvent(view.viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

void TestFormMain::failedRow_showsMarkAndReason()
{
    TestSupport::WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(TestSupport::writeUnreadableWav(f.path("36-bit.wav"), 0.5));
    TestSupport::writeWav(f.path("good.wav"), 0.5);
    TFormMain &window = f.open();
    // The good file takes row 0 and the unreadable one row 1, which has no tooltip as long as
    // nothing has failed.
    window.AddFiles({f.path("good.wav"), f.path("36-bit.wav")});
    FileListView &view = *window.ListViewFiles;
    QCOMPARE(tooltipOver(view, 1, FileListModel::NameColumn), QString());

    f.runBatch();
    // A converted file leaves the list and a failed one stays, so the bad file is now row 0.
    QCOMPARE(view.model()->rowCount(), 1);
    const QString reason = view.model()->index(0, 0).data(FileListModel::FailureRole).toString();
    QVERIFY(!reason.isEmpty());
    // The row and the run log give the same words, so the user can match one to the other.
    QVERIFY(window.batch().run().RunLog().contains(reason));
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        QCOMPARE(tooltipOver(view, 0, column), reason);
    // The name cell carries a mark that goes when the next batch starts; the row keeps its height.
    const QRect nameCell = view.visualRect(view.model()->index(0, FileListModel::NameColumn));
    // Taken while the mark is still there, to compare with the same cell after clearing.
    const QImage marked = view.viewport()->grab(nameCell).toImage();
    window.fileListModel().clearFailures();
    QCOMPARE(view.visualRect(view.model()->index(0, FileListModel::NameColumn)), nameCell);
    // The rectangle and the name are the same, so a difference in the pixels comes from the mark
    // that went.
    QVERIFY(view.viewport()->grab(nameCell).toImage() != marked);
    QCOMPARE(tooltipOver(view, 0, FileListModel::NameColumn), QString());
}

void TestFormMain::cutOffText_showsWholeAsTooltip()
{
    TestSupport::WindowFixture f(ProgramDescription::tolvane());
    const QString longName = QString("a recording whose name is far longer than its column %1.wav").arg(1);
    TestSupport::writeWav(f.path(longName), 0.1);
    TestSupport::writeWav(f.path("short.wav"), 0.1);
    TFormMain &window = f.open();
    window.AddFiles({f.path("short.wav"), f.path(longName)});
    FileListView &view = *window.ListViewFiles;
    // A name that fits its column gets no tooltip, nor does the short size text of the long-named
    // row below.
    QCOMPARE(tooltipOver(view, 0, FileListModel::NameColumn), QString());
    QCOMPARE(tooltipOver(view, 1, FileListModel::NameColumn), longName);
    QCOMPARE(tooltipOver(view, 0, FileListModel::SizeColumn), QString());
}

void TestFormMain::growingWindow_widensNameAndPath()
{
    auto window = open(ProgramDescription::tolvane());
    QCOMPARE(window->minimumSize(), QSize(452, 261));
    QHeaderView *header = window->ListViewFiles->header();
    // The widths of name, path, size and date at the design size; the first two are also the least
    // those columns may shrink to.
    const QList<int> design{150, 150, 75, 100};
    const auto widths = [&] {
        QList<int> sizes;
        for (int column = 0; column < FileListModel::ColumnCount; ++column)
            sizes.append(header->sectionSize(column));
        return sizes;
    };
    QCOMPARE(widths(), design);
    // Name and path share the extra width while size and date keep theirs. Of 201 pixels the name
    // takes 101 and the path 100, so the odd one goes to the name.
    window->resize(window->width() + 201, window->height() + 50);
    QCOMPARE(widths(), (QList<int>{251, 250, 75, 100}));
    header->resizeSection(FileListModel::NameColumn, 300); // the user's own width is kept while it fits
    window->resize(window->width() - 101, window->height());
    // Counted from the user's 300 and the path's 250: the 101 lost pixels split into 50 and 51,
    // giving 250 and 199.
    QCOMPARE(widths(), (QList<int>{250, 199, 75, 100}));
    window->resize(QSize(100, 100)); // held at the design size; no column below its designed width
    QCOMPARE(window->size(), QSize(452, 261));
    // The name gives up 50 and ends at 200. The same 50 would take the path from 199 to 149, so it
    // stops at its designed 150.
    QCOMPARE(widths(), (QList<int>{200, 150, 75, 100}));
}

void TestFormMain::help_f1OpensContents_escapeCloses()
{
    TestSupport::WindowFixture f(ProgramDescription::tolvane());
    // The help has to lie beside the program under the program's name, where the window looks for
    // it.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(TOLVANE_PROGRAM_DIR "/tolvane.help"), f.path("Tolvane.help")));
    TFormMain &window = f.open();
    QCOMPARE(window.Contents1->shortcut(), QKeySequence(Qt::Key_F1));
    window.activateWindow();
    // F1 is a shortcut, so the window must be active before the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(window.helpViewer() && window.helpViewer()->isVisible());
    // Used again after Escape below, so closing the viewer may only hide it, not delete it.
    THelpViewer &viewer = *window.helpViewer();
    QCOMPARE(viewer.currentTopic(), QString("index.htm"));
    QCOMPARE(viewer.windowTitle(), QString("Tolvane 2.0 Help"));
    QCOMPARE(viewer.contentTitles(),
             (QStringList{"Tolvane 2.0 Help", "Frequently Asked Questions", "Options", "Command line", "Cue sheets"}));
    // Opened within the screen's free area.
    QVERIFY(viewer.screen()->availableGeometry().contains(viewer.geometry()));

    // Every topic shows, and a page's links lead to the others: the first link by keys, from the contents.
    viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    viewer.page()->setFocus();
    // Tab moves to the first link of the contents page, which Return then follows.
    QTest::keyClick(viewer.page(), Qt::Key_Tab);
    // The link the keyboard reached is told to a screen reader, as a link.
    const auto *announcer = viewer.findChild<Announcer *>();
    QVERIFY(announcer);
    // The announcement may come a moment after the key, so it is waited for.
    QTRY_COMPARE(announcer->accessibleName(), QString("link Frequently Asked Questions"));
    QTest::keyClick(viewer.page(), Qt::Key_Return);
    QCOMPARE(viewer.currentTopic(), QString("Frequently Asked Questions.htm"));
    QVERIFY(viewer.page()->toPlainText().contains("Frequently Asked Questions"));
    // Ends at the contents, so that page is also shown again after others have replaced it.
    for (const QString &topic : {HelpTopics::Options, HelpTopics::Questions, HelpTopics::CommandLine,
                                 HelpTopics::CueSheets, HelpTopics::Contents}) {
        viewer.ShowHtmlHelp(topic);
        QCOMPARE(viewer.currentTopic(), topic);
        // An empty or failed page would still have a topic name, so a fair amount of text is asked
        // for as well.
        QVERIFY(viewer.page()->toPlainText().size() > 200);
    }
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QVERIFY(!window.helpViewer()->isVisible());

    // The help menu's support and web items lead to the help installed, not to addresses that lead nowhere.
    window.TechnicalSupport1->trigger();
    // The viewer was closed with Escape above, so this also shows that the menu items can still
    // use it.
    QCOMPARE(viewer.currentTopic(), HelpTopics::Questions);
    window.mnuWebSite->trigger();
    QCOMPARE(viewer.currentTopic(), HelpTopics::Contents);
}

void TestFormMain::modules_loadFromBesideTheProgram()
{
    QVERIFY(Modules::entry(Modules::Sound, Modules::PlaySoundEntry));
    // An unknown entry or an unknown library gives an empty result, which the caller can test
    // before calling.
    QVERIFY(!Modules::entry(Modules::Sound, "noSuchEntry"));
    QVERIFY(!Modules::entry(QStringLiteral("libnosuchmodule.so"), Modules::PlaySoundEntry));
    // The chime plays to its end, or not at all where the machine has no audio output: never longer.
    QElapsedTimer played;
    played.start();
    // Returns only when the sound has ended, so the clock around it measures the whole playing.
    playSoundSynchronously(QStringLiteral(TOLVANE_PROGRAM_DIR "/complete.wav"));
    // A limit against hanging, not a measure of the chime: returning at once, without audio
    // output, passes too.
    QVERIFY2(played.elapsed() < 5000, qPrintable(QString::number(played.elapsed())));
}

QTEST_MAIN(TestFormMain)
#include "tst_formmain.moc"
