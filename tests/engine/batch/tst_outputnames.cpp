// Output names made from tags by a pattern, as tags come: slashes, colons and dots in values, missing tags and the
// separators beside them, values that begin with a dash, letters beyond ASCII and titles longer than a file name
// holds.

#include "outputpaths.h"
#include "tfileitem.h"

#include <QTest>

using OutputPaths::Tags;

// Checks how OutputPaths turns a pattern and a source's tags into an output name, as string work
// that needs no files on disk. Each row of the data method runs the pattern test once, which
// compares the built name, still without its extension, with the expected one. The last test goes
// a stage further: the name made for an item is handed on to the path planning, where the output
// folder, the kept folders and the extension join it. The tests share no state, so a new case is
// usually just a new row.
class TestOutputNames : public QObject
{
    Q_OBJECT

private slots:
    void fromPattern_data();
    void fromPattern();
    void foldersAndKeptFolders();
};

void TestOutputNames::fromPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("name");
    // The row values below must follow the order of these columns, and the test fetches them by
    // these names.
    QTest::addColumn<QString>("stem");
    // The source's own name, for %filename% and a missing title.
    const QString source = "source";
    const QString album = "%artist%/%album%/%track% - %title%";
    // "3/12" must come out as track 03 and "2/2" as disc 2, without their totals, and the date as
    // its year alone. ALBUMARTIST is left out on purpose of the rows that use it: %albumartist%
    // then gives "Band".
    const Tags full{{"ARTIST", "Band"},    {"ALBUM", "Record"},    {"TITLE", "Song"}, {"TRACKNUMBER", "3/12"},
                    {"DISCNUMBER", "2/2"}, {"DATE", "1999-04-01"}, {"GENRE", "Rock"}};
    QTest::newRow("album layout") << album << full << "Band/Record/03 - Song" << source;
    QTest::newRow("every placeholder") << "%albumartist% %disc% %year% %genre% %filename%" << full
                                       << "Band 2 1999 Rock source" << source;
    QTest::newRow("slashes in values make no folder")
        << album << Tags{{"ARTIST", "AC/DC"}, {"ALBUM", "Back/In"}, {"TITLE", "A/B"}, {"TRACKNUMBER", "1"}}
        << "AC_DC/Back_In/01 - A_B" << source;
    // There is no track here, so the " - " after it must go too and the name starts with the
    // title.
    QTest::newRow("colons and asterisks")
        << album << Tags{{"ARTIST", "Mr: X"}, {"ALBUM", "*Best*"}, {"TITLE", "Why?"}} << "Mr_ X/_Best_/Why_" << source;
    QTest::newRow("dots make no hidden file or folder")
        << album << Tags{{"ARTIST", "..."}, {"ALBUM", ".hidden"}, {"TITLE", "end..."}, {"TRACKNUMBER", "7"}}
        << "Unknown Artist/hidden/07 - end" << source;
    // Each missing tag has its own rule: artist and album get a fixed text, the title takes the
    // stem, and the track vanishes with its separator.
    QTest::newRow("missing tags") << album << Tags{} << "Unknown Artist/Unknown Album/source" << source;
    QTest::newRow("album artist falls back")
        << "%albumartist%/%title%" << Tags{{"ARTIST", "Solo"}} << "Solo/source" << source;
    QTest::newRow("empty folder part goes") << "%genre%/%title%" << Tags{{"TITLE", "Song"}} << "Song" << source;
    QTest::newRow("control characters") << "%title%" << Tags{{"TITLE", "a\tb\nc"}} << "a_b_c" << source;
    QTest::newRow("non-ASCII")
        << album << Tags{{"ARTIST", "Björk"}, {"ALBUM", "Début"}, {"TITLE", "Human Behaviour"}, {"TRACKNUMBER", "01"}}
        << "Björk/Début/01 - Human Behaviour" << source;
    // The limit counts bytes, not letters: "ü" takes two in UTF-8, so 123 of them are 246 bytes,
    // within the 255 that common Linux file systems allow for a name.
    QTest::newRow("over-long title") << "%title%" << Tags{{"TITLE", QString(300, u'ü')}} << QString(123, u'ü')
                                     << source;
    QTest::newRow("unknown placeholder stays") << "%mood% %title%" << Tags{{"TITLE", "x"}} << "%mood% x" << source;

    // An empty value takes the separator beside it, so that no name begins or ends with a stray " - ".
    const Tags song{{"ARTIST", "Band"}, {"TITLE", "Song"}};
    QTest::newRow("empty first") << "%track% - %title%" << song << "Song" << source;
    // Of the two separators around the empty year just one may go, or the artist and the title
    // would run together.
    QTest::newRow("empty in the middle") << "%artist% - %year% - %title%" << song << "Band - Song" << source;
    QTest::newRow("empty last") << "%title% - %genre%" << song << "Song" << source;
    QTest::newRow("empty last in brackets") << "%title% (%year%)" << song << "Song" << source;
    QTest::newRow("brackets with a value stay")
        << "%title% (%year%)" << Tags{{"TITLE", "Song"}, {"DATE", "1999"}} << "Song (1999)" << source;
    // With disc and track both empty, " - ", "-" and " " meet between artist and title; the first
    // of them is the one that stays.
    QTest::newRow("two empty in the middle") << "%artist% - %disc%-%track% %title%" << song << "Band - Song" << source;
    QTest::newRow("two empty first") << "%disc%.%track%. %title%" << song << "Song" << source;
    QTest::newRow("two empty last") << "%title% [%genre%] %year%" << song << "Song" << source;
    QTest::newRow("text before and after the placeholders stays")
        << "[%year%] %title% (live)" << song << "Song (live)" << source;
    QTest::newRow("empty alone in a folder goes") << "%artist%/%genre%/%title%" << song << "Band/Song" << source;
    // The fixed "Disc " does not save the folder: its only placeholder is empty, so the whole part
    // goes.
    QTest::newRow("folder of an empty value and text goes")
        << "%artist%/Disc %disc%/%title%" << song << "Band/Song" << source;
    QTest::newRow("folder of a value and text stays")
        << "%artist%/Disc %disc%/%title%" << Tags{{"ARTIST", "Band"}, {"TITLE", "Song"}, {"DISCNUMBER", "2"}}
        << "Band/Disc 2/Song" << source;
    // The last part of the pattern comes out empty, so the stem stands in for it, while the
    // artist's folder stays.
    QTest::newRow("empty name falls back to the source")
        << "%artist%/%genre%" << song << "Band/memo" << QString("memo");
    // The dot in the stem is part of the name; ".00" must not be cut off like an extension.
    QTest::newRow("memo without tags") << album << Tags{} << "Unknown Artist/Unknown Album/memo 07.00"
                                       << QString("memo 07.00");

    // No folder or name begins with a dash or a blank, which tools would read as an option or hide.
    QTest::newRow("leading dash of a value") << "%title%" << Tags{{"TITLE", "-intro-"}} << "intro-" << source;
    QTest::newRow("dash of a value within a name stays")
        << album << Tags{{"ARTIST", "Band"}, {"ALBUM", "Record"}, {"TITLE", "-intro-"}, {"TRACKNUMBER", "1"}}
        << "Band/Record/01 - -intro-" << source;
    // The blank before the title is a no-break space, which has to be stripped like a plain one.
    QTest::newRow("leading dash and blank of a folder")
        << "%artist%/%title%" << Tags{{"ARTIST", " - Band"}, {"TITLE", "\u00a0x"}} << "Band/x" << source;
    QTest::newRow("leading dash of the pattern's text") << "- %title%" << song << "Song" << source;
    // Taking the dash off uncovers a dot, so stripping has to go on until neither leads.
    QTest::newRow("dash then dot makes no hidden name")
        << "%album%/%title%" << Tags{{"ALBUM", "-.hidden"}, {"TITLE", "Song"}} << "hidden/Song" << source;
    QTest::newRow("leading dash of the source's name") << "%track% - %title%" << Tags{} << "memo" << QString("-memo");
    // Stripping would leave nothing of this stem, and there is no further fallback, so it stays as
    // it is.
    QTest::newRow("source's name of dashes only") << "%genre%" << Tags{} << "--" << QString("--");
    QTest::newRow("values of dashes only are missing")
        << album << Tags{{"ARTIST", "---"}, {"ALBUM", "- -"}, {"TITLE", "--"}, {"TRACKNUMBER", "4"}}
        << "Unknown Artist/Unknown Album/04 - source" << source;
    QTest::newRow("optional value of dashes only is missing")
        << "%genre% - %title%" << Tags{{"GENRE", "--"}, {"TITLE", "Song"}} << "Song" << source;

    // A box set: the album artist heads the folders and the disc the names.
    const QString boxSet = "%albumartist%/%album%/%disc%-%track% %title%";
    // The track is padded to two digits, the disc is not: "2-03".
    QTest::newRow("box set") << boxSet << full << "Band/Record/2-03 Song" << source;
    const Tags compilation{
        {"ALBUMARTIST", "Various"}, {"ARTIST", "Band"}, {"ALBUM", "Hits"}, {"TITLE", "Song"}, {"TRACKNUMBER", "5"}};
    QTest::newRow("box set album artist") << boxSet << compilation << "Various/Hits/05 Song" << source;
    QTest::newRow("box set without disc and track") << boxSet << song << "Band/Unknown Album/Song" << source;
    // The "-" after the disc stays and the blank after the empty track goes, again the first
    // separator winning.
    QTest::newRow("box set disc without track")
        << boxSet << Tags{{"ARTIST", "Band"}, {"TITLE", "Song"}, {"DISCNUMBER", "1/3"}} << "Band/Unknown Album/1-Song"
        << source;
    QTest::newRow("box set album artist of dashes only")
        << boxSet << Tags{{"ALBUMARTIST", "-"}, {"ARTIST", "Band"}, {"TITLE", "Song"}} << "Band/Unknown Album/Song"
        << source;
}

