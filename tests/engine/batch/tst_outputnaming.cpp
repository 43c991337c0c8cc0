// The naming the batch and the options dialog's preview share: the preview names what the batch will write, and a
// source's tags are read again once the naming forgets them, as each new batch makes it.

#include "audiotools.h"
#include "filequeue.h"
#include "outputnaming.h"
#include "programdescription.h"
#include "tglobalvars.h"
#include "wavfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestOutputNaming : public QObject
{
    Q_OBJECT

private slots:
    void preview_namesThePlannedOutput_data();
    void preview_namesThePlannedOutput();
    void forgottenTags_areReadAgain();
    void emptyQueue_previewsNothing();
};

namespace {

struct Fixture
{
    QTemporaryDir dir;
    TGlobalVars globals;
    FileQueue queue{ProgramDescription::tolvane(), globals.FileTypes};
    OutputNaming naming{globals, ProgramDescription::tolvane().outputExtension};

    Fixture() { globals.FileTypes = ProgramDescription::tolvane().fileTypes; }

    /** A tagged FLAC in a folder of its own, listed as if it came in with the folder above it. */
    QString tagged(const QString &title)
    {
        QDir().mkpath(dir.filePath("in/Rock"));
        const QString wav = dir.filePath("take.wav");
        TestSupport::writeWav(wav, 0.1);
        const QString flac = dir.filePath("in/Rock/take.flac");
        if (!TestSupport::make("flac", {"--silent", "-f", "--tag=ARTIST=Band", "--tag=ALBUM=Record",
                                        "--tag=TRACKNUMBER=3", "--tag=TITLE=" + title, wav, "-o", flac}))
            return {};
        return flac;
    }
};

} // namespace

void TestOutputNaming::preview_namesThePlannedOutput_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("outDir");
    QTest::addColumn<bool>("keepFolders");
    QTest::addColumn<QString>("preview");

    QTest::newRow("own name, beside the source") << "" << false << false << "take.mp3";
    QTest::newRow("own name, kept folders in the output folder") << "" << true << true << "Rock/take.mp3";
    QTest::newRow("pattern with folders, output folder")
        << "%artist%/%album%/%track% - %title%" << true << true << "Band/Record/03 - Song.mp3";
    QTest::newRow("pattern with folders, beside the source")
        << "%artist%/%album%/%track% - %title%" << false << false << "Band/Record/03 - Song.mp3";
    QTest::newRow("pattern of a name only, kept folders") << "%title%" << true << true << "Rock/Song.mp3";
}

void TestOutputNaming::preview_namesThePlannedOutput()
{
    QFETCH(QString, pattern);
    QFETCH(bool, outDir);
    QFETCH(bool, keepFolders);
    QFETCH(QString, preview);

    Fixture f;
    const QString flac = f.tagged("Song");
    QVERIFY(!flac.isEmpty());
    QCOMPARE(f.queue.offerFile(flac, f.dir.filePath("in/")), FileQueue::Offer::Added);
    f.globals.OutDir = outDir ? f.dir.filePath("out/") : QString();
    f.globals.KeepFolders = keepFolders;
    f.globals.NamePattern = pattern;

    QCOMPARE(f.naming.preview(f.queue, pattern), preview);
    // What the preview shows is where the batch writes, below the output folder or the source's.
    const QString base = outDir ? f.globals.OutDir : f.dir.filePath("in/Rock/");
    const TFileItem &item = f.queue.item(0);
    QCOMPARE(f.naming.plannedOutputPath(item, f.naming.nameOf(item)), base + preview);
}

void TestOutputNaming::forgottenTags_areReadAgain()
{
    Fixture f;
    const QString flac = f.tagged("Song");
    QVERIFY(!flac.isEmpty());
    QVERIFY(f.queue.AddFile(flac));
    QCOMPARE(f.naming.preview(f.queue, "%title%"), QString("Song.mp3"));

    QVERIFY(TestSupport::make("metaflac", {"--remove-tag=TITLE", "--set-tag=TITLE=Other", flac}));
    // Within one batch the tags are read once: the start checks and the start name the same output.
    QCOMPARE(f.naming.preview(f.queue, "%title%"), QString("Song.mp3"));
    f.naming.forgetTags();
    QCOMPARE(f.naming.preview(f.queue, "%title%"), QString("Other.mp3"));
}

void TestOutputNaming::emptyQueue_previewsNothing()
{
    Fixture f;
    QCOMPARE(f.naming.preview(f.queue, "%artist% - %title%"), QString());
}

QTEST_GUILESS_MAIN(TestOutputNaming)
#include "tst_outputnaming.moc"
