// The window after a dialog, under a real window manager: active again with the keyboard where it was, every time,
// and back from minimised the same way.
#include "listcurrentrow.h"
#include "windowcomeback.h"
#include "windowmanager.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

// Checks two helpers on small windows built here, not on the program's own. WindowComeback has to
// make a window active again with the right keyboard focus, after a dialog through remember() and
// bringBack(), after minimising through bringBackHome(). ListCurrentRow has to keep a row of a
// list current while rows are removed and put their number into the accessible name. The window
// manager is started before the tests, which wait for windows to become active or minimised.
class TestWindowComeback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void afterAFileDialog_activeWithTheFocusBack_data();
    void afterAFileDialog_activeWithTheFocusBack();
    void fromMinimised_activeAtHome();
    void list_keepsACurrentRowAndTellsItsCount_data();
    void list_keepsACurrentRowAndTellsItsCount();

private:
    // A member, so that it stays up from initTestCase to the last test.
    TestSupport::WindowManager m_windowManager;
};

void TestWindowComeback::initTestCase()
{
    QVERIFY(m_windowManager.start());
}

void TestWindowComeback::afterAFileDialog_activeWithTheFocusBack_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a name chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestWindowComeback::afterAFileDialog_activeWithTheFocusBack()
{
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("song.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    bool wentHome = false;
    // The callback is the way to a home field. Here it only records being called, which must not
    // happen while a remembered field can take the focus.
    WindowComeback comeback(window, [&] { wentHome = true; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The second field, so that focus merely landing on the first one would fail the check.
    second->setFocus();

    QFileDialog dialog(&window);
    // Qt's own dialog can be driven from inside the process; a desktop's native one might not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(dir.path());
    // Ten times in a row, as a user adds file after file: a window manager that fails once leaves the window dead.
    for (int round = 0; round < 10; ++round) {
        // Has to come before the dialog opens, since the dialog takes the focus away.
        comeback.remember();
        // Fires inside exec() below; the delay gives the dialog time to appear and take the
        // activation first.
        QTimer::singleShot(300, &dialog, [&] {
            // However the user ends it: a name and Return, or Escape.
            if (accepted)
                dialog.selectFile(file.fileName());
            // QFileDialog makes done() protected while QDialog has it public. The function is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog &>(dialog).done(accepted ? QDialog::Accepted : QDialog::Rejected);
        });
        dialog.exec();
        comeback.bringBack();
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == &window,
                                  qPrintable(QString("round %1: the window is not active").arg(round + 1)), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), second, 2000);
        QVERIFY(!wentHome);
    }
}

void TestWindowComeback::fromMinimised_activeAtHome()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *home = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(home);
    layout->addWidget(other);
    WindowComeback comeback(window, [&] { home->setFocus(); });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus is put away from home, so that finding it there later is the work of bringBackHome().
    other->setFocus();
    window.showMinimized();
    // Waited for, or showNormal() could overtake the minimising and nothing would be restored.
    QTRY_VERIFY(window.isMinimized());
    // As the way back from the tray does: shown normal, then brought back.
    window.showNormal();
    comeback.bringBackHome();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMinimized() && QApplication::activeWindow() == &window, 5000);
    QTRY_COMPARE(QApplication::focusWidget(), home);
}

// The numbers in "removed" are applied one after another, each counted in the list as it is by
// then. Removing 0 four times from five rows leaves "file 4.wav" as row 0. Removing 4 from rows 0
// to 4 makes 3 the nearest. An empty list has no current index, whose row is -1.
void TestWindowComeback::list_keepsACurrentRowAndTellsItsCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("name");

    // As after a batch: the done rows go, the failed one stays.
    QTest::newRow("a lone failed row is current") << 5 << 0 << QList<int>{0, 0, 0, 0} << 0 << "Files, 1 file";
    QTest::newRow("the nearest row after the current one went") << 5 << 4 << QList<int>{4} << 3 << "Files, 4 files";
    QTest::newRow("an emptied list has none") << 2 << 1 << QList<int>{1, 0} << -1 << "Files, 0 files";
}

void TestWindowComeback::list_keepsACurrentRowAndTellsItsCount()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(QList<int>, removed);
    QFETCH(int, currentAfter);
    QFETCH(QString, name);

    QStandardItemModel model;
    for (int row = 0; row < rows; ++row)
        model.appendRow(new QStandardItem(QString("file %1.wav").arg(row)));
    QTreeView view;
    // Comes first because setModel() creates the selection model used below.
    view.setModel(&model);
    ListCurrentRow keeper(view, "Files");
    // NoUpdate moves the current row without selecting it, so the test is about the current row
    // alone.
    view.selectionModel()->setCurrentIndex(model.index(current, 0), QItemSelectionModel::NoUpdate);
    for (int row : removed)
        model.removeRow(row);
    QTRY_COMPARE(view.currentIndex().row(), currentAfter);
    QCOMPARE(view.accessibleName(), name);
}

QTEST_MAIN(TestWindowComeback)
#include "tst_windowcomeback.moc"
