// Discs ripped as one image with a cue sheet, as rippers leave them in a folder, through the real LAME: one tagged
// MP3 per track at its length, the tracks gapless, and the image kept unless every track was verified.

#include "audiotools.h"
#include "batchcontroller.h"
#include "fileintake.h"
#include "filelistfile.h"
#include "filequeue.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "tglobalvars.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

using TestSupport::make;
using TestSupport::readAll;
using TestSupport::SessionFixture;
using TestSupport::writeAll;

namespace {

constexpr qint64 Rate = 44100;
/** Samples a CD frame of a sheet's times holds at 44.1 kHz. */
constexpr qint64 PerCdFrame = Rate / 75;

/** Three tracks: 0 to 4 s, 4 s to 7.49 s (its pregap from 3 s stays with the first), the rest of the 10 s. */
const QByteArray AlbumSheet = "\xEF\xBB\xBF"
                              "REM GENRE Rock\n"
                              "REM DATE 1999\n"
                              "PERFORMER \"Bänd\"\n"
                              "TITLE \"Albüm\"\n"
                              "FILE \"Album.wav\" WAVE\n"
                              "  TRACK 01 AUDIO\n"
                              "    TITLE \"Één: Intro\"\n"
                              "    INDEX 01 00:00:00\n"
                              "  TRACK 02 AUDIO\n"
                              "    TITLE \"Two\"\n"
                              "    PERFORMER \"Guest\"\n"
                              "    SONGWRITER \"Writer\"\n"
                              "    INDEX 00 00:03:00\n"
                              "    INDEX 01 00:04:00\n"
                              "  TRACK 03 AUDIO\n"
                              "    TITLE \"Three\"\n"
                              "    INDEX 01 00:07:37\n";
const QList<qint64> AlbumTrackFrames{4 * Rate, (7 * 75 + 37 - 4 * 75) * PerCdFrame,
                                     10 * Rate - (7 * 75 + 37) * PerCdFrame};
const QStringList AlbumOutputs{"01 - Één_ Intro.mp3", "02 - Two.mp3", "03 - Three.mp3"};

/** Samples per channel an MP3 decodes to, as ffmpeg plays it: without LAME's delay and padding. */
qint64 decodedFrames(const QString &mp3)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", mp3, "-f", "s16le", "-ac", "2", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return -1;
    return ffmpeg.readAllStandardOutput().size() / 4;
}

/** The MP3's ID3v2 properties, and whether it holds a picture. */
std::pair<TagLib::PropertyMap, bool> tagsOf(const QString &mp3)
{
    TagLib::MPEG::File file(QFile::encodeName(mp3).constData());
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag();
    if (!tag)
        return {};
    return {tag->properties(), !tag->frameList("APIC").isEmpty()};
}

QString tagValue(const TagLib::PropertyMap &properties, const char *key)
{
    return properties.contains(key) ? QString::fromStdString(properties[key].toString().to8Bit(true)) : QString();
}

struct Fixture : SessionFixture
{
    Fixture()
        : SessionFixture(ProgramDescription::tolvane())
    {
        globals.Delete = true;
    }

    /** A ten-second FLAC image of two tones, a sheet and a cover in library/Album. */
    bool makeAlbum()
    {
        const QString album = path("library/Album/");
        return QDir().mkpath(album) &&
               make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", album + "Album.wav", "synth", "5", "sine",
                            "440", ":", "synth", "5", "sine", "660"}) &&
               make("flac", {"--silent", "--tag=COMMENT=Ripped with care", "--tag=GENRE=Jazz", album + "Album.wav",
                             "-o", album + "Album.flac"}) &&
               QFile::remove(album + "Album.wav") && writeAll(album + "Album.cue", AlbumSheet) &&
               make("ffmpeg",
                    {"-v", "error", "-f", "lavfi", "-i", "color=red:s=16x16", "-frames:v", "1", album + "cover.jpg"});
    }

    QStringList captions() const
    {
        QStringList captions;
        for (int row = 0; row < fileList.count(); ++row)
            captions.append(fileList.item(row).caption());
        return captions;
    }
};

} // namespace

class TestCueTracks : public QObject
{
    Q_OBJECT

private slots:
    void folderWithImageAndSheet_becomesTaggedGaplessTracks();
    void oneTrackFails_imageAndSheetStay();
    void windows1252SheetOfOneFilePerTrack();
    void deepImages_keepTheirLevelAndLength_data();
    void deepImages_keepTheirLevelAndLength();
    void unreadableSheets_failWithTheirReason();
    void savedList_keepsTheTracks();
};

