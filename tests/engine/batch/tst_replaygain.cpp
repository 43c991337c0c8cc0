// ReplayGain and names from tags through the real LAME, on tagged files sox and flac made: gains as an
// independent scanner (loudgain) reads them off the MP3s, albums whose files did not all convert, and names made
// from tags that two files share.

#include "audiotools.h"
#include "batchcontroller.h"
#include "fileintake.h"
#include "filelistmodel.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

using TestSupport::make;
using TestSupport::SessionFixture;

namespace {

/** The MP3's ReplayGain values as players read them from its ID3v2 tag, by key; empty for none. */
QMap<QString, QString> replayGainOf(const QString &mp3)
{
    QMap<QString, QString> values;
    TagLib::MPEG::File file(QFile::encodeName(mp3).constData());
    if (!file.ID3v2Tag())
        return values;
    for (const auto &[key, list] : file.ID3v2Tag()->properties()) {
        const QString name = QString::fromStdString(key.to8Bit(true));
        if (name.startsWith("REPLAYGAIN_"))
            values.insert(name, QString::fromStdString(list.toString().to8Bit(true)));
    }
    return values;
}

double decibels(const QString &gain)
{
    return gain.section(' ', 0, 0).toDouble();
}

/** What loudgain makes of the files as one album: each file's gain by its name, and the album's under "Album". */
QMap<QString, double> loudgainOf(const QStringList &mp3s)
{
    QProcess scanner;
    scanner.start("loudgain", QStringList{"-a", "-s", "i", "-O"} + mp3s);
    QMap<QString, double> gains;
    if (!scanner.waitForFinished(120000) || scanner.exitCode() != 0)
        return gains;
    for (const QString &line : QString::fromUtf8(scanner.readAllStandardOutput()).split('\n')) {
        const QStringList columns = line.split('\t');
        if (columns.size() > 8 && columns[8].endsWith(" dB"))
            gains.insert(QFileInfo(columns[0]).fileName(), decibels(columns[8]));
    }
    return gains;
}

struct Fixture : SessionFixture
{
    Fixture()
        : SessionFixture(ProgramDescription::tolvane())
    {}

    /** A tagged FLAC of pink noise at the level given, as a ripper's album track. */
    bool track(const QString &name, double volume, const QString &title, int number, const QString &album = "Record")
    {
        const QString wav = path(name + ".wav");
        return make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "6", "brownnoise", "vol",
                            QString::number(volume)}) &&
               make("flac", {"--silent", "--delete-input-file", "--tag=ARTIST=Band", "--tag=ALBUM=" + album,
                             "--tag=TITLE=" + title, "--tag=TRACKNUMBER=" + QString::number(number), wav, "-o",
                             path(name + ".flac")});
    }
};

} // namespace

class TestReplayGain : public QObject
{
    Q_OBJECT

private slots:
    void album_gainsAgreeWithAnIndependentScanner();
    void withoutTheOption_noReplayGainAtAll();
    void albumWithAFailedFile_othersKeepTheirTrackGain();
    void twoSourcesOneName_theSecondKeepsItsSource();
};

