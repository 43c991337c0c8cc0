/*
 * Checks IniFile on real files: how text becomes an integer, how a value is found and trimmed, and
 * what a write or an erased section leaves of the rest. The reading tests run through tables of
 * input and expected value. The writing tests compare the whole file byte for byte, so a changed
 * line end, order or comment shows up as well as a wrong value.
 */
#include "apperror.h"
#include "files.h"
#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readAll;
using TestSupport::writeAll;

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void parseInteger_data();
    void parseInteger();
    void readString_rules_data();
    void readString_rules();
    void write_updatesInPlaceAndKeepsUnknownLines();
    void eraseSection_andKeysInFileOrder();
    void failedWrite_raisesWithPath();

private:
    // One folder serves the whole run and goes with the test object. Tests keep apart by file
    // name, and read.ini is written anew for each row.
    QTemporaryDir m_dir;
};

void TestIniFile::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -999 stands for "not a number"

    QTest::newRow("plain") << "128" << 128;
    QTest::newRow("minus") << "-1" << -1;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("leading blanks") << "   42" << 42;
    QTest::newRow("dollar hex") << "$80" << 128;
    QTest::newRow("0x hex") << "0x80" << 128;
    QTest::newRow("0X hex") << "0X1f" << 31;
    QTest::newRow("x hex") << "x10" << 16;
    QTest::newRow("X hex") << "X10" << 16;
    // Hex digits fill the 32-bit pattern, so this reads as -1 in two's complement, while decimal
    // 2147483648, one above the largest qint32, is refused.
    QTest::newRow("hex fills 32 bits") << "$FFFFFFFF" << -1;
    QTest::newRow("word") << "yes" << -999;
    QTest::newRow("trailing text") << "12a" << -999;
    // Blanks are skipped in front only; one behind the digits makes the text no number.
    QTest::newRow("trailing blank") << "12 " << -999;
    QTest::newRow("empty") << "" << -999;
    QTest::newRow("prefix alone") << "0x" << -999;
    QTest::newRow("too large") << "2147483648" << -999;
    QTest::newRow("smallest") << "-2147483648" << int(std::numeric_limits<qint32>::min());
}

void TestIniFile::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // An empty result turns into -999, so no row can use -999 as a real number.
    QCOMPARE(IniFile::parseInteger(text).value_or(-999), value);
}

void TestIniFile::readString_rules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("value");

    QTest::newRow("blanks around") << QByteArray("[S]\nK =  a b  \n") << "a b";
    QTest::newRow("first equals sign") << QByteArray("[S]\nK=a=b\n") << "a=b";
    QTest::newRow("names ignore case") << QByteArray("[s]\nk=v\n") << "v";
    // Only the outer pair goes: ""x"" becomes "x" with its inner quotes kept.
    QTest::newRow("one pair of quotes") << QByteArray("[S]\nK=\"\"x\"\"\n") << "\"x\"";
    QTest::newRow("CR LF lines") << QByteArray("[S]\r\nK=v\r\n") << "v";
    QTest::newRow("CR lines") << QByteArray("[S]\rK=v\r") << "v";
    // K exists, but under T; the search must not run past the section asked for, so the caller's
    // fallback comes back.
    QTest::newRow("other section") << QByteArray("[T]\nK=v\n[S]\nX=1\n") << "default";
    QTest::newRow("comment is no key") << QByteArray("[S]\n;K=v\n") << "default";
    QTest::newRow("UTF-8") << QByteArray("[S]\nK=/home/Žofie/Hudba/\n") << "/home/Žofie/Hudba/";
}

void TestIniFile::readString_rules()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, value);
    const QString path = m_dir.filePath("read.ini");
    writeAll(path, content);
    QCOMPARE(IniFile(path).readString("S", "K", "default"), value);
}

void TestIniFile::write_updatesInPlaceAndKeepsUnknownLines()
{
    const QString path = m_dir.filePath("write.ini");
    writeAll(path, "; kept comment\r\n[General]\r\nstray text\r\nOutDir=/old/\r\nUnknown=1\r\n\r\n[Other]\r\nA=1\r\n");
    IniFile ini(path);
    // Matches [General] in spite of the case, and the header keeps its spelling.
    ini.writeString("general", "OutDir", "/new/");
    // A new key goes after Unknown=1, the last line of the section that isn't blank, so the empty
    // line still parts General from Other.
    ini.writeString("General", "Added", "x");
    // A missing section is added at the end, with the CR LF the file already uses.
    ini.writeString("Third", "B", "2");
    QCOMPARE(readAll(path), QByteArray("; kept comment\r\n[General]\r\nstray text\r\nOutDir=/new/\r\nUnknown=1\r\n"
                                       "Added=x\r\n\r\n[Other]\r\nA=1\r\n[Third]\r\nB=2\r\n"));
}

void TestIniFile::eraseSection_andKeysInFileOrder()
{
    const QString path = m_dir.filePath("erase.ini");
    writeAll(path, "[General]\nA=1\n[Files]\n2=/b.wav\n1=/a.wav\n10=/c.wav\n[Form]\nx=1\n");
    IniFile ini(path);
    // The order is that of the lines, neither numeric nor alphabetical.
    QCOMPARE(ini.readSection("files"), (QStringList{"2", "1", "10"}));
    ini.eraseSection("Files");
    QVERIFY(!ini.sectionExists("Files"));
    QCOMPARE(readAll(path), QByteArray("[General]\nA=1\n[Form]\nx=1\n"));
    ini.eraseSection("Files"); // gone already: nothing to do
}

void TestIniFile::failedWrite_raisesWithPath()
{
    // Root may write any file, so a folder standing at the file's path makes the write fail.
    const QString path = m_dir.filePath("blocked.ini");
    QVERIFY(QDir().mkpath(path));
    IniFile ini(path);
    try {
        ini.writeString("General", "OutDir", "/x/");
        // Without this a write that returned normally would pass the test unnoticed.
        QFAIL("the write did not raise");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), "Unable to write to " + path);
    }
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
