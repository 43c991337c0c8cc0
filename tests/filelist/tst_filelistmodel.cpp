/*
 * Exercises a FileListModel over real files in a temporary folder: which paths it takes, how rows
 * are found, removed, moved, sorted and dragged, and which signals announce it. Each test builds
 * its own Fixture, puts files on disk with make() or fill(), calls the model and compares names()
 * with the expected row order. keepListFigures ties the model to a BatchRun, whose file and byte
 * totals are checked beside the rows. A file has to be made before AddFile is called, because the
 * model refuses a path with nothing behind it.
 */
#include "filelistmodel.h"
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

/** A model of the encoder over files made in a temporary folder. */
struct Fixture
{
    QTemporaryDir dir;
    TGlobalVars globals;
    BatchRun batchRun;
    // Declared last, so it is destroyed first, while the globals and the figures it was set up
    // with are still alive.
    std::unique_ptr<FileListModel> model;

    explicit Fixture(const ProgramDescription &program = ProgramDescription::tolvane())
    {
        // The accepted types go into the globals before the model is built with them.
        globals.FileTypes = program.fileTypes;
        model = std::make_unique<FileListModel>(program, globals.FileTypes);
        // A fixed locale keeps the expected "3.50G" from becoming "3,50G" on a machine with other
        // settings.
        model->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        TestSupport::keepListFigures(*model, batchRun);
    }

    const BatchRun &run() const { return batchRun; }

    // Creates the file, or empties and remakes an existing one, and returns its path. The default
    // time is fixed, so dates differ only where a test asks for it.
    QString make(const QString &relative, qint64 size = 10, qint64 mtime = 1700000000)
    {
        const QString path = dir.filePath(relative);
        // QFile does not create folders, so "b/z.wav" needs its folder made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Setting the length writes no data, so on a file system with sparse files even 3500000000
        // bytes take next to no space.
        file.resize(size);
        file.close();
        // Access and modification time both get the value, and only after the file is closed, so
        // that closing cannot change it again.
        const utimbuf times{mtime, mtime};
        ::utime(QFile::encodeName(path).constData(), &times);
        return path;
    }

    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < model->rowCount(); ++row)
            result.append(model->item(row).FileName);
        return result;
    }

    /** Rows named a.wav, b.wav, … each of 10 bytes. */
    void fill(int count)
    {
        // Letters run from a, so fill(4) gives a.wav to d.wav and 40 bytes in all; a count above
        // 26 would run past z.
        for (int i = 0; i < count; ++i)
            model->AddFile(make(QString(QChar(u'a' + i)) + ".wav"));
    }
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the table for the slot of the same name, which then runs once for each table row.
class TestFileListModel : public QObject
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
    void sort_byPathSizeAndDate();
    void sortArrow_hiddenByAddKeptByRemove();
    void bulkAdd_reachesTheViewInOneStep();
    void dragRow_landsBeforeTheTarget_data();
    void dragRow_landsBeforeTheTarget();
};

void TestFileListModel::addFile_takesOnlyNewExistingAcceptedFiles()
{
    Fixture f;
    QVERIFY(f.model->AddFile(f.make("song.WAV")));
    // An extension has to match whole: .w is taken, while .wave is refused although it begins with
    // the accepted .wav.
    QVERIFY(f.model->AddFile(f.make("a.w")));
    QVERIFY(!f.model->AddFile(f.make("a.wave")));
    QVERIFY(!f.model->AddFile(f.make("a.mid")));
    QVERIFY(!f.model->AddFile(f.make("noextension")));
    QVERIFY(!f.model->AddFile(f.dir.filePath("missing.wav")));
    // A folder with an accepted extension exists on disk but is no file, so it must be refused
    // too.
    QVERIFY(QDir().mkpath(f.dir.filePath("folder.wav")));
    QVERIFY(!f.model->AddFile(f.dir.filePath("folder.wav")));
    QVERIFY(!f.model->AddFile(f.dir.filePath("song.WAV"))); // listed already
    QCOMPARE(f.names(), (QStringList{"song.WAV", "a.w"}));
    QCOMPARE(f.model->item(0).Folder, f.dir.path() + '/');

    // What is accepted follows the program description: here mp3 passes, and the wav taken above
    // is refused.
    Fixture decoder(ProgramDescription::mirrosk());
    QVERIFY(decoder.model->AddFile(decoder.make("a.mp3")));
    QVERIFY(!decoder.model->AddFile(decoder.make("a.wav")));
}

