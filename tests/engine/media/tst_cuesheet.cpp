// Cue sheets as rippers wrote them: in UTF-8 and in Windows-1252, one image or one file per track, pregaps, files
// renamed since, and text that only carries a sheet's name.

#include "cuesheet.h"
#include "files.h"
#include "paths.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::writeAll;

namespace {

const QStringList AudioExtensions{".wav", ".flac", ".aiff"};

/** A sheet of three tracks on one image, the second with a pregap of a second. */
const QByteArray ThreeTracks = "REM GENRE \"Progressive Rock\"\r\n"
                               "REM DATE 1999\r\n"
                               "REM DISCNUMBER 2\r\n"
                               "REM TOTALDISCS 3\r\n"
                               "PERFORMER \"Bänd\"\r\n"
                               "TITLE \"Albüm\"\r\n"
                               "FILE \"Album.wav\" WAVE\r\n"
                               "  TRACK 01 AUDIO\r\n"
                               "    TITLE \"One: Intro\"\r\n"
                               "    INDEX 01 00:00:00\r\n"
                               "  TRACK 02 AUDIO\r\n"
                               "    TITLE \"Two\"\r\n"
                               "    PERFORMER \"Guest\"\r\n"
                               "    SONGWRITER \"Writer\"\r\n"
                               "    INDEX 00 00:03:00\r\n"
                               "    INDEX 01 00:04:00\r\n"
                               "  TRACK 03 AUDIO\r\n"
                               "    TITLE \"Three\"\r\n"
                               "    INDEX 01 00:07:37\r\n";

} // namespace

// Writes small sheets into temporary folders and compares what CueSheet::read makes of them. A
// Reading holds either a sheet or a failure, so the tests check which one is there before they
// look inside. The audio files need only exist: four bytes such as "RIFF" are enough for a sheet
// to be read.
class TestCueSheet : public QObject
{
    Q_OBJECT

private slots:
    void oneImage_tracksRunFromIndexToIndex();
    void encodings_data();
    void encodings();
    void oneFilePerTrack_eachRunsToItsFileEnd();
    void namedFile_foundAsRippersLeftIt();
    void notReadable_data();
    void notReadable();
    void trackPaths_data();
    void trackPaths();
    void outputNames_data();
    void outputNames();
};

// Reads the three-track sheet once and checks the fields of the disc, then the track boundaries,
// then the fallbacks for artist and caption. Starts and ends are in cue frames, of which 75 make a
// second.
void TestCueSheet::oneImage_tracksRunFromIndexToIndex()
{
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath("Album.wav"), "RIFF"));
    // The sheet starts with a UTF-8 byte order mark, directly before REM GENRE, so the genre
    // checked below also shows that the mark does not spoil the first line.
    QVERIFY(writeAll(dir.filePath("Album.cue"), "\xEF\xBB\xBF" + ThreeTracks));
    const CueSheet::Reading reading = CueSheet::read(dir.filePath("Album.cue"), AudioExtensions);
    QVERIFY2(reading.sheet, qPrintable(reading.failure ? reading.failure->text() : QString()));
    const CueSheet &sheet = *reading.sheet;
    QCOMPARE(sheet.title, QString("Albüm"));
    QCOMPARE(sheet.performer, QString("Bänd"));
    QCOMPARE(sheet.date, QString("1999"));
    QCOMPARE(sheet.genre, QString("Progressive Rock"));
    QCOMPARE(sheet.disc, 2);
    QCOMPARE(sheet.totalDiscs, 3);
    QCOMPARE(sheet.files(), QStringList{dir.filePath("Album.wav")});
    QCOMPARE(sheet.tracks.size(), std::size_t(3));
    // The pregap (INDEX 00 at 3 s) stays with the track before; the last track runs to the image's end.
    QCOMPARE(sheet.tracks[0].start, 0);
    // Track 2 has INDEX 00 at 3 s and INDEX 01 at 4 s. The end of track 1 is the latter, 4 * 75 =
    // 300, not 225.
    QCOMPARE(sheet.tracks[0].end, std::optional<qint64>(4 * 75));
    QCOMPARE(sheet.tracks[1].start, 4 * 75);
    // INDEX 01 00:07:37 of track 3 is 7 seconds and 37 frames: 7 * 75 + 37 = 562.
    QCOMPARE(sheet.tracks[1].end, std::optional<qint64>(7 * 75 + 37));
    QCOMPARE(sheet.tracks[2].end, std::nullopt);
    // Track 1 names no performer and gets the disc's; track 2 has its own, which wins.
    QCOMPARE(sheet.artistOf(sheet.tracks[0]), QString("Bänd"));
    QCOMPARE(sheet.artistOf(sheet.tracks[1]), QString("Guest"));
    QCOMPARE(sheet.tracks[1].songwriter, QString("Writer"));
    QCOMPARE(sheet.trackCaption(sheet.tracks[0]), QString("Album.cue · 01 - One: Intro"));
}

