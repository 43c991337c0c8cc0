// Output names made from tags by a pattern, as tags come: slashes, colons and dots in values, missing tags,
// letters beyond ASCII and titles longer than a file name holds.

#include "outputpaths.h"
#include "tfileitem.h"

#include <QTest>

using OutputPaths::Tags;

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
    const QString album = "%artist%/%album%/%track% - %title%";
    const Tags full{{"ARTIST", "Band"},    {"ALBUM", "Record"},    {"TITLE", "Song"}, {"TRACKNUMBER", "3/12"},
                    {"DISCNUMBER", "2/2"}, {"DATE", "1999-04-01"}, {"GENRE", "Rock"}};
    QTest::newRow("album layout") << album << full << "Band/Record/03 - Song";
    QTest::newRow("every placeholder") << "%albumartist% %disc% %year% %genre% %filename%" << full
                                       << "Band 2 1999 Rock source";
    QTest::newRow("slashes in values make no folder")
        << album << Tags{{"ARTIST", "AC/DC"}, {"ALBUM", "Back/In"}, {"TITLE", "A/B"}, {"TRACKNUMBER", "1"}}
        << "AC_DC/Back_In/01 - A_B";
    QTest::newRow("colons and asterisks")
        << album << Tags{{"ARTIST", "Mr: X"}, {"ALBUM", "*Best*"}, {"TITLE", "Why?"}} << "Mr_ X/_Best_/- Why_";
    QTest::newRow("dots make no hidden file or folder")
        << album << Tags{{"ARTIST", "..."}, {"ALBUM", ".hidden"}, {"TITLE", "end..."}, {"TRACKNUMBER", "7"}}
        << "Unknown Artist/hidden/07 - end";
    QTest::newRow("missing tags") << album << Tags{} << "Unknown Artist/Unknown Album/- source";
    QTest::newRow("album artist falls back") << "%albumartist%/%title%" << Tags{{"ARTIST", "Solo"}} << "Solo/source";
    QTest::newRow("empty folder part goes") << "%genre%/%title%" << Tags{{"TITLE", "Song"}} << "Song";
    QTest::newRow("control characters") << "%title%" << Tags{{"TITLE", "a\tb\nc"}} << "a_b_c";
    QTest::newRow("non-ASCII")
        << album << Tags{{"ARTIST", "Björk"}, {"ALBUM", "Début"}, {"TITLE", "Human Behaviour"}, {"TRACKNUMBER", "01"}}
        << "Björk/Début/01 - Human Behaviour";
    QTest::newRow("over-long title") << "%title%" << Tags{{"TITLE", QString(300, u'ü')}} << QString(123, u'ü');
    QTest::newRow("unknown placeholder stays") << "%mood% %title%" << Tags{{"TITLE", "x"}} << "%mood% x";
}

void TestOutputNames::fromPattern()
{
    QFETCH(QString, pattern);
    QFETCH(Tags, tags);
    QFETCH(QString, name);
    QCOMPARE(OutputPaths::fromPattern(pattern, tags, "source"), name);
}

void TestOutputNames::foldersAndKeptFolders()
{
    TFileItem item;
    item.FileName = "01.flac";
    item.Folder = "/music/Rock/Band/";
    item.OriginFolder = "/music/";
    const Tags tags{{"ARTIST", "Band"}, {"TITLE", "Song"}};
    // A pattern with folders decides them, below the output folder or the source's; the kept folders do not add.
    const OutputPaths::OutputName layered = OutputPaths::patternName(item, true, "%artist%/%title%", tags);
    QCOMPARE(OutputPaths::plannedOutputPath("/out/", item, ".mp3", layered), QString("/out/Band/Song.mp3"));
    QCOMPARE(OutputPaths::plannedOutputPath("", item, ".mp3", layered), QString("/music/Rock/Band/Band/Song.mp3"));
    // A pattern of a name alone goes where the kept folders say.
    const OutputPaths::OutputName named = OutputPaths::patternName(item, true, "%title%", tags);
    QCOMPARE(OutputPaths::plannedOutputPath("/out/", item, ".mp3", named), QString("/out/Rock/Band/Song.mp3"));
    QCOMPARE(OutputPaths::plannedOutputPath("", item, ".mp3", named), QString("/music/Rock/Band/Song.mp3"));
    // No pattern: the source's own name.
    QCOMPARE(OutputPaths::plannedOutputPath("/out/", item, ".mp3", OutputPaths::sourceName(item, false)),
             QString("/out/01.mp3"));
}

QTEST_APPLESS_MAIN(TestOutputNames)
#include "tst_outputnames.moc"
