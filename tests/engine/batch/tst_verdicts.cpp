// Which endings of a converter run may cost the user a source file, and which faults from outside may stall a
// batch: none. In every case the batch goes on, tells the user, deletes no source whose output was not judged
// done and leaves no cut-short output behind.

#include "batchcontroller.h"
#include "filequeue.h"
#include "programdescription.h"
#include "redirector.h"
#include "sessionfixture.h"
#include "testsupport.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>

using TestSupport::readAll;
using TestSupport::SessionFixture;

namespace {

QString errorLine(const QString &source)
{
    return "An error occurred while trying to encode \"" + source + "\"!";
}

/** An encoder's session with Delete on, so that a wrongly judged file would cost its source. */
struct Fixture : SessionFixture
{
    Fixture()
        : SessionFixture(ProgramDescription::tolvane())
    {
        globals.Delete = true;
    }

    /**
     * Lists WAV files of the given length. A fault the test brings about while the first file converts needs a
     * first file long enough (a minute takes LAME half a second here) to be caught converting on any machine.
     */
    QStringList addWaves(const QStringList &names, double seconds)
    {
        QStringList paths;
        for (const QString &name : names)
            paths.append(add(name, seconds));
        return paths;
    }
};

} // namespace

class TestVerdicts : public QObject
{
    Q_OBJECT

private slots:
    void converterKilledMidFile_keepsTheSource();
    void standInEndings_data();
    void standInEndings();
    void notAWave_failsWithoutTheConverter();
    void unwritableListFile_batchStillEnds();
    void converterRemovedMidBatch_restFailAndStay();
    void sourceGoneBeforeItsTurn_failsWithoutTheConverter();
    void outputFolderRemovedMidBatch_isMadeAgain();
    void outputFolderBecomesAFile_restFailAndStay();
    void fullDisk_cutOutputGoesSourceStays();
    void blockedLogFile_batchEndsAndTells();
};

void TestVerdicts::converterKilledMidFile_keepsTheSource()
{
    Fixture f;
    QStringList paths = f.addWaves({"long.wav"}, 240);
    paths += f.addWaves({"short.wav"}, 0.5);
    pid_t killed = 0;
    f.whileConverting([&] {
        killed = f.controller.jobs().front()->processId();
        ::kill(killed, SIGKILL);
    });

    f.runBatch();
    QVERIFY(killed > 0);
    QVERIFY(QFileInfo::exists(paths.at(0)));
    QVERIFY(!QFileInfo::exists(paths.at(1)));
    QCOMPARE(f.fileList.fullPaths(), QStringList{paths.at(0)});
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.run().RunLog().mid(0, 2), (QStringList{"LAME was ended by signal 9", errorLine(paths.at(0))}));
    // What LAME wrote before it died is cut short: nothing beside the source may look converted.
    QVERIFY(!QFileInfo::exists(f.path("long.mp3")));
    QVERIFY(QFileInfo(f.path("short.mp3")).size() > 0);
}

void TestVerdicts::standInEndings_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("done");
    QTest::newRow("returns 0") << 0 << 0 << true;
    QTest::newRow("returns 1 after the table") << 1 << 0 << false;
    QTest::newRow("crashes after the table") << 0 << int(SIGSEGV) << false;
}

void TestVerdicts::standInEndings()
{
    QFETCH(int, exitStatus);
    QFETCH(int, signal);
    QFETCH(bool, done);
    Fixture f;
    f.globals.ConverterPath = TestSupport::standInConverter(
        f.dir.path(), TestSupport::capturedChunks("lame3100-encode-two-seconds.txt"), 0, exitStatus, signal);
    QVERIFY(!f.globals.ConverterPath.isEmpty());
    const QString source = f.add("a.wav", 2.0);

    f.runBatch();
    // The closing histogram is read only once the progress table has begun.
    QVERIFY(f.run().RunLog().contains("   kbps        LR    MS  %     long switch short %"));
    QCOMPARE(f.run().DoneCount(), done ? 1 : 0);
    QCOMPARE(QFileInfo::exists(source), !done);
    QCOMPARE(QFileInfo::exists(f.path("a.mp3")), done); // the stand-in wrote it in every case
    QCOMPARE(f.fileList.count(), done ? 0 : 1);
    QCOMPARE(f.run().RunLog().contains(errorLine(source)), !done);
    QCOMPARE(f.host.questions, done ? QStringList() : QStringList{"view log"});
}

