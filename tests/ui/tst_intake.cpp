// Files reaching the list from a real window: the Add command's dialog, drops on the window and on the list,
// rows dragged inside the list.

#include "audiotools.h"
#include "filelistmodel.h"
#include "filelistview.h"
#include "settingsfile.h"
#include "skipnotice.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "userfolders.h"
#include "windowfixture.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using TestSupport::readAll;
using TestSupport::WindowFixture;

namespace {

// Reads the list as saved on disk, not the one in memory, so a comparison with it proves that a
// change was written. It asks the open window for the file's name, so it must be called before the
// window is closed.
QString listFile(WindowFixture &f)
{
    return QString::fromUtf8(readAll(f.window->listFileName()));
}

} // namespace

// Each test builds its own WindowFixture, which holds the folder, the window and the prompter. The
// callbacks set on the prompter answer in place of the user when a command asks for files, a
// folder or a decision. Files the window loads at its start, such as the saved list, have to be
// written before open().
class TestIntake : public QObject
{
    Q_OBJECT

private slots:
    void addCommand_readsPlaylistsAndRemembersTheFolder();
    void addCommand_cancelled_changesNothing();
    void addFolderCommand_takesAFolderAsADrop();
    void addDialog_startsInTheMusicFolder_data();
    void addDialog_startsInTheMusicFolder();
    void drops_onWindowAndList_scanFoldersAndSave();
    void rowDraggedInTheList_movesAndSaves();
    void fileArguments_addedAfterTheSavedList();
    void handOverBeforeTheStartUp_joinsAfterTheSavedList();
    void startEntries_toldOnlyForTheirKind_data();
    void startEntries_toldOnlyForTheirKind();
    void lossySources_noticeSaysConvertingLosesQuality();
    void folderArgument_atTheFirstStart_takenLikeADrop();
    void droppedFolder_keptAcrossARestart();
    void droppedImageAndSheet_tracksKeptAcrossARestart();
    void openedWith_sheetOrImageBesideItsSheet_takenAsTracks_data();
    void openedWith_sheetOrImageBesideItsSheet_takenAsTracks();
    void handOverDuringTheLogOffer_waitsForTheBatchsEnd();
    void handOverDuringTheOptions_waitsUntilTheyClose();
};

