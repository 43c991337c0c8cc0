// ReplayGain and names from tags through the real LAME, on tagged files sox and flac made: gains as an
// independent scanner (loudgain) reads them off the MP3s, albums whose files did not all convert or were not all
// listed, and names made from tags that two files share.

#include "audiotools.h"
#include "batchcontroller.h"
#include "cuesheet.h"
#include "failure.h"
#include "fileintake.h"
#include "filequeue.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

using TestSupport::albumTrack;
using TestSupport::decibels;
using TestSupport::loudgainOf;
using TestSupport::make;
using TestSupport::SessionFixture;

namespace {

/** The MP3's ReplayGain values as players read them from its ID3v2 tag, by key; empty for none. */
QMap<QString, QString> replayGainOf(const QString &mp3)
{
    // QMap keeps its keys sorted, so keys() returns them in alphabetical order: album gain, album
    // peak, track gain, track peak. The lists the tests compare with must be written in that
    // order.
    QMap<QString, QString> values;
    TagLib::MPEG::File file(QFile::encodeName(mp3).constData());
    // Without a create argument ID3v2Tag() gives null when the file has no such tag. An empty map
    // therefore cannot tell an untagged MP3 from one that was not made, so the tests check the
    // batch's counts before they rely on it.
    if (!file.ID3v2Tag())
        return values;
    for (const auto &[key, list] : file.ID3v2Tag()->properties()) {
        const QString name = QString::fromStdString(key.to8Bit(true));
        // TagLib's property map holds its keys in upper case, so one spelling of the prefix is
        // enough here, however the tag's own description was cased.
        if (name.startsWith("REPLAYGAIN_"))
            values.insert(name, QString::fromStdString(list.toString().to8Bit(true)));
    }
    return values;
}

// The tests use it in one order: make the tracks, set the globals, fill the list, call runBatch(),
// and then read the counts, the log and the tags of the MP3s.
struct Fixture : SessionFixture
{
    Fixture()
        : SessionFixture(ProgramDescription::tolvane())
    {}

