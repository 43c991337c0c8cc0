/*
 * Drives a FileQueue as an ordered list whose entries are known by EntryId, and checks order,
 * signals and batch totals after its operations. A Fixture supplies real files in a temporary
 * folder and links the queue to a BatchRun through keepListFigures. Selections, drags and item()
 * go by row number, while remove(), moveToEnd() and the set of converting entries go by identity,
 * which idAt() gives and which stays with an entry when its row changes. Between beginUpdate() and
 * endUpdate() added entries count as listed, but their insertion is announced in one step at the
 * end.
 */
#include "filequeue.h"
#include "listfigures.h"
#include "programdescription.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utime.h>

namespace {

/** A queue of the encoder over files made in a temporary folder. */
struct Fixture
{
    // Members are destroyed in reverse order, so the folder with its files goes last, after the
    // queue that lists them.
    QTemporaryDir dir;
    TGlobalVars globals;
    BatchRun batchRun;
    std::unique_ptr<FileQueue> queue;

    explicit Fixture(const ProgramDescription &program = ProgramDescription::tolvane())
    {
        globals.FileTypes = program.fileTypes;
        queue = std::make_unique<FileQueue>(program, globals.FileTypes);
        queue->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Linked before a test can add a file, so the totals start from an empty queue.
        TestSupport::keepListFigures(*queue, batchRun);
    }

    const BatchRun &run() const { return batchRun; }

    // The size and time can be set for each file, which gives the sort tests known values to order
    // by; the other tests keep the defaults.
    QString make(const QString &relative, qint64 size = 10, qint64 mtime = 1700000000)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // These tests need the length and not the content, so a file of 2500000000 bytes is made
        // without writing any.
        file.resize(size);
        file.close();
        // Set last, because creating and resizing the file stamp it with the current time.
        const utimbuf times{mtime, mtime};
        ::utime(QFile::encodeName(path).constData(), &times);
        return path;
    }

    // Lists the names in row order, so one comparison shows both which entries are there and
    // where. Folders are left out: the same name in two folders looks alike here.
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < queue->count(); ++row)
            result.append(queue->item(row).FileName);
        return result;
    }

    /** Rows named a.wav, b.wav, … each of 10 bytes. */
    void fill(int count)
    {
        // The letter gives the row a file is first listed at, a for 0 and c for 2, which lets
        // tests name a file by its row.
        for (int i = 0; i < count; ++i)
            queue->AddFile(make(QString(QChar(u'a' + i)) + ".wav"));
    }
};

} // namespace

// Each test slot makes its own Fixture, so none depends on what another left behind. A slot ending
// in _data only supplies the table for its namesake.
class TestFileQueue : public QObject
{
    Q_OBJECT

private slots:
    void addFile_takesOnlyNewExistingAcceptedFiles();
    void findFileRow_nameIgnoresCaseFolderDoesNot();
    void addFile_keepsBatchFigures();
    void remove_firstRowWhileConverting_staysAndIsSelected();
    void remove_rowsOfSeveralRunningFiles_stay();
    void remove_selectsTheRowAfter_data();
    void remove_selectsTheRowAfter();
    void remove_firstRowWhenIdle_keepsFigures();
    void clear_noticesEveryRowAndKeepsFigures();
    void rowOperations_afterConversion();
    void listedAgain_getsANewIdentity();
    void sort_byPathSizeAndDate();
    void sorted_forgottenByAddKeptByRemove();
    void bulkAdd_reachesTheViewInOneStep();
    void dragRow_landsBeforeTheTarget_data();
    void dragRow_landsBeforeTheTarget();
};

void TestFileQueue::addFile_takesOnlyNewExistingAcceptedFiles()
{
    Fixture f;
    // The upper-case extension is accepted, and the name keeps its case in the list.
    QVERIFY(f.queue->AddFile(f.make("song.WAV")));
    QVERIFY(f.queue->AddFile(f.make("a.w")));
    // Beginning with an accepted extension is not enough, as .wave shows against .wav.
    QVERIFY(!f.queue->AddFile(f.make("a.wave")));
    QVERIFY(!f.queue->AddFile(f.make("a.mid")));
    QVERIFY(!f.queue->AddFile(f.make("noextension")));
    QVERIFY(!f.queue->AddFile(f.dir.filePath("missing.wav")));
    QVERIFY(QDir().mkpath(f.dir.filePath("folder.wav")));
    QVERIFY(!f.queue->AddFile(f.dir.filePath("folder.wav")));
    QVERIFY(!f.queue->AddFile(f.dir.filePath("song.WAV"))); // listed already
    QCOMPARE(f.names(), (QStringList{"song.WAV", "a.w"}));
    // The stored folder ends in a slash, the form in which FindFileRow is given folders below.
    QCOMPARE(f.queue->item(0).Folder, f.dir.path() + '/');

    // A queue built for another program takes other types: mp3 here, but no wav.
    Fixture decoder(ProgramDescription::mirrosk());
    QVERIFY(decoder.queue->AddFile(decoder.make("a.mp3")));
    QVERIFY(!decoder.queue->AddFile(decoder.make("a.wav")));
}