void TestIntake::addCommand_readsPlaylistsAndRemembersTheFolder()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    const QString music = f.path("music/");
    QVERIFY(QDir().mkpath(music));
    TestSupport::writeWav(music + "a.wav", 0.1);
    TestSupport::writeWav(music + "b.wav", 0.1);
    TestSupport::writeWav(music + "c.wav", 0.1);
    // The playlist names c before b, so the expected order a, c, b shows that its own order is
    // kept and not sorted. Its entries are relative to the playlist's folder, and its extension in
    // capitals must be recognised all the same.
    QVERIFY(TestSupport::writeAll(music + "list.M3U", "#EXTM3U\nc.wav\nb.wav\n"));

    QList<QStringList> filters;
    QStringList folders;
    QStringList names{music + "a.wav", music + "list.M3U"};
    QStringList chosenFilters;
    // Records what the dialog offers before changing anything in it, so the second opening shows
    // what the first one left behind. The names are captured by reference, which lets the test
    // change the answer between the two clicks.
    f.prompter.chooseWith = [&](QFileDialog &dialog) {
        filters.append(dialog.nameFilters());
        folders.append(dialog.directory().path());
        chosenFilters.append(dialog.selectedNameFilter());
        dialog.selectNameFilter("Playlists (*.m3u *.pls)"); // the user's choice of filter
        dialog.selectFile(names.join(' '));                 // what stands in the name box after the user's choice
        return names;
    };
    window.btnAdd->click();
    QCOMPARE(window.fileList().fullPaths(), (QStringList{music + "a.wav", music + "c.wav", music + "b.wav"}));
    QCOMPARE(filters.first(),
             (QStringList{"Audio Files (*.wav *.flac *.aif *.aiff *.aifc *.ogg *.oga *.opus *.caf *.w64 *.au *.m4a "
                          "*.m4b *.mp4 *.wv *.ape *.tta *.wma *.asf *.mp3 *.mp2 *.mp1 *.mpa *.ac3 *.dsf *.dff *.cue)",
                          "Wave Files (*.wav)", "Cue Sheets (*.cue)", "Playlists (*.m3u *.pls)", "All Files (*)"}));
    QCOMPARE(window.globals().LastOpenDir, music);
    QVERIFY(readAll(window.settingsFile().fileName()).contains(("LastOpenDir=" + music).toUtf8()));
    // The saved list has one full path per line, and the last line ends in "\r\n" too. The
    // playlist itself is not saved, only the files it named.
    QCOMPARE(listFile(f), (QStringList{music + "a.wav", music + "c.wav", music + "b.wav"}).join("\r\n") + "\r\n");
    QVERIFY(window.fileList().FListChanged());
    // Looks up the name box by the object name Qt's own file dialog gives it. A box that is not
    // found yields a text of its own, so it cannot pass for an empty box in the check below.
    const auto nameBox = [&] {
        const auto *box = window.OpenDialog().findChild<QLineEdit *>("fileNameEdit");
        return box ? box->text() : QString("<no name box>");
    };
    QCOMPARE(nameBox(), QString()); // two names chosen: the box is cleared for the next time

    names = QStringList{music + "a.wav"};
    window.btnAdd->click();
    // The variable ends in a slash and QDir drops it, so the dialog's folder is compared with the
    // path as QDir gives it.
    QCOMPARE(folders.last(), QDir(music).path());
    QCOMPARE(nameBox(), QString("a.wav")); // one name chosen: it stays
    // Only the name box is cleared: the filter the user chose is there at each opening.
    QCOMPARE(chosenFilters,
             (QStringList{"Audio Files (*.wav *.flac *.aif *.aiff *.aifc *.ogg *.oga *.opus *.caf *.w64 *.au *.m4a "
                          "*.m4b *.mp4 *.wv *.ape *.tta *.wma *.asf *.mp3 *.mp2 *.mp1 *.mpa *.ac3 *.dsf *.dff *.cue)",
                          "Playlists (*.m3u *.pls)"}));
}

void TestIntake::addFolderCommand_takesAFolderAsADrop()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    QVERIFY(QDir().mkpath(f.path("library/Album/CD 2")));
    // The expected order puts the folder's own files before those of its subfolder. The ".flac"
    // file holds wave data, which does not keep it off the list.
    for (const char *name : {"library/Album/02.flac", "library/Album/10.wav", "library/Album/CD 2/01.wav"})
        TestSupport::writeWav(f.path(name), 0.1);
    QVERIFY(TestSupport::writeAll(f.path("library/Album/cover.jpg"), QByteArray(64, '\xff')));
    QString startedIn;
    // Keeps the folder the picker would start in, then answers as if the user had chosen the
    // library folder.
    f.prompter.pickFolderWith = [&](const QString &start) {
        startedIn = start;
        return f.path("library");
    };
    // From the list's menu, or by its shortcut.
    QVERIFY(window.PopupMenu1->actions().contains(window.ActionAddFolder));
    QCOMPARE(window.ActionAddFolder->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    window.ActionAddFolder->trigger();
    QCOMPARE(startedIn, UserFolders::musicFolder());
    QCOMPARE(window.fileList().fullPaths(),
             (QStringList{f.path("library/Album/02.flac"), f.path("library/Album/10.wav"),
                          f.path("library/Album/CD 2/01.wav")}));
    QCOMPARE(window.skipNotice().text(), QString("1 file not added: 1 JPG file"));
    // The folder remembered is the chosen one itself, with a slash at its end, and neither its
    // parent nor the subfolder where files were found.
    QCOMPARE(window.globals().LastOpenDir, f.path("library/"));
    // Cancelled: nothing changes.
    f.prompter.pickFolderWith = [](const QString &) {
        return QString();
    };
    window.ActionAddFolder->trigger();
    QCOMPARE(window.fileList().count(), 3);
}

