/*
 * Checks the table model that puts an encoder's file queue before a Qt view. The tests change the
 * queue directly, without a window, and read the outcome through the model: cell texts by row and
 * column, and the signals a view would follow. One fixture ties real files in a temporary folder
 * to the queue and to the model over it, so a change in the queue has to surface as a matching
 * change of the model. Failure marks and persistent indexes are followed by entry while rows
 * change places.
 */
#include "filelistmodel.h"
#include "programdescription.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFile>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

namespace {

/** The table of an encoder's queue over files made in a temporary folder. */
struct Fixture
{
    QTemporaryDir dir;
    // Members are built in this order: the queue is given the globals' file types, and the model
    // is given the queue, so neither may move above what it uses.
    TGlobalVars globals;
    FileQueue queue{ProgramDescription::tolvane(), globals.FileTypes};
    FileListModel model{queue};

    Fixture()
    {
        globals.FileTypes = ProgramDescription::tolvane().fileTypes;
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // A fixed locale keeps the decimal point in "3.50G" whatever the machine's own settings
        // are.
        queue.setLocale(english);
        model.setLocale(english);
    }

    QString make(const QString &relative, qint64 size = 10, qint64 mtime = 1700000000)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Sets the length without writing data, so on a file system with sparse files even the 3.5
        // GB one takes next to no space.
        file.resize(size);
        file.close();
        // Access and modification time, set after closing so that the writing cannot replace them.
        const utimbuf times{mtime, mtime};
        ::utime(QFile::encodeName(path).constData(), &times);
        return path;
    }

    QString text(int row, int column, int role = Qt::DisplayRole) const
    {
        return model.data(model.index(row, column), role).toString();
    }
};

} // namespace

class TestFileListModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_showTheQueueWithTexts();
    void bulkAdd_reachesTheViewInOneStep();
    void failedMark_followsItsEntryUntilCleared();
    void sort_movesPersistentIndexesWithTheirRows();
    void drag_isOneMoveOfTheView();
};

void TestFileListModel::rows_showTheQueueWithTexts()
{
    Fixture f;
    f.queue.AddFile(f.make("a.wav", 100));
    f.queue.AddFile(f.make("b.wav", 3500000000));
    QCOMPARE(f.model.rowCount(), 2);
    // Sizes count in thousands: 3500000000 bytes are 3.50G, where units of 1024 would give 3.26.
    QCOMPARE(f.text(1, FileListModel::SizeColumn), QString("3.50G"));
    QCOMPARE(f.text(0, FileListModel::NameColumn), QString("a.wav"));
    QCOMPARE(f.text(0, FileListModel::PathColumn), f.dir.path() + '/');
    QVERIFY(!f.text(0, FileListModel::DateColumn).isEmpty());
    QVERIFY(f.queue.remove(f.queue.idAt(0)));
    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(f.text(0, FileListModel::SizeColumn), QString("3.50G")); // texts belong to the entry, not the row
}

void TestFileListModel::bulkAdd_reachesTheViewInOneStep()
{
    Fixture f;
    QStringList paths;
    for (int i = 0; i < 50; ++i)
        paths.append(f.make(QString("%1.wav").arg(i)));
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    {
        // Holds the model's news back until the block ends, hence no rows inside it and a single
        // insertion of fifty after it.
        const auto update = f.queue.bulkUpdate();
        for (const QString &path : paths)
            f.queue.AddFile(path);
        QCOMPARE(f.model.rowCount(), 0);
    }
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(f.model.rowCount(), 50);
    QCOMPARE(f.text(49, FileListModel::NameColumn), QString("49.wav"));
}

void TestFileListModel::failedMark_followsItsEntryUntilCleared()
{
    Fixture f;
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        f.queue.AddFile(f.make(name));
    const EntryId a = f.queue.idAt(0);
    // The order becomes b, c, a, so the mark set by id has to appear in row 2, not in row 0 where
    // the entry began.
    QVERIFY(f.queue.moveToEnd(a));
    f.model.markFailed(a, "unreadable");
    QCOMPARE(f.text(2, FileListModel::NameColumn), QString("a.wav"));
    QCOMPARE(f.text(2, FileListModel::SizeColumn), QString("10"));
    // The reason is given for the whole row, so a view can ask at whichever column it is over.
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        QCOMPARE(f.text(2, column, FileListModel::FailureRole), QString("unreadable"));
    // The name cell's text for a screen reader carries the failure in words, while its displayed
    // text stays the bare name.
    QCOMPARE(f.text(2, FileListModel::NameColumn, Qt::AccessibleTextRole), QString("a.wav, failed: unreadable"));
    QCOMPARE(f.text(0, FileListModel::NameColumn, FileListModel::FailureRole), QString());

    QVERIFY(f.queue.dragRowTo(2, 0, false) == 0); // the mark moves with its row
    QCOMPARE(f.text(0, FileListModel::NameColumn, FileListModel::FailureRole), QString("unreadable"));
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    f.model.clearFailures();
    // One signal for the clearing, not one per column.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.text(0, FileListModel::NameColumn, FileListModel::FailureRole), QString());

    // Removing the entry leaves b and c, so the same path added again lands in row 2 under a new
    // id.
    f.model.markFailed(a, "again");
    QVERIFY(f.queue.remove(a));
    QVERIFY(f.queue.AddFile(f.dir.filePath("a.wav"))); // listed anew: no mark of the old entry
    QCOMPARE(f.text(2, FileListModel::NameColumn, FileListModel::FailureRole), QString());
}

void TestFileListModel::sort_movesPersistentIndexesWithTheirRows()
{
    Fixture f;
    for (const char *name : {"c.wav", "a.wav", "b.wav"})
        f.queue.AddFile(f.make(name));
    // Points at c.wav in row 0. Ascending order is a, b, c, which moves it to row 2; the second
    // click reverses that and brings it back to 0.
    const QPersistentModelIndex c(f.model.index(0, FileListModel::SizeColumn));
    QSignalSpy arrow(&f.model, &FileListModel::sortArrowChanged);
    f.model.sortByColumnClick(FileListModel::NameColumn);
    QCOMPARE(c.row(), 2);
    QCOMPARE(c.column(), int(FileListModel::SizeColumn));
    QCOMPARE(f.model.sortColumn(), int(FileListModel::NameColumn));
    QVERIFY(f.model.sortArrowVisible());
    QCOMPARE(arrow.count(), 1);
    f.model.sortByColumnClick(FileListModel::NameColumn);
    QCOMPARE(f.model.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(c.row(), 0);
}

void TestFileListModel::drag_isOneMoveOfTheView()
{
    Fixture f;
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        f.queue.AddFile(f.make(name));
    // A removal followed by an insertion would show the same rows but lose a view's selection and
    // persistent indexes, so the kind of signal is checked too.
    QSignalSpy moved(&f.model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    // Dropped below row 2, the first row ends as row 2: b, c, a. The result is the entry's new
    // row.
    QCOMPARE(f.queue.dragRowTo(0, 2, true), 2);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(f.text(2, FileListModel::NameColumn), QString("a.wav"));
}

QTEST_GUILESS_MAIN(TestFileListModel)
#include "tst_filelistmodel.moc"