    /** A tagged FLAC of noise at the level given, as a ripper's album track. */
    bool track(const QString &name, double volume, const QString &title, int number, const QString &album = "Record",
               double seconds = 6)
    {
        // The name comes without its extension and may hold a folder, as in "cd1/01". The tests
        // make that folder first.
        return albumTrack(path(name + ".flac"), volume, title, number, album, seconds);
    }
    /** The album "Record" of three tracks of differing loudness, a.flac to c.flac, in the folder. */
    bool threeTracks(const QString &folder)
    {
        // The chain ends at the first step that fails, and the caller's QVERIFY reports it. From
        // 0.08 to 0.9 is a factor of 11.25, about 21 dB, which leaves ample room for the album
        // test to ask for more than 10 dB between the quiet and the loud track.
        return QDir().mkpath(path(folder)) && track(folder + "/a", 0.08, "Quiet", 1) &&
               track(folder + "/b", 0.3, "Middle", 2) && track(folder + "/c", 0.9, "Loud", 3);
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row. A QVERIFY or QCOMPARE
// that fails returns from its function, so the checks stand in order, with the ones that later
// lines depend on first.
class TestReplayGain : public QObject
{
    Q_OBJECT

private slots:
    void album_gainsAgreeWithAnIndependentScanner();
    void fedSources_gainsAgreeWithAnIndependentScanner_data();
    void fedSources_gainsAgreeWithAnIndependentScanner();
    void withoutTheOption_noReplayGainAtAll();
    void albumWithAFailedFile_othersKeepTheirTrackGain();
    void albumPartlyKept_noAlbumGainInItsNewFile_data();
    void albumPartlyKept_noAlbumGainInItsNewFile();
    void albumPartlyListed_noAlbumGainInItsFiles_data();
    void albumPartlyListed_noAlbumGainInItsFiles();
    void sheetPartlyListed_noAlbumGainInItsTracks_data();
    void sheetPartlyListed_noAlbumGainInItsTracks();
    void stoppedAtOnce_onlyTheWholeAlbumGetsItsGain();
    void twoSourcesOneName_theSecondKeepsItsSource();
};

// Converts a whole album in one batch, has loudgain scan the finished MP3s, and compares its
// figures with those in the tags. The scan is of the MP3s and not of the FLACs, so it measures
// what a player would decode.
void TestReplayGain::album_gainsAgreeWithAnIndependentScanner()
{
    Fixture f;
    QVERIFY(f.threeTracks("in"));
    f.globals.ReplayGain = true;
    f.globals.OutDir = f.path("out/");
    // The slashes make folders and the fields come from the tags: the first track, by Band on
    // Record, becomes out/Band/Record/01 - Quiet.mp3.
    f.globals.NamePattern = "%artist%/%album%/%track% - %title%";
    FileIntake(f.fileList).ScanFolder(f.path("in"));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 3, qPrintable(f.run().RunLog().join('\n')));

    const QString album = f.path("out/Band/Record/");
    const QStringList names{"01 - Quiet.mp3", "02 - Middle.mp3", "03 - Loud.mp3"};
    QStringList mp3s;
    for (const QString &name : names)
        mp3s.append(album + name);
    // The three files go to the scanner together, as the album's gain is a figure for the set and
    // cannot be had from scans of single files.
    const QMap<QString, double> scanned = loudgainOf(mp3s);
    // Three entries by file name and one under "Album". The map is const, so looking up a missing
    // key would quietly give 0.0; this check comes before the lookups for that reason.
    QCOMPARE(scanned.size(), 4);
    for (const QString &name : names) {
        const QMap<QString, QString> written = replayGainOf(album + name);
        // Compares the whole set of keys, so a value too many fails as well as one missing. It
        // also makes sure that the lookups below find real values and not the empty strings a
        // const map gives for missing keys.
        QCOMPARE(written.keys(), (QStringList{"REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_PEAK", "REPLAYGAIN_TRACK_GAIN",
                                              "REPLAYGAIN_TRACK_PEAK"}));
        QVERIFY2(
            std::abs(decibels(written["REPLAYGAIN_TRACK_GAIN"]) - scanned[name]) <= TestSupport::GainAgreementDb,
            qPrintable(name + ": " + written["REPLAYGAIN_TRACK_GAIN"] + " against " + QString::number(scanned[name])));
        QVERIFY2(std::abs(decibels(written["REPLAYGAIN_ALBUM_GAIN"]) - scanned["Album"]) <=
                     TestSupport::GainAgreementDb,
                 qPrintable(written["REPLAYGAIN_ALBUM_GAIN"] + " against " + QString::number(scanned["Album"])));
        QVERIFY(written["REPLAYGAIN_TRACK_GAIN"].endsWith(" dB"));
        // The peak is a plain factor without a unit, where 1 is full scale. The noise of these
        // tracks has to stay at or below it.
        QVERIFY(written["REPLAYGAIN_TRACK_PEAK"].toDouble() > 0 && written["REPLAYGAIN_TRACK_PEAK"].toDouble() <= 1);
    }
    // The quiet track is raised and the loud one lowered; the album keeps their difference.
    QVERIFY(scanned["01 - Quiet.mp3"] > scanned["03 - Loud.mp3"] + 10);
    // Still whole after the album's tag went in.
    for (const QString &mp3 : mp3s)
        QVERIFY2(std::abs(TestSupport::mp3Seconds(mp3) - 6.0) < 0.1, qPrintable(mp3));
}

void TestReplayGain::fedSources_gainsAgreeWithAnIndependentScanner_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("sound");
    // The program and its arguments that turn the WAV into the source under test. {wav} and {out}
    // stand for paths that are known only once the row's test has its folder.
    QTest::addColumn<QStringList>("packer");
    QTest::addColumn<QString>("file");
    // Whether the decoded source goes past full scale. It is expected to show both in the written
    // peak and in the decoded MP3.
    QTest::addColumn<bool>("overFullScale");
    QTest::newRow("WavPack") << 2 << "pinknoise vol 0.3" << QStringList{"wavpack", "-q", "{wav}", "-o", "{out}"}
                             << "noise.wv" << false;
    QTest::newRow("ALAC") << 2 << "pinknoise vol 0.3"
                          << QStringList{"ffmpeg", "-v", "error", "-i", "{wav}", "-c:a", "alac", "{out}"} << "noise.m4a"
                          << false;
    // A square wave near full scale, which AAC's coding takes 4 dB past it: brought under it for LAME and back.
    QTest::newRow("loud AAC") << 2 << "square 440 vol 0.98"
                              << QStringList{"ffmpeg", "-v", "error", "-i", "{wav}", "-c:a", "aac", "{out}"}
                              << "noise.m4a" << true;
    // Six channels go in, and an MP3 from LAME holds two at most, so the gain has to be that of
    // the downmix and not of the source's channels.
    QTest::newRow("5.1 FLAC, downmixed") << 6 << "pinknoise vol 0.3"
                                         << QStringList{"flac", "--silent", "{wav}", "-o", "{out}"} << "noise.flac"
                                         << false;
}

// Makes one source per row with the row's packer, converts it, and checks its track gain against
// the scanner and its peak against full scale. The peak is measured twice: as the tag states it,
// and from the MP3 decoded anew.
void TestReplayGain::fedSources_gainsAgreeWithAnIndependentScanner()
{
    QFETCH(int, channels);
    QFETCH(QString, sound);
    QFETCH(QStringList, packer);
    QFETCH(QString, file);
    QFETCH(bool, overFullScale);
    Fixture f;
    const QString wav = f.path("noise.wav");
    // sox wants each word as an argument of its own, hence the split: "pinknoise vol 0.3" follows
    // "synth 4" as three arguments and gives four seconds of noise at that level.
    QVERIFY(
        make("sox", QStringList{"-n", "-r", "44100", "-c", QString::number(channels), "-b", "16", wav, "synth", "4"} +
                        sound.split(' ')));
    // QFETCH made a local copy of the row's list, so it can be filled in place. In the WavPack row
    // the last argument, "{out}", becomes the full path of noise.wv.
    for (QString &argument : packer)
        argument.replace("{wav}", wav).replace("{out}", f.path(file));
    QVERIFY(make(packer.first(), packer.mid(1)));
    // Leaves the packed file as the one source of that name in the folder before the batch starts.
    QVERIFY(QFile::remove(wav));
    f.globals.ReplayGain = true;
    QVERIFY(f.fileList.AddFile(f.path(file)));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 1, qPrintable(f.run().RunLog().join('\n')));
    // OutDir is not set in this test, so the MP3 is expected beside its source, under the source's
    // base name.
    const QString mp3 = f.path("noise.mp3");
    const QMap<QString, QString> written = replayGainOf(mp3);
    const QMap<QString, double> scanned = loudgainOf({mp3});
    // Checked before the lookup, as a missing entry of the const map would read as a gain of 0.0
    // and give a misleading comparison.
    QVERIFY(scanned.contains("noise.mp3"));
    QVERIFY2(std::abs(decibels(written["REPLAYGAIN_TRACK_GAIN"]) - scanned["noise.mp3"]) <= 0.3,
             qPrintable(written["REPLAYGAIN_TRACK_GAIN"] + " against " + QString::number(scanned["noise.mp3"])));
    // What was above full scale still is, in the tag's peak and in what the MP3 decodes to as floats.
    QCOMPARE(written["REPLAYGAIN_TRACK_PEAK"].toDouble() > 1.2, overFullScale);
    // Raw 32-bit floats without a header. Integer samples would be clipped at full scale and hide
    // what this is to show. 4 dB is a factor of about 1.58, so the limit of 1.2 lies clear of both
    // full scale and the loud row's peak.
    QVERIFY(make("ffmpeg", {"-v", "error", "-i", mp3, "-f", "f32le", f.path("decoded.raw")}));
    const QByteArray decoded = TestSupport::readAll(f.path("decoded.raw"));
    float peak = 0;
    // Steps through the samples of all channels alike, four bytes at a time; the condition leaves
    // out an incomplete sample at the end. memcpy is used because the bytes need not be aligned
    // for a float. The file is little-endian, and the bytes are taken in the machine's own order.
    for (qsizetype at = 0; at + 4 <= decoded.size(); at += 4) {
        float sample = 0;
        std::memcpy(&sample, decoded.constData() + at, 4);
        peak = std::max(peak, std::abs(sample));
    }
    // Holds both ways: the loud row must exceed the limit, and the other rows must stay at or
    // under it.
    QVERIFY2((peak > 1.2f) == overFullScale, qPrintable(QString::number(peak)));
}