void TestIntake::addCommand_cancelled_changesNothing()
{
    WindowFixture f(ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    // Taken before the click and compared byte for byte afterwards, so a cancelled dialog may not
    // even write another folder to the settings.
    const QByteArray settings = readAll(window.settingsFile().fileName());
    // An empty answer is a cancelled dialog. If the first filter is not the expected one, a name
    // is returned instead, so the command no longer takes the way of a cancelled dialog.
    f.prompter.chooseWith = [](QFileDialog &dialog) {
        return dialog.nameFilters().first() == "MPEG Audio Files (*.mp3 *.mp2 *.mp1 *.mpa)"
                   ? QStringList()
                   : QStringList{"wrong filters"};
    };
    window.fileList().countShown();
    window.btnAdd->click();
    QCOMPARE(window.fileList().count(), 0);
    QCOMPARE(readAll(window.settingsFile().fileName()), settings);
    QVERIFY(window.fileList().FListChanged());
}

void TestIntake::addDialog_startsInTheMusicFolder_data()
{
    QTest::addColumn<bool>("musicFolder");
    QTest::newRow("music folder") << true;
    QTest::newRow("none: home") << false;
}

void TestIntake::addDialog_startsInTheMusicFolder()
{
    QFETCH(bool, musicFolder);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Where no user-dirs file names one, the music folder is "Music" in the home folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    // A configuration folder set elsewhere could hold a user-dirs file that names another music
    // folder. Without the variable the lookup stays inside the temporary home.
    qunsetenv("XDG_CONFIG_HOME");
    // Puts the environment back on every way out, including the early return of a failed check,
    // because the other tests run in the same process. Declared before the fixture, it runs after
    // the window is gone, and the window never sees the old home return.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (!oldConfig.isEmpty())
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    if (musicFolder)
        QVERIFY(QDir(home.path()).mkdir("Music"));
    // Opened only now, with the home folder already changed and "Music" made where the row asks
    // for it.
    WindowFixture f(ProgramDescription::mirrosk());
    TFormMain &window = f.open();
    QString folder;
    f.prompter.chooseWith = [&](QFileDialog &dialog) {
        folder = dialog.directory().path();
        return QStringList();
    };
    window.btnAdd->click();
    QCOMPARE(folder, musicFolder ? home.filePath("Music") : home.path());
}

void TestIntake::drops_onWindowAndList_scanFoldersAndSave()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    // The only file in the dropped folder lies one level down, so it is found only if subfolders
    // are scanned.
    const QString folder = f.path("dropped");
    QVERIFY(QDir().mkpath(folder + "/sub"));
    TestSupport::writeWav(folder + "/sub/deep.wav", 0.1);
    TestSupport::writeWav(f.path("single.wav"), 0.1);
    TestSupport::writeWav(f.path("listed.wav"), 0.1);
    QVERIFY(TestSupport::writeAll(f.path("playlist.pls"), "[playlist]\nNumberOfEntries=1\nFile1=listed.wav\n"));

    // Folder and file arrive in one drop, and the rows follow the order of the drop: what the
    // folder holds first, then the single file.
    TestSupport::dropFiles(&window, {folder, f.path("single.wav")});
    QCOMPARE(window.fileList().fullPaths(), (QStringList{folder + "/sub/deep.wav", f.path("single.wav")}));
    QCOMPARE(listFile(f), window.fileList().fullPaths().join("\r\n") + "\r\n");
    // The batch's own count has to follow the list at once, before a batch is started.
    QCOMPARE(window.batch().run().TotalFiles(), 2);

    // Qt delivers drops on an item view to its viewport, so the event goes there and not to the
    // view. The playlist's relative entry is found beside the playlist and joins after the rows
    // already there.
    TestSupport::dropFiles(window.ListViewFiles->viewport(), {f.path("playlist.pls")});
    QCOMPARE(window.fileList().fullPaths().last(), f.path("listed.wav"));
    QCOMPARE(listFile(f), window.fileList().fullPaths().join("\r\n") + "\r\n");
    // Neither drop may have asked or told the user anything through the prompter.
    QVERIFY(f.prompter.requests.isEmpty());
}

