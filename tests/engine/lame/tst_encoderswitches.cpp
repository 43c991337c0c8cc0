/*
 * Pins down the exact switch string BuildEncoderSwitches makes from a TMP3Settings, and the number
 * text formatFrequency gives. A row for the switches holds a function that alters default
 * settings, plus the string expected, so it states only what differs from the defaults. Strings
 * are compared whole, which fixes order and blanks too. Qt Test runs a _data slot first, then
 * calls the slot of the same name once per row.
 */
#include "encoderswitches.h"
#include "tmp3settings.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <functional>

using Change = std::function<void(TMP3Settings &)>;
// Lets a QVariant carry the function, which addColumn and QFETCH need. It must stand at namespace
// scope, before the type is first used as a column.
Q_DECLARE_METATYPE(Change)

class TestEncoderSwitches : public QObject
{
    Q_OBJECT

private slots:
    void switches_data();
    void switches();
    void frequency_data();
    void frequency();
    void frequency_ignoresDecimalComma();
};

void TestEncoderSwitches::switches_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("defaults") << Change([](TMP3Settings &) {}) << " -b 128 -m j";
    QTest::newRow("320 mono") << Change([](TMP3Settings &s) {
        s.Bitrate = 320;
        s.Mode = 3;
    }) << " -b 320 -m m";
    QTest::newRow("mode outside 0..3") << Change([](TMP3Settings &s) { s.Mode = 255; }) << " -b 128";
    QTest::newRow("odd bitrate kept") << Change([](TMP3Settings &s) { s.Bitrate = 100; }) << " -b 100 -m j";
    QTest::newRow("negative bitrate") << Change([](TMP3Settings &s) { s.Bitrate = -5; }) << " -b -5 -m j";
    // -V takes the place of -b. Quality 2 and the upper bound of 320 are defaults, since the row
    // sets nothing but VBR.
    QTest::newRow("VBR quality in place of the bitrate")
        << Change([](TMP3Settings &s) { s.VBR = true; }) << " -V 2 -m j -B 320";
    QTest::newRow("VBR best, stereo") << Change([](TMP3Settings &s) {
        s.VBR = true;
        s.VBRQuality = 0;
        s.Bitrate = 320;
        s.Mode = TMP3Settings::Stereo;
    }) << " -V 0 -m s -B 320";
    QTest::newRow("VBR smallest, mono") << Change([](TMP3Settings &s) {
        s.VBR = true;
        s.VBRQuality = 9;
        s.Mode = TMP3Settings::Mono;
    }) << " -V 9 -m m -B 320";
    QTest::newRow("VBR without a channel mode") << Change([](TMP3Settings &s) {
        s.VBR = true;
        s.Mode = 255;
    }) << " -V 2 -B 320";
    // ABR brings -b back, suppresses -V and repeats the bitrate of 128 after --abr. It counts only
    // together with VBR: a later row sets it alone and gets the plain form.
    QTest::newRow("ABR") << Change([](TMP3Settings &s) {
        s.VBR = true;
        s.ABR = true;
    }) << " -b 128 -m j --abr 128 -B 320";
    QTest::newRow("VBR flags: -F before -t") << Change([](TMP3Settings &s) {
        s.VBR = true;
        s.NoVBRTag = true;
        s.EnforceMinBitrate = true;
    }) << " -V 2 -m j -B 320 -F -t";
    QTest::newRow("VBR fields without VBR") << Change([](TMP3Settings &s) {
        s.ABR = true;
        s.NoVBRTag = true;
        s.EnforceMinBitrate = true;
    }) << " -b 128 -m j";
    QTest::newRow("width without its filter") << Change([](TMP3Settings &s) {
        s.UseHighpassWidth = true;
        s.HighpassWidth = 1;
        s.UseLowpassWidth = true;
        s.LowpassWidth = 2;
    }) << " -b 128 -m j";
    QTest::newRow("highpass 0") << Change([](TMP3Settings &s) { s.Highpass = true; }) << " -b 128 -m j --highpass 0";
    QTest::newRow("filters with widths") << Change([](TMP3Settings &s) {
        s.Highpass = true;
        s.HighpassFreq = 0.1;
        s.UseHighpassWidth = true;
        s.HighpassWidth = 0.05;
        s.Lowpass = true;
        s.LowpassFreq = 16;
        s.UseLowpassWidth = true;
        s.LowpassWidth = 1.5;
    }) << " -b 128 -m j --highpass 0.1 --highpass-width 0.05 --lowpass 16 --lowpass-width 1.5";
    QTest::newRow("every other switch in order") << Change([](TMP3Settings &s) {
        s.Quality = TMP3Settings::HighQuality;
        s.ErrorProtection = true;
        s.Flags = TMP3Settings::NotOriginal | TMP3Settings::Copyright;
        s.Resample = TMP3Settings::Resample22;
        s.ATH = TMP3Settings::AthOff;
        s.DiffBlockTypes = true;
        s.NoFilters = true;
        s.NoReservoir = true;
        s.NoShortBlocks = true;
        s.StrictISO = true;
        s.CustomOptions = "--tt Title";
    }) << " -b 128 -m j -h -p -o -c --resample 22.05 --noath -d -k --nores --noshort --strictly-enforce-ISO --tt Title";
    QTest::newRow("unknown enumeration values") << Change([](TMP3Settings &s) {
        s.Quality = 9;
        s.Resample = 7;
        s.ATH = 3;
    }) << " -b 128 -m j";
    // CustomOnly shuts out the other settings, here VBR. The trimmed text follows one blank, which
    // stays even when nothing is left of the text.
    QTest::newRow("custom only, blanks") << Change([](TMP3Settings &s) {
        s.CustomOnly = true;
        s.CustomOptions = "   ";
        s.VBR = true;
    }) << " ";
    QTest::newRow("custom only, trimmed") << Change([](TMP3Settings &s) {
        s.CustomOnly = true;
        s.CustomOptions = "  -V 2 \t";
    }) << " -V 2";
    QTest::newRow("custom blanks add nothing")
        << Change([](TMP3Settings &s) { s.CustomOptions = "   "; }) << " -b 128 -m j";
    // Without CustomOnly the text is not trimmed: the separating blank and the two typed ones make
    // three before -q.
    QTest::newRow("custom keeps its leading blanks")
        << Change([](TMP3Settings &s) { s.CustomOptions = "  -q 2"; }) << " -b 128 -m j   -q 2";
}