void TestReplayGain::withoutTheOption_noReplayGainAtAll()
{
    Fixture f;
    QVERIFY(f.track("a", 0.3, "Song", 1));
    QVERIFY(f.fileList.AddFile(f.path("a.flac")));
    f.runBatch();
    // Comes first because a missing MP3 would also give an empty map below and let the test pass
    // for the wrong reason.
    QCOMPARE(f.run().DoneCount(), 1);
    QVERIFY(replayGainOf(f.path("a.mp3")).isEmpty());
}

// One file of a two-track album fails. The other must keep the gain that is its own, but get no
// album gain, since a figure from one of two tracks would be wrong for the album.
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
    // contains() on a string list looks for an entry equal to the whole text, so the message must
    // stand in the log exactly so. It is spelled out here, while the other tests build it with
    // FileNotes::albumGainNotWritten(), so a change of wording shows up in this test.
    QVERIFY2(f.run().RunLog().contains(
                 "the album gain of \"Record\" was not written, as not every file of the album was converted in this "
                 "batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to "
                 "give every file the album's gain, list every file of the album and convert them again replacing the "
                 "outputs that exist"),
             qPrintable(f.run().RunLog().join('\n')));
    // Compares the whole list, so the album must be reported to the host once: a second report of
    // "Record" would fail too.
    QCOMPARE(f.host.partialAlbums, QStringList{"Record"});
}