void TestIntake::rowDraggedInTheList_movesAndSaves()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
        TestSupport::writeWav(f.path(name), 0.1);
        QVERIFY(window.fileList().AddFile(f.path(name)));
    }
    window.ListViewFiles->setCurrentIndex(window.fileListModel().index(2, 0));
    // Sent by hand in place of a mouse drag, with the last row current. The third row goes to the
    // top: a, b, c becomes c, a, b.
    emit window.ListViewFiles->rowDropped(2, 0, false);
    QCOMPARE(window.fileList().fullPaths(), (QStringList{f.path("c.wav"), f.path("a.wav"), f.path("b.wav")}));
    // After the move nothing is selected or current, so no old row number points at a file that
    // has moved.
    QVERIFY(window.ListViewFiles->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!window.ListViewFiles->currentIndex().isValid());
    // Polled and not compared once, as the list need not be written yet when the signal returns.
    QTRY_COMPARE(listFile(f), window.fileList().fullPaths().join("\r\n") + "\r\n");
}

void TestIntake::fileArguments_addedAfterTheSavedList()
{
    WindowFixture f(ProgramDescription::tolvane());
    for (const char *name : {"saved.wav", "named.wav", "in list.wav"})
        TestSupport::writeWav(f.path(name), 0.1);
    // The window loads this list when it starts, so the file has to be there before open().
    QVERIFY(TestSupport::writeAll(f.path("Tolvane.lst"), (f.path("saved.wav") + "\r\n").toUtf8()));
    QVERIFY(TestSupport::writeAll(f.path("list.m3u"), "in list.wav\n"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(f.dir.path()); // a relative name is taken from where the program was started
    f.open({"named.wav", f.path("list.m3u"), f.path("missing.wav")});
    // Set back before the first check, so that a failure cannot leave the process in a folder that
    // goes away with the fixture.
    QDir::setCurrent(before);
    // The saved file comes first, then the arguments in their order, with the playlist's entry in
    // the playlist's place. The missing file gets no row.
    const QStringList expected{f.path("saved.wav"), f.path("named.wav"), f.path("in list.wav")};
    QCOMPARE(f.window->fileList().fullPaths(), expected);
    QCOMPARE(listFile(f), expected.join("\r\n") + "\r\n");
    QCOMPARE(f.window->batch().run().BatchState(), BatchStates::NotStarted); // listed, not started
}

void TestIntake::handOverBeforeTheStartUp_joinsAfterTheSavedList()
{
    WindowFixture f(ProgramDescription::tolvane());
    for (const char *name : {"saved.wav", "named.wav", "later.wav"})
        TestSupport::writeWav(f.path(name), 0.1);
    QVERIFY(TestSupport::writeAll(f.path("Tolvane.lst"), (f.path("saved.wav") + "\r\n").toUtf8()));
    // Built by hand and not through open(), so that the hand-over below can come before the event
    // loop has run the window's start-up.
    f.window =
        std::make_unique<TFormMain>(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), f.executable()),
                                    QStringList{f.path("named.wav")}, f.prompter);
    // A later start that found the new window listening hands over before the window has loaded its list.
    f.window->takeHandedOver({f.path("later.wav")});
    QTRY_VERIFY(f.window->isVisible());
    const QStringList expected{f.path("saved.wav"), f.path("named.wav"), f.path("later.wav")};
    // Although it was handed over before anything was loaded, the later file has to stand last,
    // behind the saved list and the window's own argument. The list is polled because the start-up
    // runs in the event loop.
    QTRY_COMPARE(f.window->fileList().fullPaths(), expected);
    QCOMPARE(listFile(f), expected.join("\r\n") + "\r\n");
}

