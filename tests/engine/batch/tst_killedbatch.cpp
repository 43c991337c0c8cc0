// A batch over a saved list of a few hundred short files, killed with SIGKILL together with its converters in the
// middle: the list it leaves names every file not converted yet, and of the converted ones at most those that were
// converting when it died.
#include "filelistfile.h"
#include "files.h"
#include "inifile.h"
#include "userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>

namespace {

constexpr int FileCount = 300;
constexpr int Jobs = 3;

} // namespace

class TestKilledBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedBatch_listNamesEveryFileNotConverted_data();
    void killedBatch_listNamesEveryFileNotConverted();

private:
    QTemporaryDir m_sources;
    QStringList m_paths;
};

void TestKilledBatch::initTestCase()
{
    // One short tone made by sox, copied: the batch's work is the converters' starts and ends, not their audio.
    const QString tone = m_sources.filePath("tone.wav");
    QCOMPARE(
        QProcess::execute("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "0.2", "sine", "440"}), 0);
    for (int i = 0; i < FileCount; ++i)
        m_paths.append(m_sources.filePath(QString("take %1.wav").arg(i, 3, 10, QChar(u'0'))));
}

void TestKilledBatch::killedBatch_listNamesEveryFileNotConverted_data()
{
    QTest::addColumn<int>("killAfter");
    QTest::newRow("a few converted") << 10;
    QTest::newRow("half converted") << FileCount / 2;
}

void TestKilledBatch::killedBatch_listNamesEveryFileNotConverted()
{
    QFETCH(int, killAfter);
    QTemporaryDir dir;
    const QString executable = dir.filePath("Tolvane");
    QVERIFY(QFile::link(QStandardPaths::findExecutable("lame"), dir.filePath("Lame")));
    IniFile ini(dir.filePath("Tolvane.ini"));
    QVERIFY(
        TestSupport::writeAll(ini.fileName(), QString("[General]\r\nPlaySound=0\r\nJobs=%1\r\n").arg(Jobs).toUtf8()));
    const QString folder = dir.filePath("music") + '/';
    QVERIFY(QDir().mkpath(folder));
    QStringList paths;
    for (const QString &source : std::as_const(m_paths)) {
        paths.append(folder + QFileInfo(source).fileName());
        QVERIFY(QFile::copy(m_sources.filePath("tone.wav"), paths.last()));
    }
    FileListFile list(UserFolders(executable, true), ini);
    list.save(paths);
    const auto converted = [&] {
        QStringList done;
        for (const QString &path : std::as_const(paths)) {
            if (QFileInfo::exists(QString(path).replace(".wav", ".mp3")))
                done.append(path);
        }
        return done;
    };

    QProcess batch;
    batch.start(TOLVANE_LISTEDBATCH, {executable});
    QVERIFY(batch.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(converted().size() >= killAfter, 60000);
    // The batch leads its own group: it and its converters die at one instant.
    QCOMPARE(::kill(-pid_t(batch.processId()), SIGKILL), 0);
    QVERIFY(batch.waitForFinished(10000));
    QCOMPARE(batch.exitStatus(), QProcess::CrashExit);

    const QStringList done = converted();
    QVERIFY2(done.size() < FileCount, "the batch ended before it was killed");
    // What the next start reads, the journal's converted files taken off the list.
    const QStringList saved = FileListFile(UserFolders(executable, true), ini).savedPaths();
    QStringList stillListed;
    for (const QString &path : std::as_const(paths)) {
        const bool isDone = done.contains(path);
        if (!isDone)
            QVERIFY2(saved.contains(path), qPrintable("not converted, yet not listed: " + path));
        else if (saved.contains(path))
            stillListed.append(path);
    }
    QVERIFY2(stillListed.size() <= Jobs, qPrintable(stillListed.join(", ")));
    // In the list's order still, and nothing else in it.
    QCOMPARE(saved.size(), FileCount - done.size() + stillListed.size());
    QStringList inOrder = paths;
    inOrder.removeIf([&](const QString &path) { return !saved.contains(path); });
    QCOMPARE(saved, inOrder);
}

QTEST_GUILESS_MAIN(TestKilledBatch)
#include "tst_killedbatch.moc"