void TestCueSheet::encodings_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 \xE2\x80\x9Cnoir\xE2\x80\x9D") << QString("Café “noir”");
    // The lone bytes E9, 93 and 94 are not valid UTF-8 here. In Windows-1252 they are é and the
    // two curly quotes, which Latin-1 would turn into control characters.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 \x93noir\x94") << QString("Café “noir”");
    QTest::newRow("Windows-1252 euro and dashes") << QByteArray("\x80 5 \x96 \x97") << QString("€ 5 – —");
    QTest::newRow("UTF-16") << QByteArray("Caf\xC3\xA9 \xE2\x80\x9Cnoir\xE2\x80\x9D") << QString("Café “noir”");
}

void TestCueSheet::encodings()
{
    QFETCH(QByteArray, title);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath("a.flac"), "fLaC"));
    // The title goes in twice, for the disc and for the track, so both fields have to come out in
    // the same decoding.
    QVERIFY(writeAll(dir.filePath("a.cue"), "TITLE \"" + title +
                                                "\"\nFILE \"a.flac\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"" + title +
                                                "\"\n    INDEX 01 00:00:00\n"));
    const CueSheet::Reading reading = CueSheet::read(dir.filePath("a.cue"), AudioExtensions);
    QVERIFY(reading.sheet);
    QCOMPARE(reading.sheet->title, expected);
    QCOMPARE(reading.sheet->tracks.at(0).title, expected);
}

// Track 2 has its INDEX 00 in the first file and its INDEX 01 in the second. It belongs to the
// file of INDEX 01 and starts there at 0. Track 1 gets no end, although the pregap begins at 58 *
// 75 + 10 = 4360 in its file, so it runs on through that pregap.
void TestCueSheet::oneFilePerTrack_eachRunsToItsFileEnd()
{
    QTemporaryDir dir;
    for (const char *name : {"01.wav", "02.wav"})
        QVERIFY(writeAll(dir.filePath(name), "RIFF"));
    // As exact-copy rippers write them: the next track's pregap at the end of the file before.
    QVERIFY(writeAll(dir.filePath("disc.cue"), "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                               "  TRACK 02 AUDIO\n    INDEX 00 00:58:10\n"
                                               "FILE \"02.wav\" WAVE\n    INDEX 01 00:00:00\n"));
    const CueSheet::Reading reading = CueSheet::read(dir.filePath("disc.cue"), AudioExtensions);
    QVERIFY(reading.sheet);
    const CueSheet &sheet = *reading.sheet;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(sheet.files(), (QStringList{dir.filePath("01.wav"), dir.filePath("02.wav")}));
    QCOMPARE(sheet.tracks.size(), std::size_t(2));
    QCOMPARE(sheet.tracks[0].file, dir.filePath("01.wav"));
    QCOMPARE(sheet.tracks[0].end, std::nullopt);
    QCOMPARE(sheet.tracks[1].file, dir.filePath("02.wav"));
    QCOMPARE(sheet.tracks[1].start, 0);
}

void TestCueSheet::namedFile_foundAsRippersLeftIt()
{
    QTemporaryDir dir;
    // Written for the WAV image, which was packed to FLAC since; a name in capitals and a path of the ripper's own
    // disk from a Windows rip; a file that is not there by any of those names.
    QVERIFY(writeAll(dir.filePath("Album.flac"), "fLaC"));
    QVERIFY(writeAll(dir.filePath("Other.wav"), "RIFF"));
    QVERIFY(writeAll(dir.filePath("a.cue"), "FILE \"Album.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"));
    QVERIFY(writeAll(dir.filePath("b.cue"), "FILE \"OTHER.WAV\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"));
    QVERIFY(writeAll(dir.filePath("c.cue"), "FILE \"C:\\Rips\\Other.wav\" WAVE\n TRACK 01 AUDIO\n"
                                            "  INDEX 01 00:00:00\n"));
    // Gives the file of the first track, or the failure's text when there is no sheet, so that a
    // comparison that goes wrong shows the reason. It reads the sheet at the time of the call, so
    // the sheet must be written by then.
    const auto fileOf = [&](const char *sheet) {
        const CueSheet::Reading reading = CueSheet::read(dir.filePath(sheet), AudioExtensions);
        return reading.sheet ? reading.sheet->tracks.at(0).file : reading.failure->text();
    };
    QCOMPARE(fileOf("a.cue"), dir.filePath("Album.flac"));
    QCOMPARE(fileOf("b.cue"), dir.filePath("Other.wav"));
    QVERIFY(writeAll(dir.filePath("d.cue"), "FILE \"Gone.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n"));
    QCOMPARE(fileOf("c.cue"), dir.filePath("Other.wav"));
    QCOMPARE(fileOf("d.cue"), QString("the audio file \"Gone.wav\" that the cue sheet names is not there"));
}