void TestFileQueue::findFileRow_nameIgnoresCaseFolderDoesNot()
{
    Fixture f;
    const QString upper = f.make("A/X.WAV");
    f.make("a/x.wav");
    QVERIFY(f.queue->AddFile(upper));
    QVERIFY(!f.queue->AddFile(f.dir.filePath("A/x.wav"))); // same folder, name differs in case only
    QVERIFY(f.queue->AddFile(f.dir.filePath("a/x.wav")));  // the folder differs in case: another file
    QCOMPARE(f.queue->count(), 2);

    const QString folderA = f.dir.filePath("A") + '/';
    QCOMPARE(f.queue->FindFileRow("x.wav", folderA), 0);
    QCOMPARE(f.queue->FindFileRow("x.wav", f.dir.filePath("a") + '/'), 1);
    // The name is listed twice, but not in this folder, so the result is -1.
    QCOMPARE(f.queue->FindFileRow("x.wav", f.dir.filePath("b") + '/'), -1);
}

void TestFileQueue::addFile_keepsBatchFigures()
{
    Fixture f;
    f.queue->AddFile(f.make("a.wav", 100));
    f.queue->AddFile(f.make("b.wav", 3500000000));
    QCOMPARE(f.run().TotalFiles(), 2);
    // 100 + 3500000000 passes the signed 32-bit limit of 2147483647, so this fails if the sum is
    // ever narrowed to int.
    QCOMPARE(f.run().TotalBytes(), qint64(3500000100));
    QVERIFY(f.queue->FListChanged());
}

void TestFileQueue::remove_firstRowWhileConverting_staysAndIsSelected()
{
    Fixture f;
    f.fill(4);
    f.queue->countShown();
    QSignalSpy deleted(f.queue.get(), &FileQueue::removed);
    // The rows to remove are given by number, the converting entries by identity. a.wav is in
    // both, so it stays and is named as refused.
    const auto result = f.queue->removeSelected({0, 1, 3}, {f.queue->idAt(0)});
    QCOMPARE(result.refusedName, QString("a.wav"));
    QCOMPARE(result.selectRow, 0);
    QCOMPARE(f.names(), (QStringList{"a.wav", "c.wav"}));
    QCOMPARE(deleted.count(), 2);
    // b.wav and d.wav, 10 bytes each, leave the totals too: 40 - 20 = 20.
    QCOMPARE(f.run().TotalFiles(), 2);
    QCOMPARE(f.run().TotalBytes(), qint64(20));
    QVERIFY(f.queue->FListChanged());
}

void TestFileQueue::remove_rowsOfSeveralRunningFiles_stay()
{
    Fixture f;
    f.fill(4);
    // b.wav and d.wav are converting while all four rows are selected, so only a.wav and c.wav can
    // go.
    const QSet<EntryId> converting{f.queue->idAt(1), f.queue->idAt(3)};
    const auto result = f.queue->removeSelected({0, 1, 2, 3}, converting);
    QCOMPARE(result.refusedName, QString("b.wav")); // the first of them is named
    QCOMPARE(f.names(), (QStringList{"b.wav", "d.wav"}));
    // Row 0 is where b.wav stands after a.wav has left; before the removal it was row 1.
    QCOMPARE(result.selectRow, 0);
}

void TestFileQueue::remove_selectsTheRowAfter_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("selectRow");
    // With nothing after the gap the selection falls back to the last remaining row, c.wav at 2.
    QTest::newRow("last two of five") << QList<int>{3, 4} << QStringList{"a.wav", "b.wav", "c.wav"} << 2;
    // The row to select is the first removed row's number, 1, which d.wav now holds.
    QTest::newRow("second and third of five") << QList<int>{1, 2} << QStringList{"a.wav", "d.wav", "e.wav"} << 1;
    // With no row removed there is none to select, hence -1.
    QTest::newRow("nothing selected") << QList<int>{} << QStringList{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"} << -1;
}

void TestFileQueue::remove_selectsTheRowAfter()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, remaining);
    QFETCH(int, selectRow);
    Fixture f;
    f.fill(5);
    // The second argument is an empty set: nothing is converting, so nothing is refused.
    QCOMPARE(f.queue->removeSelected(selected, {}).selectRow, selectRow);
    QCOMPARE(f.names(), remaining);
}