void TestReplayGain::albumPartlyKept_noAlbumGainInItsNewFile_data()
{
    // The overwrite rule travels through the table as an int and is cast back to its enum in the
    // test.
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("rowsStay");
    QTest::addColumn<bool>("joinWhileConverting");
    // The window keeps the rows of the files it left out for a later batch; a terminal's list goes with its batch.
    QTest::newRow("skipped, rows stay") << int(BatchController::OverwriteRule::Keep) << true << false;
    QTest::newRow("skipped, rows go") << int(BatchController::OverwriteRule::Keep) << false << false;
    // Here the refusal comes from the host's answer to the question, where the Keep rows leave the
    // existing outputs without it.
    QTest::newRow("each answered no, rows go") << int(BatchController::OverwriteRule::AskEach) << false << false;
    QTest::newRow("joined while converting, skipped") << int(BatchController::OverwriteRule::Keep) << true << true;
}

// Runs two batches on one fixture. The first converts the album of three whole. The second adds a
// fourth track while the outputs of the first three are kept, so the new file must go without an
// album gain and the old ones must stay as they were.
void TestReplayGain::albumPartlyKept_noAlbumGainInItsNewFile()
{
    QFETCH(int, rule);
    QFETCH(bool, rowsStay);
    QFETCH(bool, joinWhileConverting);
    Fixture f;
    QVERIFY(f.threeTracks("in"));
    f.globals.ReplayGain = true;
    f.globals.OutDir = f.path("out/");
    FileIntake(f.fileList).ScanFolder(f.path("in"));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 3);
    const QStringList kept{f.path("out/a.mp3"), f.path("out/b.mp3"), f.path("out/c.mp3")};
    // The MP3s' full contents, not just their tags, so that any rewriting of a kept file by the
    // second batch is noticed.
    QList<QByteArray> before;
    for (const QString &mp3 : kept) {
        QVERIFY2(replayGainOf(mp3).contains("REPLAYGAIN_ALBUM_GAIN"), qPrintable(mp3));
        before.append(TestSupport::readAll(mp3));
    }

    // A track of the album the first batch did not have; the others' outputs exist and stay.
    QVERIFY(f.track("in/d", 0.5, "Late", 4, "Record", 30));
    f.controller.setOverwriteRule(BatchController::OverwriteRule(rule));
    f.controller.setKeptRowsStay(rowsStay);
    f.host.overwrite = OverwriteAnswer::No;
    // In this case the batch starts with the new track alone, and the scan of the folder brings in
    // the album's other rows during its conversion. The track's 30 seconds give the scan time to
    // happen. The scan meets in/d.flac again, and the count below expects it to be converted once.
    if (joinWhileConverting) {
        QVERIFY(f.fileList.AddFile(f.path("in/d.flac")));
        f.whileConverting([&] { FileIntake(f.fileList).ScanFolder(f.path("in")); });
    } else {
        FileIntake(f.fileList).ScanFolder(f.path("in"));
    }
    f.runBatch();

    // The counts are those of the second batch alone: the three files done before are not added.
    // Files that were kept count neither as done nor as failed.
    QVERIFY2(f.run().DoneCount() == 1 && f.run().FailCount() == 0, qPrintable(f.run().RunLog().join('\n')));
    QCOMPARE(replayGainOf(f.path("out/d.mp3")).keys(), (QStringList{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
    for (qsizetype i = 0; i < kept.size(); ++i)
        QVERIFY2(TestSupport::readAll(kept[i]) == before[i], qPrintable(kept[i]));
    QCOMPARE(f.host.partialAlbums, QStringList{"Record"});
    QVERIFY2(f.run().RunLog().contains(FileNotes::albumGainNotWritten("Record", FileNotes::ReplacingOutputs)),
             qPrintable(f.run().RunLog().join('\n')));
}

void TestReplayGain::albumPartlyListed_noAlbumGainInItsFiles_data()
{
    QTest::addColumn<QStringList>("listed");
    /** Files beside the album's three tracks in its folder, none of them listed. */
    QTest::addColumn<QStringList>("besides");
    /** A listed track whose row the user takes off the list while the first file converts. */
    QTest::addColumn<QString>("removed");
    // Whether the batch covers the album, and so whether its files are to carry the album gain.
    QTest::addColumn<bool>("whole");
    const QStringList all{"a", "b", "c"};
    // The other tracks were converted in an earlier batch, or never.
    QTest::newRow("one of three listed") << QStringList{"c"} << QStringList{} << QString() << false;
    QTest::newRow("two of three listed") << QStringList{"a", "b"} << QStringList{} << QString() << false;
    QTest::newRow("a row removed while converting") << all << QStringList{} << "c" << false;
    // What shares the folder without being a track of the album.
    QTest::newRow("another album's track beside") << all << QStringList{"other.flac"} << QString() << true;
    QTest::newRow("a picture and a playlist beside")
        << all << QStringList{"cover.jpg", "tracks.m3u"} << QString() << true;
    // The bonus track is tagged with the same album, "Record", so its folder alone sets it apart.
    // The album counts as whole without it.
    QTest::newRow("a track of the album in a folder below") << all << QStringList{"bonus/e.flac"} << QString() << true;
    QTest::newRow("a disc's image of the album, with its sheet")
        << all << QStringList{"image.flac"} << QString() << true;
}

// The three tracks lie in the folder in every row. What varies is which of them are listed, what
// else lies beside them, and whether a row leaves during the batch. The result is an album gain in
// every file, or in none with a report to the host and in the log.
void TestReplayGain::albumPartlyListed_noAlbumGainInItsFiles()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, besides);
    QFETCH(QString, removed);
    QFETCH(bool, whole);
    Fixture f;
    QVERIFY(f.threeTracks("in"));
    QVERIFY(QDir().mkpath(f.path("in/bonus")));
    for (const QString &name : besides) {
        if (name == "other.flac") {
            // Has the same folder as the album but the tag "Other". If it were tagged "Record", it
            // would be an unlisted track of the album.
            QVERIFY(f.track("in/other", 0.5, "Stray", 1, "Other"));
        } else if (name == "bonus/e.flac") {
            QVERIFY(f.track("in/bonus/e", 0.5, "Bonus", 5));
        } else if (name == "image.flac") {
            // Taken as its sheet's track, an album of its own, and never as a file of the folder's.
            QVERIFY(f.track("in/image", 0.5, "Whole", 1));
            QVERIFY(TestSupport::writeAll(f.path("in/image.cue"), "TITLE \"Whole Record\"\nFILE \"image.flac\" WAVE\n"
                                                                  "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));
        } else {
            // Plain text under the name of a picture or playlist: the file has to be there, but
            // holds nothing that could be converted.
            QVERIFY(TestSupport::writeAll(f.path("in/" + name), "not a sound\n"));
        }
    }
    f.globals.ReplayGain = true;
    f.globals.OutDir = f.path("out/");
    for (const QString &name : listed)
        QVERIFY(f.fileList.AddFile(f.path("in/" + name + ".flac")));
    // True from the start when no row is to be removed. Otherwise the callback alone can set it,
    // so the check after the batch also fails if the callback did not run.
    bool taken = removed.isEmpty();
    if (!taken) {
        f.whileConverting([&] {
            // indexOf() gives -1 for a path that is not in the list. The callback tests this
            // together with the count, which must have dropped by exactly one, so a removal that
            // was refused or took another row's place does not pass unseen.
            const int row = int(f.fileList.fullPaths().indexOf(f.path("in/" + removed + ".flac")));
            const int before = f.fileList.count();
            f.fileList.removeSelected({row}, f.controller.convertingEntries());
            taken = row >= 0 && f.fileList.count() == before - 1;
        });
    }
    f.runBatch();
    QVERIFY(taken);

    QStringList converted = listed;
    // With no track to remove, the name is empty and matches none of the entries, so the list
    // stays as it is.
    converted.removeAll(removed);
    QVERIFY2(f.run().DoneCount() == converted.size() && f.run().FailCount() == 0,
             qPrintable(f.run().RunLog().join('\n')));
    // The album's keys sort before the track's, so albumGain + trackGain is already in the order
    // in which the map returns its keys.
    const QStringList trackGain{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"};
    const QStringList albumGain{"REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_PEAK"};
    for (const QString &name : std::as_const(converted))
        QCOMPARE(replayGainOf(f.path("out/" + name + ".mp3")).keys(), whole ? albumGain + trackGain : trackGain);
    QCOMPARE(f.host.partialAlbums, whole ? QStringList() : QStringList{"Record"});
    QCOMPARE(f.run().RunLog().contains(FileNotes::albumGainNotWritten("Record", FileNotes::ReplacingOutputs)), !whole);
}

void TestReplayGain::sheetPartlyListed_noAlbumGainInItsTracks_data()
{
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<bool>("whole");
    QTest::newRow("two of three tracks") << QList<int>{1, 3} << false;
    QTest::newRow("one track") << QList<int>{2} << false;
    QTest::newRow("every track") << QList<int>{1, 2, 3} << true;
}

// The same rule for a disc kept as one file with a cue sheet. The source file is there in full in
// every row, so whether the album is whole must be judged by the tracks listed and not by the
// files.
void TestReplayGain::sheetPartlyListed_noAlbumGainInItsTracks()
{
    QFETCH(QList<int>, listed);
    QFETCH(bool, whole);
    Fixture f;
    // A disc's image of three parts at three levels, and the sheet that splits it.
    const QString image = f.path("Live.flac");
    // In sox a ":" ends one chain of effects and starts the next, which goes on writing to the
    // same output. Three chains of 3 seconds give one file of 9 seconds, whose parts start at 0, 3
    // and 6 seconds.
    QVERIFY(TestSupport::make(
        "sox", {"-n",  "-r",         "44100", "-c",  "2",          "-b",    "16", f.path("Live.wav"), "synth",
                "3",   "brownnoise", "vol",   "0.1", ":",          "synth", "3",  "brownnoise",       "vol",
                "0.4", ":",          "synth", "3",   "brownnoise", "vol",   "0.9"}));
    QVERIFY(TestSupport::make("flac", {"--silent", "--delete-input-file", f.path("Live.wav"), "-o", image}));
    const QString sheet = f.path("Live.cue");
    // Index times are minutes, seconds and frames, so 00:03:00 is 3 seconds and meets the second
    // part's start. The TITLE above FILE names the album, "Live"; those below a TRACK name the
    // tracks.
    QVERIFY(TestSupport::writeAll(sheet, "PERFORMER \"Band\"\nTITLE \"Live\"\nFILE \"Live.flac\" WAVE\n"
                                         "  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
                                         "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 00:03:00\n"
                                         "  TRACK 03 AUDIO\n    TITLE \"Three\"\n    INDEX 01 00:06:00\n"));
    f.globals.ReplayGain = true;
    f.globals.OutDir = f.path("out/");
    FileIntake intake(f.fileList);
    // Adds single tracks of the sheet by their track paths. The count is checked before the batch,
    // so a track that was not taken is told apart from one that failed to convert.
    for (const int number : listed)
        intake.addListed(CueSheet::trackPath(sheet, number));
    QCOMPARE(f.fileList.count(), listed.size());
    f.runBatch();

    QVERIFY2(f.run().DoneCount() == listed.size() && f.run().FailCount() == 0, qPrintable(f.run().RunLog().join('\n')));
    // In the sheet's order, while track numbers start at 1, hence the number - 1 below: track 3 is
    // names[2], "03 - Three.mp3".
    const QStringList names{"01 - One.mp3", "02 - Two.mp3", "03 - Three.mp3"};
    const QStringList trackGain{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"};
    const QStringList albumGain{"REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_PEAK"};
    for (const int number : listed)
        QCOMPARE(replayGainOf(f.path("out/") + names[number - 1]).keys(), whole ? albumGain + trackGain : trackGain);
    QCOMPARE(f.host.partialAlbums, whole ? QStringList() : QStringList{"Live"});
    QCOMPARE(f.run().RunLog().contains(FileNotes::albumGainNotWritten("Live", FileNotes::ReplacingOutputs)), !whole);
}

// Stops a batch of two albums when one is finished and the other is half done. The finished one
// must still get its album gain although the batch did not run to its end, and the other must be
// reported as partial.
void TestReplayGain::stoppedAtOnce_onlyTheWholeAlbumGetsItsGain()
{
    Fixture f;
    QVERIFY(f.track("x1", 0.3, "Alone", 1, "Single"));
    QVERIFY(f.track("y1", 0.2, "First", 1, "Pair"));
    // Two minutes long, so that it is still converting when the timer sees the count of two.
    QVERIFY(f.track("y2", 0.6, "Second", 2, "Pair", 120));
    f.globals.ReplayGain = true;
    f.globals.OutDir = f.path("out/");
    for (const char *name : {"x1", "y1", "y2"})
        QVERIFY(f.fileList.AddFile(f.path(QString(name) + ".flac")));
    f.host.stop = StopAnswer::StopNow;
    // One file at a time: once the first two are done, the long one converts, and the batch is stopped then.
    QTimer poll;
    poll.setInterval(5);
    // The lambda holds the timer and the fixture by reference; both outlive runBatch(), during
    // which it is called. If the count of two were missed, nothing would stop the batch, and the
    // check of its state below would fail.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (f.run().DoneCount() == 2) {
            // Comes before the stop, so that a later tick does not ask for it a second time.
            poll.stop();
            f.controller.stop();
        }
    });
    poll.start();
    f.runBatch();

    QCOMPARE(f.run().BatchState(), BatchStates::StoppedNow);
    QCOMPARE(f.run().DoneCount(), 2);
    QVERIFY(!QFileInfo::exists(f.path("out/y2.mp3")));
    // An album of one track, converted whole before the stop: its album gain is its track's.
    const QMap<QString, QString> single = replayGainOf(f.path("out/x1.mp3"));
    QVERIFY2(single.contains("REPLAYGAIN_ALBUM_GAIN"), qPrintable(f.run().RunLog().join('\n')));
    // Compared as text, so the two must agree to the last digit written and not just within a
    // margin.
    QCOMPARE(single["REPLAYGAIN_ALBUM_GAIN"], single["REPLAYGAIN_TRACK_GAIN"]);
    QCOMPARE(replayGainOf(f.path("out/y1.mp3")).keys(),
             (QStringList{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
    QCOMPARE(f.host.partialAlbums, QStringList{"Pair"});
    QVERIFY2(f.run().RunLog().contains(FileNotes::albumGainNotWritten("Pair", FileNotes::ReplacingOutputs)),
             qPrintable(f.run().RunLog().join('\n')));
}

// Two discs of one album each have a track 1 called "Intro", so both files get the same name from
// their tags. The first to convert keeps the name; the second must fail rather than replace it.
void TestReplayGain::twoSourcesOneName_theSecondKeepsItsSource()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.path("cd1")) && QDir().mkpath(f.path("cd2")));
    QVERIFY(f.track("cd1/01", 0.3, "Intro", 1));
    QVERIFY(f.track("cd2/01", 0.3, "Intro", 1));
    // Makes the case matter: the source of a converted file is deleted, so the second file, which
    // gets no output, must not lose its source as well.
    f.globals.Delete = true;
    f.globals.OutDir = f.path("out/");
    // Both files come out as out/Record/01 Intro.mp3, since their tags agree in album, number and
    // title; the folders cd1 and cd2 play no part in the name.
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

// Runs the tests under a QCoreApplication, so they need no display. The moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReplayGain)
#include "tst_replaygain.moc"