void TestCueSheet::notReadable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QString notASheet = "the cue sheet cannot be read: not a cue sheet";
    QTest::newRow("prose") << QByteArray("These are the liner notes.\n") << notASheet;
    QTest::newRow("empty") << QByteArray() << notASheet;
    // The size is given because a QByteArray made from a plain C string would end at the NUL,
    // leaving just the harmless FILE line of 18 bytes.
    QTest::newRow("binary") << QByteArray("FILE \"a.wav\" WAVE\n\0\1\2 TRACK", 25) << notASheet;
    QTest::newRow("no track") << QByteArray("TITLE \"x\"\nFILE \"a.wav\" WAVE\n") << notASheet;
    QTest::newRow("image missing") << QByteArray("FILE \"gone.flac\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:00:00\n")
                                   << QString("the audio file \"gone.flac\" that the cue sheet names is not there");
    // Track 1 starts at 9 * 75 = 675 and would have to end where track 2 starts, at 2 * 75 = 150.
    QTest::newRow("tracks out of order")
        << QByteArray("FILE \"a.wav\" WAVE\n TRACK 01 AUDIO\n  INDEX 01 00:09:00\n TRACK 02 AUDIO\n"
                      "  INDEX 01 00:02:00\n")
        << QString("the cue sheet cannot be read: track 2 begins before track 1 ends");
}

// a.wav exists for every row, so a row that names it fails for its content and not for a missing
// file. The exact text is compared, since that is what tells the reasons apart.
void TestCueSheet::notReadable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath("a.wav"), "RIFF"));
    QVERIFY(writeAll(dir.filePath("x.cue"), content));
    const CueSheet::Reading reading = CueSheet::read(dir.filePath("x.cue"), AudioExtensions);
    QVERIFY(!reading.sheet);
    QVERIFY(reading.failure);
    QCOMPARE(reading.failure->text(), reason);
}

// A track path is the sheet's path, a slash and the track number. The part before the number has
// to end in .cue, in either case, and numbers start at 1; anything else does not split, which the
// rows write as an empty sheet and 0.
void TestCueSheet::trackPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("number");
    QTest::newRow("track") << "/m/Album.cue/3"
                           << "/m/Album.cue" << 3;
    QTest::newRow("capitals") << "/m/ALBUM.CUE/12"
                              << "/m/ALBUM.CUE" << 12;
    QTest::newRow("plain file") << "/m/Album.flac" << QString() << 0;
    QTest::newRow("number below a folder") << "/m/Album/3" << QString() << 0;
    QTest::newRow("no number") << "/m/Album.cue/x" << QString() << 0;
    QTest::newRow("zero") << "/m/Album.cue/0" << QString() << 0;
}

void TestCueSheet::trackPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, sheet);
    QFETCH(int, number);
    const auto split = CueSheet::splitTrackPath(path);
    QCOMPARE(split ? split->first : QString(), sheet);
    QCOMPARE(split ? split->second : 0, number);
    // Joining the parts again has to give the same text, so the capitals in ALBUM.CUE must survive
    // the split.
    if (split)
        QCOMPARE(CueSheet::trackPath(split->first, split->second), path);
}

// The stem is the number in at least two digits, then the title if there is one. Colon, slash and
// question mark become underscores, and dots at the end are dropped. In the over-long row é takes
// two bytes in UTF-8: 5 for "04 - " and 121 * 2 make 247, which leaves 8 of the 255 for an
// extension.
void TestCueSheet::outputNames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stem");
    QTest::newRow("plain") << 3 << "Title"
                           << "03 - Title";
    QTest::newRow("colon and slash") << 1 << "Side A: 1/2"
                                     << "01 - Side A_ 1_2";
    QTest::newRow("dots at the end") << 12 << "Why..."
                                     << "12 - Why";
    QTest::newRow("no title") << 7 << ""
                              << "07";
    QTest::newRow("non-ASCII") << 2 << "Ça va?"
                               << "02 - Ça va_";
    // The name and an extension fit in the 255 bytes a name holds.
    QTest::newRow("over-long") << 4 << QString(300, u'é') << "04 - " + QString(121, u'é');
}

void TestCueSheet::outputNames()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, stem);
    CueSheet::Track track;
    track.number = number;
    track.title = title;
    QCOMPARE(CueSheet::outputStem(track), stem);
}

QTEST_APPLESS_MAIN(TestCueSheet)
#include "tst_cuesheet.moc"