void TestIntake::startEntries_toldOnlyForTheirKind_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("notice");
    // One file named twice, one that is missing and two blank entries. From the saved list or the
    // clipboard they have to come out as a single row with no notice.
    const QStringList gone{"present.wav", "missing.wav", "present.wav", "", "  "};
    QTest::newRow("saved list") << "list" << gone << "";
    QTest::newRow("clipboard") << "clipboard" << gone << "";
    // A missing file named on the command line goes untold as well. The count is 1 for the picture
    // alone, which exists but is of a kind the list does not take.
    QTest::newRow("command line") << "arguments" << QStringList{"missing.wav", "present.wav", "cover.jpg"}
                                  << "1 file not added: 1 JPG file";
}

void TestIntake::startEntries_toldOnlyForTheirKind()
{
    QFETCH(QString, from);
    QFETCH(QStringList, entries);
    QFETCH(QString, notice);
    WindowFixture f(ProgramDescription::tolvane());
    TestSupport::writeWav(f.path("present.wav"), 0.1);
    QVERIFY(TestSupport::writeAll(f.path("cover.jpg"), QByteArray(100, '\xff')));
    QStringList paths;
    // Blank entries are passed on as they are: with the folder's path in front they would no
    // longer be blank lines.
    for (const QString &entry : entries)
        paths.append(entry.trimmed().isEmpty() ? entry : f.path(entry));
    QStringList arguments;
    if (from == "list") {
        QVERIFY(TestSupport::writeAll(f.path("Tolvane.lst"), (paths.join("\r\n") + "\r\n").toUtf8()));
    } else if (from == "clipboard") {
        QGuiApplication::clipboard()->setText(paths.join('\n'));
        arguments = QStringList{"-c"}; // the clipboard's list, without starting the batch
    } else {
        arguments = paths;
    }
    f.open(arguments);
    QCOMPARE(f.window->fileList().fullPaths(), QStringList{f.path("present.wav")});
    QCOMPARE(f.window->skipNotice().isVisible(), !notice.isEmpty());
    if (!notice.isEmpty())
        QCOMPARE(f.window->skipNotice().text(), notice);

    // Later, a drop tells of a missing file; the line goes with the next command.
    TestSupport::dropFiles(f.window.get(), {f.path("missing.wav")});
    QCOMPARE(f.window->skipNotice().text(), QString("1 file not added: 1 not found"));
    QVERIFY(f.window->skipNotice().isVisible());
    // With its action disabled, the button still counts as the next command and hides the line,
    // but no modal options dialog opens to hold up the test.
    f.window->ActionOptions->setEnabled(false);
    f.window->btnOptions->click();
    QVERIFY(!f.window->skipNotice().isVisible());
}

void TestIntake::lossySources_noticeSaysConvertingLosesQuality()
{
    WindowFixture f(ProgramDescription::tolvane());
    TestSupport::writeWav(f.path("song.wav"), 0.1);
    QVERIFY(TestSupport::writeMpegFrames(f.path("podcast.mp3"), 10));
    f.open();
    // One file of each sort: the wave file joins without a word, the MP3 file joins with a
    // warning, and the missing file is only counted.
    TestSupport::dropFiles(f.window.get(), {f.path("song.wav"), f.path("podcast.mp3"), f.path("missing.wav")});
    QCOMPARE(f.window->fileList().fullPaths(), (QStringList{f.path("song.wav"), f.path("podcast.mp3")}));
    QVERIFY(f.window->skipNotice().isVisible());
    // What was not added stands on the first line, the warning about quality on the second. The
    // wave file is counted in neither.
    QCOMPARE(f.window->skipNotice().text(),
             QString("1 file not added: 1 not found\n1 MP3 file added: coding it again as MP3 loses quality"));
}