void TestCueTracks::folderWithImageAndSheet_becomesTaggedGaplessTracks()
{
    Fixture f;
    QVERIFY(f.makeAlbum());
    f.globals.OutDir = f.path("out/");
    f.globals.KeepFolders = true;
    FileIntake intake(f.fileList);
    intake.ScanFolder(f.path("library"));
    // The image comes in as the sheet's tracks only; the cover is no audio.
    QCOMPARE(f.captions(),
             (QStringList{"Album.cue · 01 - Één: Intro", "Album.cue · 02 - Two", "Album.cue · 03 - Three"}));
    QCOMPARE(f.fileList.fullPaths().first(), f.path("library/Album/Album.cue/1"));

    f.runBatch();
    QVERIFY2(f.run().FailCount() == 0, qPrintable(f.run().RunLog().join('\n')));
    QCOMPARE(f.run().DoneCount(), 3);
    QCOMPARE(f.fileList.count(), 0);
    // Kept source folders: the tracks land where the image's folder would.
    const QString out = f.path("out/library/Album/");
    qint64 total = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 frames = decodedFrames(out + AlbumOutputs[i]);
        QCOMPARE(frames, AlbumTrackFrames[i]);
        total += frames;
    }
    // Decoded one after the other, the tracks give back the image's samples.
    QCOMPARE(total, 10 * Rate);

    const auto [first, firstHasCover] = tagsOf(out + AlbumOutputs[0]);
    QCOMPARE(tagValue(first, "TITLE"), QString("Één: Intro"));
    QCOMPARE(tagValue(first, "ARTIST"), QString("Bänd"));
    QCOMPARE(tagValue(first, "ALBUM"), QString("Albüm"));
    QCOMPARE(tagValue(first, "ALBUMARTIST"), QString("Bänd"));
    QCOMPARE(tagValue(first, "TRACKNUMBER"), QString("1/3"));
    QCOMPARE(tagValue(first, "DATE"), QString("1999"));
    // The sheet's genre over the image's; the image's comment where the sheet has none.
    QCOMPARE(tagValue(first, "GENRE"), QString("Rock"));
    QCOMPARE(tagValue(first, "COMMENT"), QString("Ripped with care"));
    QVERIFY(firstHasCover);
    const auto [second, secondHasCover] = tagsOf(out + AlbumOutputs[1]);
    QCOMPARE(tagValue(second, "ARTIST"), QString("Guest"));
    QCOMPARE(tagValue(second, "COMPOSER"), QString("Writer"));
    QCOMPARE(tagValue(second, "TRACKNUMBER"), QString("2/3"));
    QVERIFY(secondHasCover);

    // Every track verified: the image and its sheet go, the cover beside them stays.
    QVERIFY(!QFileInfo::exists(f.path("library/Album/Album.flac")));
    QVERIFY(!QFileInfo::exists(f.path("library/Album/Album.cue")));
    QVERIFY(QFileInfo::exists(f.path("library/Album/cover.jpg")));
}

void TestCueTracks::oneTrackFails_imageAndSheetStay()
{
    Fixture f;
    QVERIFY(f.makeAlbum());
    f.globals.OutDir = f.path("out/");
    // A folder where the second track's output would go: LAME cannot write it.
    QVERIFY(QDir().mkpath(f.path("out/02 - Two.mp3")));
    const QByteArray image = readAll(f.path("library/Album/Album.flac"));
    // Both chosen in the open dialog: the image comes in as the sheet's tracks only, whichever is first.
    FileIntake intake(f.fileList);
    intake.AddFiles({f.path("library/Album/Album.flac"), f.path("library/Album/Album.cue")});
    QCOMPARE(f.fileList.count(), 3);

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 2);
    QCOMPARE(f.run().FailCount(), 1);
    QVERIFY(QFileInfo::exists(f.path("out/01 - Één_ Intro.mp3")));
    QVERIFY(QFileInfo::exists(f.path("out/03 - Three.mp3")));
    QCOMPARE(readAll(f.path("library/Album/Album.flac")), image);
    QCOMPARE(readAll(f.path("library/Album/Album.cue")), AlbumSheet);
    QCOMPARE(f.captions(), QStringList{"Album.cue · 02 - Two"});
}