void TestFileListModel::findFileRow_nameIgnoresCaseFolderDoesNot()
{
    Fixture f;
    const QString upper = f.make("A/X.WAV");
    f.make("a/x.wav");
    QVERIFY(f.model->AddFile(upper));
    QVERIFY(!f.model->AddFile(f.dir.filePath("A/x.wav"))); // same folder, name differs in case only
    QVERIFY(f.model->AddFile(f.dir.filePath("a/x.wav")));  // the folder differs in case: another file
    QCOMPARE(f.model->rowCount(), 2);

    const QString folderA = f.dir.filePath("A") + '/';
    // Lower-case x.wav finds the row listed as X.WAV; the folder alone tells it from row 1.
    QCOMPARE(f.model->FindFileRow("x.wav", folderA), 0);
    QCOMPARE(f.model->FindFileRow("x.wav", f.dir.filePath("a") + '/'), 1);
    QCOMPARE(f.model->FindFileRow("x.wav", f.dir.filePath("b") + '/'), -1);
}

void TestFileListModel::addFile_keepsBatchFigures()
{
    Fixture f;
    f.model->AddFile(f.make("a.wav", 100));
    // 3500000000 is above 2147483647, the limit of a signed 32-bit integer, so sizes and totals
    // need 64 bits.
    f.model->AddFile(f.make("b.wav", 3500000000));
    QCOMPARE(f.run().TotalFiles(), 2);
    QCOMPARE(f.run().TotalBytes(), qint64(3500000100));
    QVERIFY(f.model->FListChanged());
    // Sizes are shown in decimal units: 3500000000 / 1000000000 = 3.50, where units based on 1024
    // would give 3.26.
    QCOMPARE(f.model->data(f.model->index(1, FileListModel::SizeColumn), Qt::DisplayRole).toString(), QString("3.50G"));
}

void TestFileListModel::remove_firstRowWhileConverting_staysAndIsSelected()
{
    Fixture f;
    f.fill(4);
    f.model->countShown();
    QSignalSpy deleted(f.model.get(), &FileListModel::rowDeleted);
    // Rows 0, 1 and 3 are selected but a.wav is converting, so b.wav and d.wav go and the refused
    // row becomes the one to select.
    const auto result = f.model->removeSelected({0, 1, 3}, {f.model->item(0).fullPath()});
    QCOMPARE(result.refusedName, QString("a.wav"));
    QCOMPARE(result.selectRow, 0);
    QCOMPARE(f.names(), (QStringList{"a.wav", "c.wav"}));
    QCOMPARE(deleted.count(), 2);
    // Taking out rows after the first lowers the totals: 4 files and 40 bytes become 2 files and
    // 20 bytes.
    QCOMPARE(f.run().TotalFiles(), 2);
    QCOMPARE(f.run().TotalBytes(), qint64(20));
    QVERIFY(f.model->FListChanged());
}

void TestFileListModel::remove_rowsOfSeveralRunningFiles_stay()
{
    Fixture f;
    f.fill(4);
    const QSet<QString> converting{f.model->item(1).fullPath(), f.model->item(3).fullPath()};
    const auto result = f.model->removeSelected({0, 1, 2, 3}, converting);
    QCOMPARE(result.refusedName, QString("b.wav")); // the first of them is named
    QCOMPARE(f.names(), (QStringList{"b.wav", "d.wav"}));
    // selectRow is counted after the removal: b.wav was row 1 and is row 0 once a.wav is gone.
    QCOMPARE(result.selectRow, 0);
}