void TestIntake::folderArgument_atTheFirstStart_takenLikeADrop()
{
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir().mkpath(f.path("album/CD 2")));
    // The expected order sorts numbers by value, 2 before 10, and puts the subfolder's file last.
    // The picture holds wave data too, yet it is turned away as a JPG file: the name decides here,
    // not the content.
    for (const char *name :
         {"album/10 - end.wav", "album/2 - middle.wav", "album/CD 2/1 - more.wav", "album/cover.jpg"})
        TestSupport::writeWav(f.path(name), 0.1);
    f.open({f.path("album")});
    QCOMPARE(
        f.window->fileList().fullPaths(),
        (QStringList{f.path("album/2 - middle.wav"), f.path("album/10 - end.wav"), f.path("album/CD 2/1 - more.wav")}));
    QCOMPARE(f.window->skipNotice().text(), QString("1 file not added: 1 JPG file"));
}

void TestIntake::droppedFolder_keptAcrossARestart()
{
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir().mkpath(f.path("music/Album/CD 1")));
    TestSupport::writeWav(f.path("music/Album/CD 1/01.wav"), 0.5);
    TestSupport::writeWav(f.path("single.wav"), 0.5);
    f.open();
    TestSupport::dropFiles(f.window.get(), {f.path("music/Album"), f.path("single.wav")});
    // Read while the window is open, since listFile() needs it; the comparison follows once the
    // window is gone.
    const QString list = listFile(f);
    // Closing and then destroying the window ends the first run. The next open() builds a new one
    // that knows only what was saved to disk.
    f.window->close();
    f.window.reset();

    // The list keeps its one path per line; the folder the rows came with is kept beside it.
    QCOMPARE(list, f.path("music/Album/CD 1/01.wav") + "\r\n" + f.path("single.wav") + "\r\n");
    // The file holds a row's path followed by the folder it is relative to, here the parent of the
    // dropped folder. With "music/" taken off, "Album/CD 1/01" is left, which the batch puts under
    // "out/". The file dropped singly has no entry and lands directly in "out/".
    QCOMPARE(readAll(f.path("Tolvane.origins")),
             (f.path("music/Album/CD 1/01.wav") + "\r\n" + f.path("music/") + "\r\n").toUtf8());
    TFormMain &window = f.open();
    window.globals().KeepFolders = true;
    window.globals().OutDir = f.path("out/");
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QVERIFY(QFileInfo::exists(f.path("out/Album/CD 1/01.mp3")));
    QVERIFY(QFileInfo::exists(f.path("out/single.mp3")));
    // Once no row came with a folder, the file beside the list goes.
    QVERIFY(!QFileInfo::exists(f.path("Tolvane.origins")));
}

void TestIntake::droppedImageAndSheet_tracksKeptAcrossARestart()
{
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir().mkpath(f.path("rip")));
    TestSupport::writeWav(f.path("rip/Disc.wav"), 2.0);
    // Cue times are minutes, seconds and frames, with 75 frames to a second. The second track
    // starts at 00:01:30, which is 1 + 30/75 = 1.4 seconds, so the 2 seconds of the image split
    // into tracks of 1.4 and 0.6 seconds.
    QVERIFY(TestSupport::writeAll(f.path("rip/Disc.cue"), "TITLE \"Live\"\nFILE \"Disc.wav\" WAVE\n"
                                                          "  TRACK 01 AUDIO\n    TITLE \"Opening\"\n"
                                                          "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                                          "    TITLE \"Encore\"\n    INDEX 01 00:01:30\n"));
    f.open();
    // The image first: it still comes in as the sheet's tracks only.
    TestSupport::dropFiles(f.window.get(), {f.path("rip/Disc.wav"), f.path("rip/Disc.cue")});
    // Asks for the window and its model at every call, so the same helper serves both the first
    // window and the one opened after the restart.
    const auto captions = [&] {
        QStringList shown;
        const QAbstractItemModel *model = f.window->ListViewFiles->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, 0).data().toString());
        return shown;
    };
    QCOMPARE(captions(), (QStringList{"Disc.cue · 01 - Opening", "Disc.cue · 02 - Encore"}));
    // A track is saved as the sheet's path with the track's number behind it, as if the sheet were
    // a folder. The restart below has to turn these lines back into the same two rows.
    QCOMPARE(listFile(f), f.path("rip/Disc.cue/1") + "\r\n" + f.path("rip/Disc.cue/2") + "\r\n");
    f.window->close();
    f.window.reset();

    TFormMain &window = f.open();
    QCOMPARE(captions(), (QStringList{"Disc.cue · 01 - Opening", "Disc.cue · 02 - Encore"}));
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 2);
    // The tracks are written beside the image, named by number and title from the sheet.
    QVERIFY(QFileInfo::exists(f.path("rip/01 - Opening.mp3")));
    QVERIFY(QFileInfo::exists(f.path("rip/02 - Encore.mp3")));
}

