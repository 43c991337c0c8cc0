/*
 * Exercises taking files into a program's list from named files, playlists, dropped folders and
 * folder scans. Apart from the skippedSummary table, the tests build real files in a temporary
 * folder through Fixture, let FileIntake work on the fixture's FileQueue, and compare the
 * resulting paths, in some tests also what was skipped or will lose quality. The queue outlives
 * the intakes, so where a test uses several of them on one model, their files add up.
 */
#include "apperror.h"
#include "fileintake.h"
#include "filequeue.h"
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
    // Declared before the model so that it outlives it; FileTypes must be set before the model is
    // built from it.
    TGlobalVars globals;
    std::unique_ptr<FileQueue> model;

    Fixture()
    {
        globals.FileTypes = ProgramDescription::tolvane().fileTypes;
        model = std::make_unique<FileQueue>(ProgramDescription::tolvane(), globals.FileTypes);
    }

    // Makes the parent folders first, so a name such as music/a.wav works at once, and returns the
    // full path for later comparison. One byte of content is enough, as these tests go by names
    // and not by sound data.
    QString make(const QString &relative, const QByteArray &content = "x")
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        TestSupport::writeAll(path, content);
        return path;
    }

    QStringList listed() const { return model->fullPaths(); }
};

} // namespace

class TestFileIntake : public QObject
{
    Q_OBJECT

private slots:
    void scanFolder_depthFirstWithHiddenFilesAndNoLinkLoop();
    void skippedSummary_data();
    void skippedSummary();
    void skipped_fromDialogAndPlaylist();
    void playlists_readWhereverTheyArrive();
    void selfIncludingPlaylists_readOnce();
    void unreadablePlaylist_reportedOnlyWhenNamed();
    void folderScan_takesEveryKindTheDecoderReads();
    void lossySources_toldThatConvertingLosesQuality();
    void audioFilesIn_theFolderOwnSoundFilesOnly();
};

void TestFileIntake::scanFolder_depthFirstWithHiddenFilesAndNoLinkLoop()
{
    Fixture f;
    const QString top = f.dir.filePath("top");
    // Made out of order: the disk's own order is no order.
    for (const char *name : {"top/z.wav", "top/10.wav", "top/B.wav", "top/a.wav", "top/2.wav", "top/.hidden.wav",
                             "top/notes.txt", "top/sub/deeper/c.wav", "top/sub/b.WAV"})
        f.make(name);
    QVERIFY(QFile::link(top, top + "/sub/loop")); // a link back up: followed, it would never end
    // A link to a file, unlike the link to a folder above, is taken under its own name, even
    // though a.wav is already listed.
    QVERIFY(QFile::link(top + "/a.wav", top + "/sub/link to a.wav"));

    FileIntake intake(*f.model);
    intake.addDropped(top);

    // Depth first in name order as a file manager shows it: numbers as numbers, letter case aside; a subfolder's
    // files stand where the subfolder falls in that order.
    QStringList expected;
    for (const char *name : {".hidden.wav", "2.wav", "10.wav", "a.wav", "B.wav", "sub/b.WAV", "sub/deeper/c.wav",
                             "sub/link to a.wav", "z.wav"})
        expected.append(top + '/' + name);
    QCOMPARE(f.listed(), expected);
    QCOMPARE(intake.added(), expected.size());
    // The text file is told about; the link back up is no file to tell about.
    QCOMPARE(FileIntake::skippedSummary(intake.skipped()), QString("1 file not added: 1 TXT file"));
}

void TestFileIntake::skippedSummary_data()
{
    using Offer = FileQueue::Offer;
    QTest::addColumn<QList<FileIntake::Skipped>>("skipped");
    QTest::addColumn<QString>("summary");
    QTest::newRow("nothing") << QList<FileIntake::Skipped>{} << "";
    // Letter case is set aside when counting: a.flac and b.FLAC make 2 FLAC files, placed where
    // the first of them was met, ahead of the missing file that came between.
    QTest::newRow("kinds in the order met, counted") << QList<FileIntake::Skipped>{{"/m/a.flac", Offer::NotAccepted},
                                                                                   {"/m/gone.wav", Offer::NotFound},
                                                                                   {"/m/b.FLAC", Offer::NotAccepted}}
                                                     << "3 files not added: 2 FLAC files, 1 not found";
    // README has no extension to name its kind by, so it counts as another type. One of a kind is
    // worded in the singular.
    QTest::newRow("one of each") << QList<FileIntake::Skipped>{{"/m/song.mp3", Offer::NotAccepted},
                                                               {"/m/README", Offer::NotAccepted},
                                                               {"/m/a.wav", Offer::AlreadyListed}}
                                 << "3 files not added: 1 MP3 file, 1 file of another type, 1 already in the list";
    QTest::newRow("several without an extension")
        << QList<FileIntake::Skipped>{{"/m/x", Offer::NotAccepted}, {"/m/y", Offer::NotAccepted}}
        << "2 files not added: 2 files of another type";
}

void TestFileIntake::skippedSummary()
{
    QFETCH(QList<FileIntake::Skipped>, skipped);
    QFETCH(QString, summary);
    QCOMPARE(FileIntake::skippedSummary(skipped), summary);
}

void TestFileIntake::skipped_fromDialogAndPlaylist()
{
    Fixture f;
    const QString a = f.make("a.wav");
    const QString midi = f.make("b.mid");
    // Read after the MIDI file, the playlist gives a.wav, which is listed, and two entries counted
    // as not found, the stream address among them. The a.wav named last in the call is then
    // already listed: 1 + 2 + 1 makes 4.
    f.make("list.m3u", "a.wav\nmissing.wav\nhttp://radio.example.org/stream\n");
    FileIntake intake(*f.model);
    intake.AddFiles({midi, f.dir.filePath("list.m3u"), a});
    QCOMPARE(f.listed(), QStringList{a});
    QCOMPARE(FileIntake::skippedSummary(intake.skipped()),
             QString("4 files not added: 1 MID file, 2 not found, 1 already in the list"));
    QCOMPARE(FileIntake::skippedLine(intake.skipped().first()), "not added, not a file this program converts: " + midi);
}