void TestFileListModel::remove_selectsTheRowAfter_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("selectRow");
    // No row follows the removed ones, so the last one left, row 2, is selected.
    QTest::newRow("last two of five") << QList<int>{3, 4} << QStringList{"a.wav", "b.wav", "c.wav"} << 2;
    // d.wav, the row after the gap, has moved up from row 3 to row 1.
    QTest::newRow("second and third of five") << QList<int>{1, 2} << QStringList{"a.wav", "d.wav", "e.wav"} << 1;
    QTest::newRow("nothing selected") << QList<int>{} << QStringList{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"} << -1;
}

void TestFileListModel::remove_selectsTheRowAfter()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, remaining);
    QFETCH(int, selectRow);
    Fixture f;
    f.fill(5);
    QCOMPARE(f.model->removeSelected(selected, {}).selectRow, selectRow);
    QCOMPARE(f.names(), remaining);
}

void TestFileListModel::remove_firstRowWhenIdle_keepsFigures()
{
    Fixture f;
    f.fill(2);
    const auto result = f.model->removeSelected({0}, {});
    QVERIFY(result.refusedName.isEmpty());
    QCOMPARE(f.names(), QStringList{"b.wav"});
    QCOMPARE(f.run().TotalFiles(), 2); // the first row is the batch's current file: its figures stay
    QCOMPARE(f.run().TotalBytes(), qint64(20));
}

void TestFileListModel::clear_noticesEveryRowAndKeepsFigures()
{
    Fixture f;
    f.fill(3);
    QSignalSpy deleted(f.model.get(), &FileListModel::rowDeleted);
    f.model->clear();
    QCOMPARE(f.model->rowCount(), 0);
    // The signal comes once for each row, not once for the whole list.
    QCOMPARE(deleted.count(), 3);
    QCOMPARE(f.run().TotalFiles(), 3);
    QVERIFY(f.model->AddFile(f.dir.filePath("a.wav"))); // the duplicate index forgot the rows
}

void TestFileListModel::rowOperations_afterConversion()
{
    Fixture f;
    f.fill(3);
    QSignalSpy deleted(f.model.get(), &FileListModel::rowDeleted);
    QVERIFY(f.model->MoveFileRowToEnd(f.dir.filePath("a.wav")));
    QCOMPARE(f.names(), (QStringList{"b.wav", "c.wav", "a.wav"}));
    QVERIFY(f.model->RemoveFileRow(f.dir.filePath("c.wav")));
    QCOMPARE(f.names(), (QStringList{"b.wav", "a.wav"}));
    // One signal comes from the removal and one from the move, which also reports its row as
    // deleted.
    QCOMPARE(deleted.count(), 2);
    QVERIFY(!f.model->RemoveFileRow(f.dir.filePath("zz.wav")));
    QVERIFY(!f.model->MoveFileRowToEnd(f.dir.filePath("zz.wav")));
    QCOMPARE(deleted.count(), 2);
    QVERIFY(!f.model->AddFile(f.dir.filePath("a.wav"))); // the moved row is still listed
}

void TestFileListModel::sort_byPathSizeAndDate()
{
    Fixture f;
    // z.wav is the largest and newest, y.wav the smallest and oldest, x.wav lies between, and only
    // y.wav is in folder a.
    f.model->AddFile(f.make("b/z.wav", 2500000000, 1700000000));
    f.model->AddFile(f.make("a/y.wav", 999, 1600000000));
    f.model->AddFile(f.make("b/x.wav", 1500000, 1650000000));

    f.model->sortByColumnClick(FileListModel::PathColumn);
    // The folder decides first and the name second: a/y, b/x, b/z.
    QCOMPARE(f.names(), (QStringList{"y.wav", "x.wav", "z.wav"}));
    QCOMPARE(f.model->sortOrder(), Qt::AscendingOrder);
    f.model->sortByColumnClick(FileListModel::PathColumn); // both levels reverse
    QCOMPARE(f.names(), (QStringList{"z.wav", "x.wav", "y.wav"}));
    QCOMPARE(f.model->sortOrder(), Qt::DescendingOrder);

    f.model->sortByColumnClick(FileListModel::SizeColumn); // another column starts ascending
    // Sizes compare as numbers, 999 < 1500000 < 2500000000; compared as text, 999 would come last.
    QCOMPARE(f.names(), (QStringList{"y.wav", "x.wav", "z.wav"}));
    f.model->sortByColumnClick(FileListModel::DateColumn);
    QCOMPARE(f.names(), (QStringList{"y.wav", "x.wav", "z.wav"}));
    f.model->sortByColumnClick(FileListModel::DateColumn);
    QCOMPARE(f.names(), (QStringList{"z.wav", "x.wav", "y.wav"}));
    f.model->sortByColumnClick(FileListModel::NameColumn);
    QCOMPARE(f.names(), (QStringList{"x.wav", "y.wav", "z.wav"}));
}