void TestIntake::openedWith_sheetOrImageBesideItsSheet_takenAsTracks_data()
{
    // The column holds pairs, a sheet's file name followed by its text, so the number of entries
    // has to be even. An empty list leaves the image without a sheet.
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("expected");
    const QString sheet = "FILE \"Disc 1.flac\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"Opening\"\n"
                          "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    TITLE \"Encore\"\n    INDEX 01 00:01:30\n";
    // This sheet names the other image in its FILE line, so it must not claim "Disc 1.flac"
    // although it lies in the same folder.
    const QString other = "FILE \"Disc 2.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    const QStringList tracks{"Disc 1.cue · 01 - Opening", "Disc 1.cue · 02 - Encore"};
    QTest::newRow("the sheet") << QStringList{"Disc 1.cue", sheet} << "Disc 1.cue" << tracks;
    QTest::newRow("the image beside its sheet") << QStringList{"Disc 1.cue", sheet} << "Disc 1.flac" << tracks;
    // A sheet of another disc beside it, read first by its name, does not keep the image from its own sheet.
    QTest::newRow("the image beside its sheet and another")
        << QStringList{"A other disc.cue", other, "Disc 1.cue", sheet} << "Disc 1.flac" << tracks;
    QTest::newRow("the image beside another disc's sheet")
        << QStringList{"Disc 2.cue", other} << "Disc 1.flac" << QStringList{"Disc 1.flac"};
    QTest::newRow("the image with no sheet") << QStringList{} << "Disc 1.flac" << QStringList{"Disc 1.flac"};
}

void TestIntake::openedWith_sheetOrImageBesideItsSheet_takenAsTracks()
{
    QFETCH(QStringList, sheets);
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);
    WindowFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir().mkpath(f.path("rip")));
    // Both images are there in each row, so the sheets written below are what makes the
    // difference.
    QVERIFY(TestSupport::albumTrack(f.path("rip/Disc 1.flac"), 0.5, "Live", 1, "Live", 2.0));
    QVERIFY(TestSupport::albumTrack(f.path("rip/Disc 2.flac"), 0.5, "Later", 2, "Live", 1.0));
    // Steps through the pairs: for two sheets i is 0 and then 2, with the text at i + 1.
    for (qsizetype i = 0; i + 1 < sheets.size(); i += 2)
        QVERIFY(TestSupport::writeAll(f.path("rip/" + sheets[i]), sheets[i + 1].toUtf8()));
    // As a file manager starts the program for the one file chosen.
    f.open({f.path("rip/" + argument)});
    QStringList shown;
    const QAbstractItemModel *model = f.window->ListViewFiles->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown.append(model->index(row, 0).data().toString());
    QCOMPARE(shown, expected);
    QVERIFY(f.window->skipNotice().text().isEmpty());
    // Only the rows that expect two tracks are converted. The check that no "Disc 1.mp3" appears
    // shows that the image is not also converted as a whole.
    if (expected.size() == 2) {
        f.runBatch();
        QCOMPARE(f.window->batch().run().DoneCount(), 2);
        QVERIFY(QFileInfo::exists(f.path("rip/01 - Opening.mp3")));
        QVERIFY(QFileInfo::exists(f.path("rip/02 - Encore.mp3")));
        QVERIFY(!QFileInfo::exists(f.path("rip/Disc 1.mp3")));
    }
}