void TestFileQueue::remove_firstRowWhenIdle_keepsFigures()
{
    Fixture f;
    f.fill(2);
    const auto result = f.queue->removeSelected({0}, {});
    QVERIFY(result.refusedName.isEmpty());
    QCOMPARE(f.names(), QStringList{"b.wav"});
    QCOMPARE(f.run().TotalFiles(), 2); // the first row is the batch's current file: its figures stay
    QCOMPARE(f.run().TotalBytes(), qint64(20));
}

void TestFileQueue::clear_noticesEveryRowAndKeepsFigures()
{
    Fixture f;
    f.fill(3);
    QSignalSpy deleted(f.queue.get(), &FileQueue::removed);
    f.queue->clear();
    QCOMPARE(f.queue->count(), 0);
    // Each entry is reported, yet the totals below still show 3 files, whereas removing later rows
    // with removeSelected() lowers them.
    QCOMPARE(deleted.count(), 3);
    QCOMPARE(f.run().TotalFiles(), 3);
    QVERIFY(f.queue->AddFile(f.dir.filePath("a.wav"))); // the duplicate index forgot the rows
}

void TestFileQueue::rowOperations_afterConversion()
{
    Fixture f;
    f.fill(3);
    QSignalSpy deleted(f.queue.get(), &FileQueue::removed);
    // Identities are taken before anything moves. c.wav starts at row 2 and is at row 1 after the
    // move, so a remembered row number would then mean a.wav.
    const EntryId a = f.queue->idAt(0);
    const EntryId c = f.queue->idAt(2);
    QVERIFY(f.queue->moveToEnd(a));
    QCOMPARE(f.names(), (QStringList{"b.wav", "c.wav", "a.wav"}));
    QCOMPARE(f.queue->idAt(2), a); // the entry keeps its identity where it moves
    QVERIFY(f.queue->remove(c));
    QCOMPARE(f.names(), (QStringList{"b.wav", "a.wav"}));
    // Two signals for one move and one removal: moveToEnd() also sends removed for the place it
    // takes the entry from.
    QCOMPARE(deleted.count(), 2);
    QVERIFY(!f.queue->remove(c)); // gone already
    QVERIFY(!f.queue->moveToEnd(c));
    QCOMPARE(deleted.count(), 2);
    QVERIFY(!f.queue->AddFile(f.dir.filePath("a.wav"))); // the moved row is still listed
}

void TestFileQueue::listedAgain_getsANewIdentity()
{
    Fixture f;
    f.fill(2);
    const EntryId first = f.queue->idAt(0);
    QSignalSpy left(f.queue.get(), &FileQueue::entryLeft);
    QVERIFY(f.queue->remove(first));
    QCOMPARE(left.count(), 1);
    // The first index picks the emission, the second its argument: the listener is told the
    // identity of the entry that left.
    QCOMPARE(left.at(0).at(0).value<EntryId>(), first);
    // The same path comes back as a new entry at the end: b.wav has moved up to row 0, so a.wav is
    // now row 1.
    QVERIFY(f.queue->AddFile(f.dir.filePath("a.wav")));
    // A job still holding the old identity finds nothing to remove: the new entry is another file's turn.
    QVERIFY(f.queue->idAt(1) != first);
    QVERIFY(!f.queue->remove(first));
    QCOMPARE(f.names(), (QStringList{"b.wav", "a.wav"}));
}

void TestFileQueue::sort_byPathSizeAndDate()
{
    Fixture f;
    // Added in the order z, y, x, which is none of the orders expected first below, so a sort that
    // did nothing would be noticed.
    f.queue->AddFile(f.make("b/z.wav", 2500000000, 1700000000));
    f.queue->AddFile(f.make("a/y.wav", 999, 1600000000));
    f.queue->AddFile(f.make("b/x.wav", 1500000, 1650000000));

    f.queue->sortBy(FileQueue::SortKey::Path);
    // y.wav leads because its folder a comes before b; within b the name decides, x before z.
    QCOMPARE(f.names(), (QStringList{"y.wav", "x.wav", "z.wav"}));
    QCOMPARE(f.queue->sortOrder(), Qt::AscendingOrder);
    f.queue->sortBy(FileQueue::SortKey::Path); // both levels reverse
    QCOMPARE(f.names(), (QStringList{"z.wav", "x.wav", "y.wav"}));
    QCOMPARE(f.queue->sortOrder(), Qt::DescendingOrder);

    f.queue->sortBy(FileQueue::SortKey::Size); // another column starts ascending
    // Ordered by value, 999, 1500000, 2500000000, and not by digits as text.
    QCOMPARE(f.names(), (QStringList{"y.wav", "x.wav", "z.wav"}));
    f.queue->sortBy(FileQueue::SortKey::Date);
    QCOMPARE(f.names(), (QStringList{"y.wav", "x.wav", "z.wav"}));
    f.queue->sortBy(FileQueue::SortKey::Date);
    // The second sort by date puts the newest first: 1700000000, 1650000000, 1600000000.
    QCOMPARE(f.names(), (QStringList{"z.wav", "x.wav", "y.wav"}));
    // Changing the key drops the descending order left by the date sort.
    f.queue->sortBy(FileQueue::SortKey::Name);
    QCOMPARE(f.names(), (QStringList{"x.wav", "y.wav", "z.wav"}));
}