void TestCueTracks::windows1252SheetOfOneFilePerTrack()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.path("disc")));
    TestSupport::writeWav(f.path("disc/01 Caf.wav"), 1.5);
    TestSupport::writeWav(f.path("disc/02 Noir.wav"), 2.0);
    QVERIFY(writeAll(f.path("disc/disc.cue"), "TITLE \"Caf\xE9\"\r\nFILE \"01 Caf.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n"
                                              "    TITLE \"Caf\xE9 cr\xE8me\"\r\n    INDEX 01 00:00:00\r\n"
                                              "FILE \"02 Noir.wav\" WAVE\r\n  TRACK 02 AUDIO\r\n"
                                              "    TITLE \"\x93Noir\x94\"\r\n    INDEX 01 00:00:00\r\n"));
    FileIntake intake(f.fileList);
    intake.ScanFolder(f.path("disc"));
    QCOMPARE(f.captions(), (QStringList{"disc.cue · 01 - Café crème", "disc.cue · 02 - “Noir”"}));

    f.runBatch();
    QVERIFY2(f.run().FailCount() == 0, qPrintable(f.run().RunLog().join('\n')));
    QCOMPARE(decodedFrames(f.path("disc/01 - Café crème.mp3")), qint64(1.5 * Rate));
    QCOMPARE(decodedFrames(f.path("disc/02 - “Noir”.mp3")), 2 * Rate);
    QCOMPARE(tagValue(tagsOf(f.path("disc/02 - “Noir”.mp3")).first, "ALBUM"), QString("Café"));
    // Every track of the sheet verified: its files and the sheet go.
    QVERIFY(QDir(f.path("disc")).entryList({"*.wav", "*.cue"}, QDir::Files).isEmpty());
}

void TestCueTracks::deepImages_keepTheirLevelAndLength_data()
{
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("packer");
    QTest::newRow("float WAV at 48 kHz") << QStringList{"-r", "48000", "-e", "floating-point", "-b", "32"} << "img.wav"
                                         << QStringList{};
    QTest::newRow("24-bit FLAC") << QStringList{"-r", "44100", "-b", "24"} << "img.flac" << QStringList{};
    // Images in the formats FFmpeg decodes for LAME, packed from a WAV image as rippers pack them, tagged and with
    // a cover where the format keeps one.
    QTest::newRow("WavPack")
        << QStringList{"-r", "44100", "-b", "16"} << "img.wv"
        << QStringList{"wavpack", "-q", "-w",     "Album=Packed", "--write-binary-tag", "Cover Art (Front)=@{cover}",
                       "{wav}",   "-o", "{image}"};
    QTest::newRow("24-bit WavPack") << QStringList{"-r", "48000", "-b", "24"} << "img.wv"
                                    << QStringList{"wavpack", "-q", "-w", "Album=Packed", "{wav}", "-o", "{image}"};
    QTest::newRow("TTA") << QStringList{"-r", "44100", "-b", "16"} << "img.tta"
                         << QStringList{"ffmpeg", "-v", "error", "-i", "{wav}", "-metadata", "album=Packed", "{image}"};
    QTest::newRow("ALAC in M4A") << QStringList{"-r", "44100", "-b", "16"} << "img.m4a" << QStringList{"ffmpeg",
                                                                                                       "-v",
                                                                                                       "error",
                                                                                                       "-i",
                                                                                                       "{wav}",
                                                                                                       "-i",
                                                                                                       "{cover}",
                                                                                                       "-map",
                                                                                                       "0:a",
                                                                                                       "-map",
                                                                                                       "1",
                                                                                                       "-c:a",
                                                                                                       "alac",
                                                                                                       "-c:v",
                                                                                                       "copy",
                                                                                                       "-disposition:v",
                                                                                                       "attached_pic",
                                                                                                       "-metadata",
                                                                                                       "album=Packed",
                                                                                                       "{image}"};
}

void TestCueTracks::deepImages_keepTheirLevelAndLength()
{
    QFETCH(QStringList, format);
    QFETCH(QString, image);
    QFETCH(QStringList, packer);
    Fixture f;
    // A sine at half of full scale: -6 dB at its peak, whatever the samples are coded in.
    const QString wav = packer.isEmpty() ? f.path(image) : f.path("tone.wav");
    QVERIFY(make("sox",
                 QStringList{"-n", "-c", "2"} + format + QStringList{wav, "synth", "4", "sine", "1000", "vol", "0.5"}));
    const QString cover = f.path("cover.jpg");
    const bool packedCover = packer.join(' ').contains("{cover}");
    if (!packer.isEmpty()) {
        QVERIFY(make("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=red:s=16x16", "-frames:v", "1", cover}));
        for (QString &argument : packer)
            argument.replace("{wav}", wav).replace("{image}", f.path(image)).replace("{cover}", cover);
        QVERIFY(make(packer.first(), packer.mid(1)));
        // The sheet beside it names the image it was written for, as rippers leave it.
        QVERIFY(QFile::remove(wav) && QFile::rename(cover, f.path("art.jpg")));
    }
    QVERIFY(writeAll(f.path("img.cue"), "FILE \"" + image.toUtf8() +
                                            "\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"
                                            " TRACK 02 AUDIO\n  INDEX 01 00:01:00\n"));
    FileIntake intake(f.fileList);
    intake.addDropped(f.path("img.cue"));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 2, qPrintable(f.run().RunLog().join('\n')));
    const qint64 rate = format.at(1).toLongLong();
    QCOMPARE(decodedFrames(f.path("01.mp3")), rate);
    QCOMPARE(decodedFrames(f.path("02.mp3")), 3 * rate);
    const auto [peak, rms] = TestSupport::mp3Levels(f.path("02.mp3"));
    QVERIFY2(std::abs(peak + 6.0) < 1.0, qPrintable(QString::number(peak)));
    QVERIFY2(std::abs(rms + 9.0) < 1.0, qPrintable(QString::number(rms)));
    if (!packer.isEmpty()) {
        const auto [tags, hasCover] = tagsOf(f.path("02.mp3"));
        QCOMPARE(tagValue(tags, "ALBUM"), QString("Packed"));
        QCOMPARE(tagValue(tags, "TRACKNUMBER"), QString("2/2"));
        QCOMPARE(hasCover, packedCover);
    }
}