void TestFileIntake::playlists_readWhereverTheyArrive()
{
    Fixture f;
    const QString a = f.make("music/a.wav");
    const QString b = f.make("music/b.wav");
    const QString c = f.make("music/c.wav");
    f.make("music/inner.pls", "[playlist]\nNumberOfEntries=1\nFile1=c.wav\n");
    // The inner playlist is read at the place where it stands, and its c.wav is looked up beside
    // it, so the list becomes a.wav, c.wav.
    const QString outer = f.make("music/outer.m3u", "a.wav\ninner.pls\n");
    f.make("drop/list.M3U", "../music/b.wav\n");

    FileIntake(*f.model).AddFiles({outer});
    QCOMPARE(f.listed(), (QStringList{a, c}));
    FileIntake(*f.model).addDropped(f.dir.filePath("drop"));
    QCOMPARE(f.listed().size(), 3);
    // The entry is joined to the playlist's folder as written, with the .. left in, so the next
    // check compares canonical paths to show that it is the same file as b.wav.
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
    // The playlists name each other, this one also names itself, and the call names it twice.
    // Reading takes a.wav, then enters second.m3u, which passes over first.m3u and gives b.wav;
    // without that, the reading would go round without end.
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
        // c.wav is made on disk before AddFiles starts, being an argument, so it stays off the
        // list because of the failure and not because it is missing.
        FileIntake(*f.model).AddFiles({f.dir.filePath("missing.m3u"), f.make("c.wav")});
    } catch (const AppError &error) {
        raised = error.message();
    }
    // Had nothing been raised, the text would still be empty and this comparison would fail.
    QCOMPARE(raised, QString("I/O error 2"));
    QCOMPARE(f.listed().size(), 2); // names after the failure are not taken
}

void TestFileIntake::folderScan_takesEveryKindTheDecoderReads()
{
    Fixture f;
    QStringList made;
    // The names run from a to p so that the order of making is also the order of listing, and one
    // list serves for both.
    for (const char *name : {"a.m4a", "b.M4B", "c.mp4", "d.wv", "e.ape", "f.tta", "g.wma", "h.asf", "i.mp3", "j.mp2",
                             "k.mp1", "l.mpa", "m.ac3", "n.dsf", "o.dff", "p.flac"})
        made.append(f.make(QString("album/") + name));
    f.make("album/q.mid");
    FileIntake intake(*f.model);
    intake.ScanFolder(f.dir.filePath("album"));
    QCOMPARE(f.listed(), made);
    QCOMPARE(intake.skipped().size(), 1);
}

void TestFileIntake::lossySources_toldThatConvertingLosesQuality()
{
    Fixture f;
    // a.mp3 and c.MP3 are counted together although b.flac stands between them, and the FLAC file
    // is not mentioned. The single MP2 file gets its own part, worded in the singular.
    const QStringList names{f.make("a.mp3"), f.make("b.flac"), f.make("c.MP3"), f.make("d.mp2")};
    FileIntake intake(*f.model);
    intake.AddFiles(names);
    QCOMPARE(f.listed(), names);
    QCOMPARE(intake.lossySummary(), QString("2 MP3 files added: coding them again as MP3 loses quality; 1 MP2 file "
                                            "added: coding it again as MP3 loses quality"));
    // MP3 is what the decoder takes: nothing to say.
    TGlobalVars globals;
    globals.FileTypes = ProgramDescription::mirrosk().fileTypes;
    FileQueue decoderList(ProgramDescription::mirrosk(), globals.FileTypes);
    FileIntake decoderIntake(decoderList);
    decoderIntake.AddFiles({names.first()});
    QCOMPARE(decoderList.count(), 1);
    QCOMPARE(decoderIntake.lossySummary(), QString());
}

void TestFileIntake::audioFilesIn_theFolderOwnSoundFilesOnly()
{
    Fixture f;
    const QString top = f.dir.filePath("top");
    for (const char *name : {"top/a.flac", "top/.hidden.wav", "top/B.WAV", "top/notes.txt", "top/list.m3u",
                             "top/disc.flac", "top/sub/c.flac", "top/z.flac"})
        f.make(name);
    // This sheet names disc.flac, which keeps that file out of the result. The one below names no
    // file, so it holds nothing back.
    f.make("top/disc.cue", "FILE \"disc.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    f.make("top/liner.cue", "Recorded live in one take.\n");
    f.make("other/d.flac");
    QVERIFY(QFile::link(f.dir.filePath("other/d.flac"), top + "/link.flac"));
    QVERIFY(QFile::link(f.dir.filePath("other"), top + "/linked folder"));

    QStringList found = FileIntake::audioFilesIn(top, *f.model);
    // Sorted so that the test does not depend on the order in which files are found. The sort goes
    // by character code, which puts B.WAV before a.flac, unlike the order of a dropped folder.
    found.sort();
    // Hidden files too, as a dropped folder lists them; no sheet, playlist or image a sheet names, nothing below, and
    // no link, whose file lives elsewhere.
    QStringList expected;
    for (const char *name : {".hidden.wav", "B.WAV", "a.flac", "z.flac"})
        expected.append(top + '/' + name);
    QCOMPARE(found, expected);
    QVERIFY(FileIntake::audioFilesIn(f.dir.filePath("missing"), *f.model).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileIntake)
#include "tst_fileintake.moc"
