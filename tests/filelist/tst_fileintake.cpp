#include "apperror.h"
#include "fileintake.h"
#include "filelistmodel.h"
#include "files.h"
#include "programdescription.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <memory>

namespace {

/** An encoder's list over a temporary folder. */
struct Fixture
{
    QTemporaryDir dir;
    TGlobalVars globals;
    std::unique_ptr<FileListModel> model;

    Fixture()
    {
        globals.FileTypes = ProgramDescription::tolvane().fileTypes;
        model = std::make_unique<FileListModel>(ProgramDescription::tolvane(), globals.FileTypes);
    }

    QString make(const QString &relative, const QByteArray &content = "x")
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        TestSupport::writeAll(path, content);
        return path;
    }

    QStringList listed() const { return model->fullPaths(); }
};

/** The entries of a folder in the order the file system gives them, as a scan meets them. */
QStringList folderOrder(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

class TestFileIntake : public QObject
{
    Q_OBJECT

private slots:
    void scanFolder_depthFirstWithHiddenFilesAndNoLinkLoop();
    void playlists_readWhereverTheyArrive();
    void selfIncludingPlaylists_readOnce();
    void unreadablePlaylist_reportedOnlyWhenNamed();
};

void TestFileIntake::scanFolder_depthFirstWithHiddenFilesAndNoLinkLoop()
{
    Fixture f;
    const QString top = f.dir.filePath("top");
    f.make("top/a.wav");
    f.make("top/.hidden.wav");
    f.make("top/notes.txt");
    f.make("top/sub/b.WAV");
    f.make("top/sub/deeper/c.wav");
    f.make("top/z.wav");
    QVERIFY(QFile::link(top, top + "/sub/loop")); // a link back up: followed, it would never end
    QVERIFY(QFile::link(top + "/a.wav", top + "/sub/link to a.wav"));

    FileIntake intake(*f.model);
    intake.addDropped(top);

    // Depth first in the file system's own order: a subfolder's files stand where the subfolder is met.
    QStringList expected;
    const std::function<void(const QString &)> walk = [&](const QString &folder) {
        for (const QString &name : folderOrder(folder)) {
            const QString path = folder + '/' + name;
            const QFileInfo info(path);
            if (info.isDir() && !info.isSymLink())
                walk(path);
            else if (info.isFile() && !name.endsWith(".txt"))
                expected.append(path);
        }
    };
    walk(top);
    QCOMPARE(f.listed(), expected);
    QCOMPARE(f.listed().size(), 6);
    QCOMPARE(intake.added(), 6);
}

void TestFileIntake::playlists_readWhereverTheyArrive()
{
    Fixture f;
    const QString a = f.make("music/a.wav");
    const QString b = f.make("music/b.wav");
    const QString c = f.make("music/c.wav");
    f.make("music/inner.pls", "[playlist]\nNumberOfEntries=1\nFile1=c.wav\n");
    const QString outer = f.make("music/outer.m3u", "a.wav\ninner.pls\n");
    f.make("drop/list.M3U", "../music/b.wav\n");

    FileIntake(*f.model).AddFiles({outer});
    QCOMPARE(f.listed(), (QStringList{a, c}));
    FileIntake(*f.model).addDropped(f.dir.filePath("drop"));
    QCOMPARE(f.listed().size(), 3);
    QCOMPARE(f.listed().last(), f.dir.filePath("drop/") + "../music/b.wav");
    QVERIFY(QFileInfo(f.listed().last()).canonicalFilePath() == QFileInfo(b).canonicalFilePath());
    for (const QString &path : f.listed())
        QVERIFY2(!path.endsWith(".m3u", Qt::CaseInsensitive) && !path.endsWith(".pls"), qPrintable(path));
}

void TestFileIntake::selfIncludingPlaylists_readOnce()
{
    Fixture f;
    const QString a = f.make("a.wav");
    const QString b = f.make("b.wav");
    const QString first = f.make("first.m3u", "a.wav\nsecond.m3u\nfirst.m3u\n");
    f.make("second.m3u", "first.m3u\nb.wav\n");
    FileIntake intake(*f.model);
    intake.AddFiles({first, first});
    QCOMPARE(f.listed(), (QStringList{a, b}));
}

void TestFileIntake::unreadablePlaylist_reportedOnlyWhenNamed()
{
    Fixture f;
    const QString a = f.make("a.wav");
    const QString b = f.make("b.wav");
    f.make("nested.m3u", "missing.m3u\nb.wav\n");
    // Met inside another playlist, the missing one is passed over.
    FileIntake(*f.model).AddFiles({a, f.dir.filePath("nested.m3u")});
    QCOMPARE(f.listed(), (QStringList{a, b}));

    QString raised;
    try {
        FileIntake(*f.model).AddFiles({f.dir.filePath("missing.m3u"), f.make("c.wav")});
    } catch (const AppError &error) {
        raised = error.message();
    }
    QCOMPARE(raised, QString("I/O error 2"));
    QCOMPARE(f.listed().size(), 2); // names after the failure are not taken
}

QTEST_GUILESS_MAIN(TestFileIntake)
#include "tst_fileintake.moc"