void TestCueTracks::unreadableSheets_failWithTheirReason()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.path("bad")));
    TestSupport::writeWav(f.path("bad/short.wav"), 1.0);
    const QList<std::pair<QString, QByteArray>> sheets{
        {"missing.cue", "FILE \"gone.flac\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"},
        {"notes.cue", "Thanks to everyone who made this record.\n"},
        {"outside.cue", "FILE \"short.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"
                        " TRACK 02 AUDIO\n  INDEX 01 00:05:00\n"},
    };
    for (const auto &[name, content] : sheets)
        QVERIFY(writeAll(f.path("bad/" + name), content));
    FileIntake intake(f.fileList);
    for (const auto &[name, content] : sheets)
        intake.addDropped(f.path("bad/" + name));
    QVERIFY(intake.skipped().isEmpty());
    QCOMPARE(f.captions(), (QStringList{"missing.cue", "notes.cue", "outside.cue · 01", "outside.cue · 02"}));

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), 3);
    const QStringList log = f.run().RunLog();
    const auto reasonOf = [&](const QString &path) {
        const qsizetype at = log.indexOf(f.session.program().errorLine.arg(path));
        return at > 0 ? log.at(at - 1) : QString("<no error line>");
    };
    QCOMPARE(reasonOf(f.path("bad/missing.cue")),
             QString("the audio file \"gone.flac\" that the cue sheet names is not there"));
    QCOMPARE(reasonOf(f.path("bad/notes.cue")), QString("the cue sheet cannot be read: not a cue sheet"));
    QCOMPARE(reasonOf(f.path("bad/outside.cue/2")),
             QString("the cue sheet places track 2 after the end of \"short.wav\""));
    // Nothing of a sheet whose tracks did not all convert is deleted.
    for (const auto &[name, content] : sheets)
        QCOMPARE(readAll(f.path("bad/" + name)), content);
    QVERIFY(QFileInfo::exists(f.path("bad/short.wav")));
}

void TestCueTracks::savedList_keepsTheTracks()
{
    Fixture f;
    QVERIFY(f.makeAlbum());
    TestSupport::writeWav(f.path("plain.wav"), 0.1);
    FileIntake intake(f.fileList);
    intake.ScanFolder(f.path("library"));
    f.fileList.AddFile(f.path("plain.wav"));
    const int second = f.fileList.FindFileRow("Album.cue/2", f.path("library/Album/"));
    QVERIFY(second >= 0);
    QVERIFY(f.fileList.remove(f.fileList.idAt(second)));
    f.session.saveFileList();
    // One path a line, as ever; a track is its sheet's path and its number.
    const QString listed = QString::fromUtf8(readAll(f.session.listFile().fileName()));
    QCOMPARE(listed, QStringList({f.path("library/Album/Album.cue/1"), f.path("library/Album/Album.cue/3"),
                                  f.path("plain.wav")})
                             .join("\r\n") +
                         "\r\n");

    // The next start reads the list as the window does.
    ConverterSession next(ProgramDescription::tolvane(), f.session.folders());
    next.loadSettings();
    FileIntake again(next.fileList());
    const QHash<QString, QString> origins = next.listFile().savedOriginFolders();
    for (const QString &path : next.listFile().savedPaths())
        again.addListed(path, origins.value(path));
    QCOMPARE(next.fileList().fullPaths(), f.fileList.fullPaths());
    QCOMPARE(next.fileList().item(1).caption(), QString("Album.cue · 03 - Three"));
    // The folder the tracks came in with is remembered, as for any file of a dropped folder.
    QCOMPARE(next.fileList().item(0).OriginFolder, f.dir.path() + "/");
}

QTEST_GUILESS_MAIN(TestCueTracks)
#include "tst_cuetracks.moc"