void TestOutputNames::fromPattern()
{
    QFETCH(QString, pattern);
    QFETCH(Tags, tags);
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(OutputPaths::fromPattern(pattern, tags, stem), name);
}

void TestOutputNames::foldersAndKeptFolders()
{
    TFileItem item;
    item.FileName = "01.flac";
    item.Folder = "/music/Rock/Band/";
    // What Folder has beyond OriginFolder, "Rock/Band/", are the folders that can be kept below an
    // output folder.
    item.OriginFolder = "/music/";
    const Tags tags{{"ARTIST", "Band"}, {"TITLE", "Song"}};
    // A pattern with folders decides them, below the output folder or the source's; the kept folders do not add.
    const OutputPaths::OutputName layered = OutputPaths::patternName(item, true, "%artist%/%title%", tags);
    QCOMPARE(OutputPaths::plannedOutputPath("/out/", item, ".mp3", layered), QString("/out/Band/Song.mp3"));
    // Without an output folder the base is the source's own folder, so the artist's folder comes
    // below it and "Band" appears twice.
    QCOMPARE(OutputPaths::plannedOutputPath("", item, ".mp3", layered), QString("/music/Rock/Band/Band/Song.mp3"));
    // A pattern of a name alone goes where the kept folders say.
    const OutputPaths::OutputName named = OutputPaths::patternName(item, true, "%title%", tags);
    QCOMPARE(OutputPaths::plannedOutputPath("/out/", item, ".mp3", named), QString("/out/Rock/Band/Song.mp3"));
    // Beside the source the kept folders add nothing, as the file is already inside them.
    QCOMPARE(OutputPaths::plannedOutputPath("", item, ".mp3", named), QString("/music/Rock/Band/Song.mp3"));
    // No pattern: the source's own name.
    QCOMPARE(OutputPaths::plannedOutputPath("/out/", item, ".mp3", OutputPaths::sourceName(item, false)),
             QString("/out/01.mp3"));
}

QTEST_APPLESS_MAIN(TestOutputNames)
#include "tst_outputnames.moc"
