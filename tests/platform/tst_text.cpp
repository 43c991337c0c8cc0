/*
 * Checks how text is cut into lines and stripped of control characters and escape sequences,
 * without an application object. One table drives both splitLines and lineViews, so the two are
 * held to the same lines for each input.
 */
#include "text.h"

#include <QTest>

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_atEveryKindOfLineEnd_data();
    void splitLines_atEveryKindOfLineEnd();
    void trimmedAndWithoutEscapes_keepWhatIsBetween();
};

void TestText::splitLines_atEveryKindOfLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("each kind of end") << "a\rb\nc\r\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR ends two lines") << "a\n\rb" << QStringList{"a", "", "b"};
    // The first CR is not followed by LF and ends a line by itself; the second pairs with the LF,
    // which leaves one empty line between "a" and "b".
    QTest::newRow("CR before CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("an end at the end adds no line") << "a\r" << QStringList{"a"};
    QTest::newRow("a lone end is one empty line") << "\r\n" << QStringList{""};
    QTest::newRow("no end") << "only" << QStringList{"only"};
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("LAME's frame lines") << "\rFrame#  1/2 \b\b\rFrame#  2/2 \b\b\n"
                                        << QStringList{"", "Frame#  1/2 \b\b", "Frame#  2/2 \b\b"};
}

void TestText::splitLines_atEveryKindOfLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(Text::splitLines(text), lines);
    QStringList viewed;
    for (const QStringView line : Text::lineViews(text))
        viewed.append(line.toString());
    QCOMPARE(viewed, lines);
}

void TestText::trimmedAndWithoutEscapes_keepWhatIsBetween()
{
    // QString::trimmed() would stop at \b and \x01, which are not white space; here they go too,
    // and the inner space stays.
    QCOMPARE(Text::trimmed(QString("\b\t a b \r\x01")), QString("a b"));
    // QStringView compares by content, so an empty view equals this null one.
    QCOMPARE(Text::trimmedView(u" \b "), QStringView());
    QCOMPARE(Text::withoutEscapes(QString("\x1b[1mbold\x1b[0m, plain")), QString("bold, plain"));
    QCOMPARE(Text::withoutEscapes(QString("no escapes")), QString("no escapes"));
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