void TestIntake::handOverDuringTheLogOffer_waitsForTheBatchsEnd()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    // Text in place of wave data makes the first batch fail, and the error brings up the offer of
    // the log, the moment this test is about.
    QVERIFY(TestSupport::writeAll(f.path("broken.wav"), "not a wave at all"));
    TestSupport::writeWav(f.path("later.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("broken.wav")));
    QString logAtTheSecondStart;
    // Set if the hand-over starts a batch or changes the list while the question is still open;
    // "broken.wav" has to remain the only row until then.
    bool nested = false;
    // Stands in for the message boxes. The offer of the log is where the hand-over is slipped in
    // and is then declined; other messages are answered with Ok.
    f.prompter.answerWith = [&](const MessageRequest &request) {
        if (request.text.startsWith("At least one error occurred")) {
            // A later start with "-C" arrives while the first batch offers its log.
            QGuiApplication::clipboard()->setText(f.path("later.wav"));
            window.takeHandedOver({"-C"});
            nested = nested || window.batch().isRunning() || window.fileList().count() != 1;
            return int(DialogResult::No);
        }
        return int(DialogResult::Ok);
    };
    // Connected after "broken.wav" was added, so it fires for the handed-over file. The log is
    // read at that moment, before the second batch can write its own, and has to name the broken
    // file already.
    connect(&window.fileList(), &FileQueue::fileAdded, &window,
            [&] { logAtTheSecondStart = QString::fromUtf8(readAll(f.path("Tolvane.log"))); });
    f.runBatch();
    QVERIFY(!nested);
    // After the first batch's end, its log written, the handed-over file joins and its batch runs.
    QTRY_COMPARE_WITH_TIMEOUT(window.batch().run().DoneCount(), 1, 10000);
    // The file can count as done before the batch has ended, so the test waits for the end as well
    // before it looks at the result and the log.
    QTRY_VERIFY(!window.batch().isBusy());
    QVERIFY2(logAtTheSecondStart.contains("broken.wav"), qPrintable(logAtTheSecondStart));
    QVERIFY(QFileInfo(f.path("later.mp3")).size() > 0);
    QVERIFY(QString::fromUtf8(readAll(f.path("Tolvane.log"))).contains("Encoded one file in "));
}

void TestIntake::handOverDuringTheOptions_waitsUntilTheyClose()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("later.wav"), 0.1);
    // Stays at -1 if the timer never ran, which the check for 0 tells apart from a list that was
    // still empty.
    int rowsWhileOpen = -1;
    // Has to be set up before the options open, because trigger() returns only when the dialog
    // closes. The timer fires in the dialog's own event loop, hands over the file, counts the rows
    // and then closes the dialog.
    QTimer::singleShot(100, &window, [&] {
        window.takeHandedOver({f.path("later.wav")});
        rowsWhileOpen = window.fileList().count();
        // Passes over dialogs the window merely keeps hidden and rejects the open one, without
        // which the trigger below would not return.
        for (QDialog *dialog : window.findChildren<QDialog *>()) {
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    window.ActionOptions->trigger();
    QCOMPARE(rowsWhileOpen, 0);
    // The file joins only after the options have closed, through the event loop, so the list is
    // polled.
    QTRY_COMPARE(window.fileList().fullPaths(), QStringList{f.path("later.wav")});
}

QTEST_MAIN(TestIntake)
#include "tst_intake.moc"