void TestVerdicts::notAWave_failsWithoutTheConverter()
{
    Fixture f;
    QByteArray noise(4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QVERIFY(TestSupport::writeAll(f.path("noise.wav"), noise));
    QVERIFY(TestSupport::writeAll(f.path("empty.wav"), {}));
    TestSupport::writeWav(f.path("whole.wav"), 0.3);
    QVERIFY(TestSupport::writeAll(f.path("cut.wav"), readAll(f.path("whole.wav")).left(30)));
    const QStringList bad{f.path("noise.wav"), f.path("empty.wav"), f.path("cut.wav")};
    for (const QString &path : bad)
        QVERIFY(f.fileList.AddFile(path));
    QVERIFY(f.fileList.AddFile(f.path("whole.wav")));

    f.runBatch();
    QCOMPARE(f.fileList.fullPaths(), bad);
    for (const QString &path : bad) {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY(f.run().RunLog().contains(errorLine(path)));
        QVERIFY(!QFileInfo::exists(QString(path).replace(".wav", ".mp3"))); // the converter never ran on it
    }
    QVERIFY(QFileInfo(f.path("whole.mp3")).size() > 0);
    QVERIFY(!QFileInfo::exists(f.path("whole.wav")));
    QCOMPARE(f.run().FailCount(), 3);
}

void TestVerdicts::unwritableListFile_batchStillEnds()
{
    SessionFixture f(ProgramDescription::tolvane());
    f.add("a.wav", 0.3);
    f.add("b.wav", 0.3);
    QVERIFY(QDir().mkpath(f.session.listFile().fileName()));

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.run().DoneCount(), 2);
    QVERIFY(QFileInfo(f.path("b.mp3")).size() > 0);
    QVERIFY(readAll(f.path("Tolvane.log")).contains("Encoded 2 files in "));
    QVERIFY(!f.host.errors().isEmpty());
    // An unsaved list is no failure of the batch: a window would close when the user asked for that.
    QCOMPARE(f.host.summaries.size(), 1);
    QCOMPARE(f.host.summaries.first().ending, BatchSummary::Ending::Finished);
    QCOMPARE(f.host.summaries.first().failCount, 0);
    QVERIFY(!f.controller.isRunning());
}

void TestVerdicts::converterRemovedMidBatch_restFailAndStay()
{
    Fixture f;
    QStringList paths = f.addWaves({"a.wav"}, 60);
    paths += f.addWaves({"b.wav", "c.wav"}, 1);
    f.whileConverting([&] { QVERIFY(QFile::remove(f.globals.ConverterPath)); });

    f.runBatch();
    QCOMPARE(f.run().BatchState(), BatchStates::Finished);
    QCOMPARE(f.run().DoneCount(), 1);
    // The first start that could not find the converter fails its file and ends the batch: every later file would
    // meet the same. The last file stays listed for a later batch, unmarked.
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.fileList.fullPaths(), (QStringList{paths.at(2), paths.at(1)}));
    QVERIFY(!QFileInfo::exists(paths.at(0)));
    QVERIFY(QFileInfo::exists(paths.at(1)) && QFileInfo::exists(paths.at(2)));
    QVERIFY(!QFileInfo::exists(f.path("b.mp3")) && !QFileInfo::exists(f.path("c.mp3")));
    QVERIFY(f.run().RunLog().contains(errorLine(paths.at(1))));
    QVERIFY(!f.run().RunLog().contains(errorLine(paths.at(2))));
    // Told once; then the question about the log.
    QCOMPARE(f.host.errors().size(), 1);
    QVERIFY2(f.host.errors().first().contains("Error creating process : "), qPrintable(f.host.errors().first()));
    QCOMPARE(f.host.questions.last(), QString("view log"));
}