void TestFileQueue::sorted_forgottenByAddKeptByRemove()
{
    Fixture f;
    f.fill(3);
    // The files were added in name order, but that does not count as sorted until sortBy() is
    // called.
    QVERIFY(!f.queue->isSorted());
    f.queue->sortBy(FileQueue::SortKey::Name);
    QVERIFY(f.queue->isSorted());
    f.queue->removeSelected({2}, {});
    QVERIFY(f.queue->isSorted());
    // Even a name that belongs at the end of the sorted list ends the sorted state.
    f.queue->AddFile(f.make("q.wav"));
    QVERIFY(!f.queue->isSorted());
}

void TestFileQueue::bulkAdd_reachesTheViewInOneStep()
{
    Fixture f;
    QStringList paths;
    for (int i = 0; i < 50; ++i)
        paths.append(f.make(QString("%1.wav").arg(i)));
    QSignalSpy inserted(f.queue.get(), &FileQueue::aboutToInsert);
    // Holds back the announcement of new entries; the matching endUpdate() is what makes it.
    f.queue->beginUpdate();
    for (const QString &path : paths)
        f.queue->AddFile(path);
    QVERIFY(!f.queue->AddFile(paths.first())); // pending rows count as listed
    QCOMPARE(f.queue->fullPaths().size(), 50);
    f.queue->endUpdate();
    QCOMPARE(inserted.count(), 1);
    // The arguments are the first and last row, both included, so 50 entries give 0 and 49.
    QCOMPARE(inserted.at(0), (QVariantList{0, 49}));
    QCOMPARE(f.queue->count(), 50);
}

// order holds the first letters of the names after the drag. A drop goes before the target, or
// after it when below is true.
void TestFileQueue::dragRow_landsBeforeTheTarget_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("below");
    QTest::addColumn<QString>("order");
    QTest::newRow("onto itself") << 1 << 1 << false << "abcd";
    QTest::newRow("third onto first") << 2 << 0 << false << "cabd";
    // a is to stand before c, which is at row 1 once a is out, so a lands at 1 and not at 2.
    QTest::newRow("first onto third") << 0 << 2 << false << "bacd";
    QTest::newRow("below the rows after the last") << 0 << 3 << true << "bcda";
    // d goes after b, which makes it row 2, between b and c.
    QTest::newRow("below the rows after the second") << 3 << 1 << true << "abdc";
    QTest::newRow("last below itself") << 3 << 3 << true << "abcd";
}

void TestFileQueue::dragRow_landsBeforeTheTarget()
{
    QFETCH(int, row);
    QFETCH(int, target);
    QFETCH(bool, below);
    QFETCH(QString, order);
    Fixture f;
    f.fill(4);
    // Puts the queue in the sorted state without changing its order, so that the drag has a state
    // to end.
    f.queue->sortBy(FileQueue::SortKey::Name);
    const qint64 bytes = f.run().TotalBytes();
    QSignalSpy deleted(f.queue.get(), &FileQueue::removed);
    QSignalSpy moved(f.queue.get(), &FileQueue::moved);
    const int landed = f.queue->dragRowTo(row, target, below);
    QString names;
    for (const QString &name : f.names())
        names += name.at(0);
    QCOMPARE(names, order);
    QVERIFY(!f.queue->isSorted()); // also when the order stayed
    // A drag sends moved instead of removed, so a listener to removals hears nothing of it.
    QCOMPARE(deleted.size(), 0);
    // When the entry lands where it was, as in "last below itself", no move is reported.
    QCOMPARE(moved.size(), landed == row ? 0 : 1);
    QCOMPARE(f.run().TotalBytes(), bytes);
    // Checks the returned row against the list: dragging row 0 below row 3 must return 3, where
    // a.wav now is.
    QCOMPARE(f.names().at(landed), QString(QChar(u'a' + row)) + ".wav");
}

// The queue needs no GUI, so the generated main() creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestFileQueue)
#include "tst_filequeue.moc"
