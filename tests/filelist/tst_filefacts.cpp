/*
 * Checks how sizes, dates, accepted types and open-dialog filters are worked out for files in a
 * list, for both the encoder (tolvane) and the decoder (mirrosk). The size and type checks are
 * table driven: a function ending in _data fills the rows, and Qt Test runs the function of the
 * same name once for each row. Accepted types and filter text come from the ProgramDescription, so
 * a type changed there needs its rows and filter strings changed here. The size and date check
 * uses a real file in a temporary folder.
 */
#include "filefacts.h"
#include "programdescription.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

using namespace FileFacts;

class TestFileFacts : public QObject
{
    Q_OBJECT

private slots:
    void sizeText_data();
    void sizeText();
    void acceptedTypes_data();
    void acceptedTypes();
    void openFilter();
    void sizeAndDate_fromTheFileSystem();
};

void TestFileFacts::sizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("999") << qint64(999) << "999";
    // A larger unit begins only above 1000 of the smaller one: 1000 stays a plain number, while
    // 1001 is 1.001 thousand and shows as 1.00K. The same edge returns at a million and at a
    // thousand million, which keep the smaller unit and need a group comma.
    QTest::newRow("1000 exactly") << qint64(1000) << "1000";
    QTest::newRow("1001") << qint64(1001) << "1.00K";
    QTest::newRow("1,000,000 exactly") << qint64(1000000) << "1,000.00K";
    QTest::newRow("1,500,000") << qint64(1500000) << "1.50M";
    QTest::newRow("1,000,000,000 exactly") << qint64(1000000000) << "1,000.00M";
    // This size and the next are beyond 2147483647, the largest signed 32-bit number, so a size
    // narrowed to int on the way would show here.
    QTest::newRow("2,500,000,000") << qint64(2500000000) << "2.50G";
    QTest::newRow("3,500,000,000") << qint64(3500000000) << "3.50G";
    // -1 is what GetFileSize gives for a missing file; it passes through as a bare number without
    // a unit.
    QTest::newRow("no entry") << qint64(-1) << "-1";
}

void TestFileFacts::sizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    // The locale is fixed so that the point and the comma in the expected texts do not depend on
    // the machine's settings.
    QCOMPARE(FileFacts::sizeText(size, QLocale(QLocale::English, QLocale::UnitedStates)), text);
}

void TestFileFacts::acceptedTypes_data()
{
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("wav") << true << ".wav" << true;
    QTest::newRow("WAV") << true << ".WAV" << true;
    // Accepted as a piece of the pattern list: .w lies within *.wav, while .wave further down is
    // longer than the pattern and is refused.
    QTest::newRow("piece of a pattern") << true << ".w" << true;
    QTest::newRow("pl") << true << ".pl" << true;
    QTest::newRow("m3u") << true << ".m3u" << true;
    QTest::newRow("wave") << true << ".wave" << false;
    QTest::newRow("aif") << true << ".aif" << true;
    QTest::newRow("FLAC") << true << ".FLAC" << true;
    QTest::newRow("opus") << true << ".opus" << true;
    QTest::newRow("m4a") << true << ".m4a" << true;
    QTest::newRow("WavPack") << true << ".WV" << true;
    QTest::newRow("DSD") << true << ".dsf" << true;
    QTest::newRow("midi") << true << ".mid" << false;
    QTest::newRow("flac in the decoder") << false << ".flac" << false;
    QTest::newRow("no extension") << true << "" << false;
    QTest::newRow("mp3 in the encoder") << true << ".mp3" << true;
    QTest::newRow("mp3 in the decoder") << false << ".mp3" << true;
    QTest::newRow("mp2 in the decoder") << false << ".MP2" << true;
    QTest::newRow("mp1 in the decoder") << false << ".mp1" << true;
    QTest::newRow("mpa in the decoder") << false << ".mpa" << true;
    QTest::newRow("mp2 in the encoder") << true << ".mp2" << true;
    // The MPEG audio types match whole extensions only, as the encoder's audio types do.
    QTest::newRow("p2 in the decoder") << false << ".p2" << false;
    QTest::newRow("mpa1 in the decoder") << false << ".mpa1" << false;
    QTest::newRow("wav in the decoder") << false << ".wav" << false;
    QTest::newRow("pls in the decoder") << false << ".PLS" << true;
    QTest::newRow("cue sheet") << true << ".CUE" << true;
    QTest::newRow("cue sheet in the decoder") << false << ".cue" << false;
    QTest::newRow("cu") << true << ".cu" << false;
    // The added audio types match whole extensions only: a folder's source code or artwork is no sound.
    QTest::newRow("c") << true << ".c" << false;
    QTest::newRow("o") << true << ".o" << false;
    QTest::newRow("ai") << true << ".ai" << false;
    QTest::newRow("og") << true << ".og" << false;
    QTest::newRow("w6") << true << ".w6" << false;
    QTest::newRow("aiffx") << true << ".aiffx" << false;
    QTest::newRow("m4, within *.m4a") << true << ".m4" << false;
    QTest::newRow("a, within *.dsf;*.dff") << true << ".d" << false;
    QTest::newRow("p, within the playlists' *.pls") << true << ".p" << true;
}