void TestVerdicts::sourceGoneBeforeItsTurn_failsWithoutTheConverter()
{
    Fixture f;
    QStringList paths = f.addWaves({"a.wav"}, 60);
    paths += f.addWaves({"gone.wav", "c.wav"}, 1);
    f.whileConverting([&] { QVERIFY(QFile::remove(paths.at(1))); });

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 2);
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(f.fileList.fullPaths(), QStringList{paths.at(1)});
    QVERIFY(f.run().RunLog().contains(errorLine(paths.at(1))));
    QVERIFY(!QFileInfo::exists(f.path("gone.mp3")));
    QVERIFY(QFileInfo(f.path("c.mp3")).size() > 0);
}

void TestVerdicts::outputFolderRemovedMidBatch_isMadeAgain()
{
    Fixture f;
    f.globals.OutDir = f.path("out") + '/';
    QStringList paths = f.addWaves({"a.wav"}, 60);
    paths += f.addWaves({"b.wav"}, 1);
    f.whileConverting([&] { QVERIFY(QDir(f.path("out")).removeRecursively()); });

    f.runBatch();
    // The first file's output went with the folder: it failed and keeps its source; the next file made the
    // folder again.
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.fileList.fullPaths(), QStringList{paths.at(0)});
    QVERIFY(QFileInfo::exists(paths.at(0)));
    QVERIFY(!QFileInfo::exists(paths.at(1)));
    QVERIFY(QFileInfo(f.path("out/b.mp3")).size() > 0);
    QVERIFY(!QFileInfo::exists(f.path("out/a.mp3")));
}

void TestVerdicts::outputFolderBecomesAFile_restFailAndStay()
{
    Fixture f;
    f.globals.OutDir = f.path("out") + '/';
    QStringList paths = f.addWaves({"a.wav"}, 60);
    paths += f.addWaves({"b.wav", "c.wav"}, 1);
    f.whileConverting([&] {
        QVERIFY(QDir(f.path("out")).removeRecursively());
        QVERIFY(TestSupport::writeAll(f.path("out"), "a file where the folder was"));
    });

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 0);
    // a.wav's output went with the folder; the folder could not be made for b.wav, which ends the batch: c.wav
    // would meet the same, and stays listed.
    QCOMPARE(f.run().FailCount(), 2);
    QCOMPARE(f.fileList.count(), 3);
    for (const QString &path : paths)
        QVERIFY(QFileInfo::exists(path));
    QCOMPARE(readAll(f.path("out")), QByteArray("a file where the folder was"));
    // "I/O error 17", the system's "file exists", told once.
    QCOMPARE(f.host.errors().size(), 1);
    QVERIFY2(f.host.errors().first().contains("I/O error 17"), qPrintable(f.host.errors().first()));
}

void TestVerdicts::fullDisk_cutOutputGoesSourceStays()
{
    Fixture f;
    // LAME's own words when it cannot write its output, after the table began; the stand-in has written a part.
    QList<QByteArray> chunks = TestSupport::capturedChunks("lame3100-encode-two-seconds.txt").mid(0, 4);
    chunks.append("Error writing mp3 output \n");
    f.useStandIn(chunks, 0, 1);
    const QString source = f.add("a.wav", 1);

    f.runBatch();
    QCOMPARE(f.run().FailCount(), 1);
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(!QFileInfo::exists(f.path("a.mp3")));
    QVERIFY(f.run().RunLog().contains(errorLine(source)));
    QCOMPARE(f.host.questions, QStringList{"view log"});
}

void TestVerdicts::blockedLogFile_batchEndsAndTells()
{
    SessionFixture f(ProgramDescription::tolvane());
    QVERIFY(QDir(f.dir.path()).mkdir("Tolvane.log"));
    f.add("a.wav", 1);
    f.add("b.wav", 1);
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 2);
    QCOMPARE(f.fileList.count(), 0);
    QCOMPARE(f.host.errors().size(), 1);
    QVERIFY2(f.host.errors().first().contains(f.path("Tolvane.log")), qPrintable(f.host.errors().first()));
    // The next batch still runs.
    f.add("c.wav", 1);
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
}

QTEST_GUILESS_MAIN(TestVerdicts)
#include "tst_verdicts.moc"