void TestReplayGain::album_gainsAgreeWithAnIndependentScanner()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.path("in")));
    QVERIFY(f.track("in/a", 0.08, "Quiet", 1));
    QVERIFY(f.track("in/b", 0.3, "Middle", 2));
    QVERIFY(f.track("in/c", 0.9, "Loud", 3));
    f.globals.ReplayGain = true;
    f.globals.OutDir = f.path("out/");
    f.globals.NamePattern = "%artist%/%album%/%track% - %title%";
    FileIntake(f.fileList).ScanFolder(f.path("in"));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 3, qPrintable(f.run().RunLog().join('\n')));

    const QString album = f.path("out/Band/Record/");
    const QStringList names{"01 - Quiet.mp3", "02 - Middle.mp3", "03 - Loud.mp3"};
    QStringList mp3s;
    for (const QString &name : names)
        mp3s.append(album + name);
    const QMap<QString, double> scanned = loudgainOf(mp3s);
    QCOMPARE(scanned.size(), 4);
    for (const QString &name : names) {
        const QMap<QString, QString> written = replayGainOf(album + name);
        QCOMPARE(written.keys(), (QStringList{"REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_PEAK", "REPLAYGAIN_TRACK_GAIN",
                                              "REPLAYGAIN_TRACK_PEAK"}));
        QVERIFY2(
            std::abs(decibels(written["REPLAYGAIN_TRACK_GAIN"]) - scanned[name]) <= 0.3,
            qPrintable(name + ": " + written["REPLAYGAIN_TRACK_GAIN"] + " against " + QString::number(scanned[name])));
        QVERIFY2(std::abs(decibels(written["REPLAYGAIN_ALBUM_GAIN"]) - scanned["Album"]) <= 0.3,
                 qPrintable(written["REPLAYGAIN_ALBUM_GAIN"] + " against " + QString::number(scanned["Album"])));
        QVERIFY(written["REPLAYGAIN_TRACK_GAIN"].endsWith(" dB"));
        QVERIFY(written["REPLAYGAIN_TRACK_PEAK"].toDouble() > 0 && written["REPLAYGAIN_TRACK_PEAK"].toDouble() <= 1);
    }
    // The quiet track is raised and the loud one lowered; the album keeps their difference.
    QVERIFY(scanned["01 - Quiet.mp3"] > scanned["03 - Loud.mp3"] + 10);
    // Still whole after the album's tag went in.
    for (const QString &mp3 : mp3s)
        QVERIFY2(std::abs(TestSupport::mp3Seconds(mp3) - 6.0) < 0.1, qPrintable(mp3));
}

void TestReplayGain::withoutTheOption_noReplayGainAtAll()
{
    Fixture f;
    QVERIFY(f.track("a", 0.3, "Song", 1));
    QVERIFY(f.fileList.AddFile(f.path("a.flac")));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QVERIFY(replayGainOf(f.path("a.mp3")).isEmpty());
}

void TestReplayGain::albumWithAFailedFile_othersKeepTheirTrackGain()
{
    Fixture f;
    QVERIFY(f.track("a", 0.2, "One", 1));
    QVERIFY(f.track("b", 0.5, "Two", 2));
    f.globals.ReplayGain = true;
    f.globals.Delete = true;
    f.globals.OutDir = f.path("out/");
    // A folder where the second file's output would go: LAME cannot write it.
    QVERIFY(QDir().mkpath(f.path("out/b.mp3")));
    QVERIFY(f.fileList.AddFile(f.path("a.flac")));
    QVERIFY(f.fileList.AddFile(f.path("b.flac")));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), 1);
    QCOMPARE(replayGainOf(f.path("out/a.mp3")).keys(), (QStringList{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
    QVERIFY2(f.run().RunLog().contains("the album gain of \"Record\" was not written: not every file of the album "
                                       "was converted; its files keep their track gain"),
             qPrintable(f.run().RunLog().join('\n')));
}

void TestReplayGain::twoSourcesOneName_theSecondKeepsItsSource()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.path("cd1")) && QDir().mkpath(f.path("cd2")));
    QVERIFY(f.track("cd1/01", 0.3, "Intro", 1));
    QVERIFY(f.track("cd2/01", 0.3, "Intro", 1));
    f.globals.Delete = true;
    f.globals.OutDir = f.path("out/");
    f.globals.NamePattern = "%album%/%track% %title%";
    QVERIFY(f.fileList.AddFile(f.path("cd1/01.flac")));
    QVERIFY(f.fileList.AddFile(f.path("cd2/01.flac")));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), 1);
    QVERIFY(QFileInfo::exists(f.path("out/Record/01 Intro.mp3")));
    QVERIFY(!QFileInfo::exists(f.path("cd1/01.flac")));
    QVERIFY(QFileInfo::exists(f.path("cd2/01.flac")));
    QVERIFY(f.run().RunLog().contains(
        QString("another file of this batch is written to \"%1\"").arg(f.path("out/Record/01 Intro.mp3"))));
}

QTEST_GUILESS_MAIN(TestReplayGain)
#include "tst_replaygain.moc"
