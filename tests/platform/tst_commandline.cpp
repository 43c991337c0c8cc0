/*
 * Checks that CommandLine joins an argument list into one string and splits it back without loss.
 * The split table fixes the reading rules by literal examples, and the round trips then use split
 * as the judge of join, so they mean something only while that table passes. quote and
 * quoteIfNeeded are also compared with exact text, because a round trip would accept any spelling
 * that splits back to the same arguments.
 */
#include "commandline.h"

#include <QRandomGenerator>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs its partner once per row,
    // so the two names have to stay in step.
    void split_followsWindowsRules_data();
    void split_followsWindowsRules();
    void quote_ordinaryPathIsPlainConcatenation();
    void roundTrip_hostileArguments_data();
    void roundTrip_hostileArguments();
    void roundTrip_randomArguments();
    void quoteIfNeeded_leavesPlainTextAlone();
};

void TestCommandLine::split_followsWindowsRules_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("blanks separate") << "a  b\tc" << QStringList{"a", "b", "c"};
    QTest::newRow("leading and trailing blanks") << "  a b  " << QStringList{"a", "b"};
    QTest::newRow("quotes keep blanks") << R"("a b" c)" << QStringList{"a b", "c"};
    QTest::newRow("quotes join with text") << R"(x"a b"y)" << QStringList{"xa by"};
    QTest::newRow("empty quoted argument") << R"(a "" b)" << QStringList{"a", "", "b"};
    QTest::newRow("lone backslashes literal") << R"(C:\m\a.wav)" << QStringList{R"(C:\m\a.wav)"};
    // Backslashes count in pairs before a quote: these two give one literal backslash, and the
    // quote then closes the argument, so the blank after it separates b.
    QTest::newRow("2n backslashes and quote delimit") << R"("a\\" b)" << QStringList{R"(a\)", "b"};
    QTest::newRow("2n+1 backslashes give a literal quote") << R"(a\"b)" << QStringList{R"(a"b)"};
    // One pair and one over: the pair gives a literal backslash, the odd one makes the quote
    // literal, and no quoted stretch opens.
    QTest::newRow("three backslashes and quote") << R"(a\\\"b)" << QStringList{R"(a\"b)"};
    QTest::newRow("unterminated quote runs to the end") << R"("a b)" << QStringList{"a b"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestCommandLine::split_followsWindowsRules()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, arguments);
    QCOMPARE(CommandLine::split(commandLine), arguments);
}

void TestCommandLine::quote_ordinaryPathIsPlainConcatenation()
{
    QCOMPARE(CommandLine::quote("/home/ann/Music/a.wav"), QString("\"/home/ann/Music/a.wav\""));
    // join puts quotes round words that don't need them, unlike quoteIfNeeded.
    QCOMPARE(CommandLine::join({"-b", "128"}), QString(R"("-b" "128")"));
}

void TestCommandLine::roundTrip_hostileArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("blanks") << QStringList{"/tmp/my music/a b.wav", " lead", "trail "};
    QTest::newRow("double quotes") << QStringList{R"(say "hi".wav)", R"(")", R"("")"};
    QTest::newRow("trailing backslashes") << QStringList{R"(dir\)", R"(dir\\)", R"(\)"};
    QTest::newRow("backslashes before quotes") << QStringList{R"(a\"b)", R"(a\\"b)", R"(\\\")"};
    QTest::newRow("empty argument") << QStringList{"", "x", ""};
    QTest::newRow("non-ASCII") << QStringList{"/tmp/Übergröße/čaj ☕.wav", "日本語"};
    QTest::newRow("leading dash in a path") << QStringList{"/tmp/-b 320.wav", "-"};
    QTest::newRow("tabs and newlines") << QStringList{"a\tb", "line\nbreak"};
}

void TestCommandLine::roundTrip_hostileArguments()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(CommandLine::split(CommandLine::join(arguments)), arguments);
}

void TestCommandLine::roundTrip_randomArguments()
{
    const QString alphabet = QStringLiteral(" \t\"\\a-é/");
    // The fixed seed gives the same lists on each run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 5000; ++round) {
        QStringList arguments;
        // The upper bound is exclusive: 1 to 4 arguments of 0 to 7 characters, so empty arguments
        // occur but an empty list does not.
        const int count = random.bounded(1, 5);
        for (int i = 0; i < count; ++i) {
            QString argument;
            const int length = random.bounded(0, 8);
            for (int j = 0; j < length; ++j)
                argument.append(alphabet.at(random.bounded(int(alphabet.size()))));
            arguments.append(argument);
        }
        const QString line = CommandLine::join(arguments);
        QVERIFY2(CommandLine::split(line) == arguments, qPrintable(line));
    }
}

void TestCommandLine::quoteIfNeeded_leavesPlainTextAlone()
{
    QCOMPARE(CommandLine::quoteIfNeeded("/usr/bin/lame"), QString("/usr/bin/lame"));
    QCOMPARE(CommandLine::quoteIfNeeded(R"(C:\p\utils.exe)"), QString(R"(C:\p\utils.exe)"));
    QCOMPARE(CommandLine::quoteIfNeeded("/opt/my apps/Lame"), QString("\"/opt/my apps/Lame\""));
    // Empty text must gain quotes, or the argument would vanish: splitting nothing gives an empty
    // list.
    QCOMPARE(CommandLine::split(CommandLine::quoteIfNeeded("")), QStringList{""});
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