void TestFileFacts::acceptedTypes()
{
    QFETCH(bool, encoder);
    QFETCH(QString, extension);
    QFETCH(bool, accepted);
    const ProgramDescription &program = encoder ? ProgramDescription::tolvane() : ProgramDescription::mirrosk();
    QCOMPARE(IsAcceptedFileType(extension, program.fileTypes, program.exactFileTypes), accepted);
}

void TestFileFacts::openFilter()
{
    // Text and patterns alternate, parted by a bar. The whole string is compared, so the order of
    // groups and of patterns counts too.
    QCOMPARE(BuildOpenFilter(ProgramDescription::tolvane().fileTypes),
             QString("Audio Files (*.wav;*.flac;*.aif;*.aiff;*.aifc;*.ogg;*.oga;*.opus;*.caf;*.w64;*.au;*.m4a;*.m4b;"
                     "*.mp4;*.wv;*.ape;*.tta;*.wma;*.asf;*.mp3;*.mp2;*.mp1;*.mpa;*.ac3;*.dsf;*.dff;*.cue)|"
                     "*.wav;*.flac;*.aif;*.aiff;*.aifc;*.ogg;*.oga;*.opus;*.caf;*.w64;*.au;*.m4a;*.m4b;*.mp4;*.wv;"
                     "*.ape;*.tta;*.wma;*.asf;*.mp3;*.mp2;*.mp1;*.mpa;*.ac3;*.dsf;*.dff;*.cue|"
                     "Wave Files (*.wav)|*.wav|"
                     "Cue Sheets (*.cue)|*.cue|"
                     "Playlists (*.m3u;*.pls)|*.m3u;*.pls|All Files|*.*"));
    QCOMPARE(BuildOpenFilter(ProgramDescription::mirrosk().fileTypes),
             QString("MPEG Audio Files (*.mp3;*.mp2;*.mp1;*.mpa)|*.mp3;*.mp2;*.mp1;*.mpa|"
                     "MP3 Files (*.mp3)|*.mp3|Playlists (*.m3u;*.pls)|*.m3u;*.pls|All Files|*.*"));
}

void TestFileFacts::sizeAndDate_fromTheFileSystem()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.wav");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'x'));
    file.close();
    const utimbuf times{1700000001, 1700000001}; // an odd second: the date keeps two-second steps
    // Set after the file is closed, since writing would move the time again. A result of 0 means
    // that the call succeeded.
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);

    QCOMPARE(GetFileSize(path), qint64(1234));
    // 1700000001 comes back as 1700000000, so an odd second is rounded down, not up.
    QCOMPARE(GetFileDate(path), QDateTime::fromSecsSinceEpoch(1700000000));
    // QDateTime compares moments, whatever time zone they are expressed in, so local time has to
    // be checked separately.
    QCOMPARE(GetFileDate(path).timeSpec(), Qt::LocalTime);
    QCOMPARE(GetFileSize(dir.filePath("missing.wav")), qint64(-1));
}

QTEST_GUILESS_MAIN(TestFileFacts)
#include "tst_filefacts.moc"