void TestEncoderSwitches::switches()
{
    QFETCH(Change, change);
    QFETCH(QString, expected);
    TMP3Settings settings;
    change(settings);
    QCOMPARE(BuildEncoderSwitches(settings), expected);
}

void TestEncoderSwitches::frequency_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 16.0 << "16";
    QTest::newRow("fraction") << 15.5 << "15.5";
    // Fifteen significant digits are the limit, yet shorter values such as 15.5 get no padding
    // zeros.
    QTest::newRow("15 digits") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("tiny") << 0.00001 << "1E-5";
    QTest::newRow("negative") << -2.25 << "-2.25";
}

void TestEncoderSwitches::frequency()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(formatFrequency(value), expected);
}

// German writes 15.5 as 15,5. The test switches both the Qt default locale and the C library's,
// and expects the point in the finished switches all the same.
void TestEncoderSwitches::frequency_ignoresDecimalComma()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the system has it, the C library formats with a comma too
    TMP3Settings settings;
    settings.Lowpass = true;
    settings.LowpassFreq = 15.5;
    const QString switches = BuildEncoderSwitches(settings);
    // Both locales go back before the comparison: QCOMPARE returns from the function on a
    // mismatch, which would leave the German settings in force for the rest of the process.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previous);
    QCOMPARE(switches, QString(" -b 128 -m j --lowpass 15.5"));
}

QTEST_GUILESS_MAIN(TestEncoderSwitches)
#include "tst_encoderswitches.moc"