void TestFileListModel::sortArrow_hiddenByAddKeptByRemove()
{
    Fixture f;
    f.fill(3);
    QVERIFY(!f.model->sortArrowVisible());
    f.model->sortByColumnClick(FileListModel::NameColumn);
    QVERIFY(f.model->sortArrowVisible());
    f.model->removeSelected({2}, {});
    QVERIFY(f.model->sortArrowVisible());
    // q.wav fits the name order at the end of the list, yet adding it hides the arrow all the
    // same.
    f.model->AddFile(f.make("q.wav"));
    QVERIFY(!f.model->sortArrowVisible());
}

void TestFileListModel::bulkAdd_reachesTheViewInOneStep()
{
    Fixture f;
    QStringList paths;
    for (int i = 0; i < 50; ++i)
        paths.append(f.make(QString("%1.wav").arg(i)));
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    // From here added rows are held back from the view until endUpdate(), while AddFile and
    // fullPaths() already count them.
    f.model->beginUpdate();
    for (const QString &path : paths)
        f.model->AddFile(path);
    QVERIFY(!f.model->AddFile(paths.first())); // pending rows count as listed
    QCOMPARE(f.model->fullPaths().size(), 50);
    f.model->endUpdate();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(f.model->rowCount(), 50);
}

void TestFileListModel::dragRow_landsBeforeTheTarget_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("below");
    QTest::addColumn<QString>("order");
    QTest::newRow("onto itself") << 1 << 1 << false << "abcd";
    QTest::newRow("third onto first") << 2 << 0 << false << "cabd";
    // Taking a out moves c from row 2 to row 1, so a lands at row 1 and not at the target's old
    // number.
    QTest::newRow("first onto third") << 0 << 2 << false << "bacd";
    QTest::newRow("below the rows after the last") << 0 << 3 << true << "bcda";
    QTest::newRow("below the rows after the second") << 3 << 1 << true << "abdc";
    QTest::newRow("last below itself") << 3 << 3 << true << "abcd";
}

void TestFileListModel::dragRow_landsBeforeTheTarget()
{
    QFETCH(int, row);
    QFETCH(int, target);
    QFETCH(bool, below);
    QFETCH(QString, order);
    Fixture f;
    f.fill(4);
    // The rows are in name order already, so this changes no row but shows the arrow, whose hiding
    // is checked below.
    f.model->sortByColumnClick(FileListModel::NameColumn);
    const qint64 bytes = f.run().TotalBytes();
    QSignalSpy deleted(f.model.get(), &FileListModel::rowDeleted);
    QSignalSpy moved(f.model.get(), &FileListModel::rowMoved);
    const int landed = f.model->dragRowTo(row, target, below);
    QString names;
    for (const QString &name : f.names())
        names += name.at(0);
    QCOMPARE(names, order);
    QVERIFY(!f.model->sortArrowVisible()); // also when the order stayed
    // A drag sends rowMoved and no rowDeleted, unlike MoveFileRowToEnd().
    QCOMPARE(deleted.size(), 0);
    QCOMPARE(moved.size(), landed == row ? 0 : 1);
    QCOMPARE(f.run().TotalBytes(), bytes);
    // The returned row must hold the dragged file: for row 3 dropped below row 1, d.wav is at row
    // 2.
    QCOMPARE(f.names().at(landed), QString(QChar(u'a' + row)) + ".wav");
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestFileListModel)
#include "tst_filelistmodel.moc"
