/*
 * Turns one settings record into the switch text for LAME's command line. The helpers for
 * enumerated settings return either one switch with its leading blank or an empty string, so
 * BuildEncoderSwitches can append their results without separators or checks. It starts with the
 * bitrate or quality choice and puts the user's own options last, while filter figures pass
 * through formatFrequency. No state is kept between calls, so the text depends on the settings
 * alone.
 */
#include "encoderswitches.h"

#include "text.h"
#include "tmp3settings.h"

namespace {

// A value without a case adds no switch, which leaves the channel mode to LAME.
QString modeSwitch(quint8 mode)
{
    switch (mode) {
    case TMP3Settings::Stereo:
        return QStringLiteral(" -m s");
    case TMP3Settings::JointStereo:
        return QStringLiteral(" -m j");
    case TMP3Settings::ForcedJointStereo:
        return QStringLiteral(" -m f");
    case TMP3Settings::Mono:
        return QStringLiteral(" -m m");
    default:
        return {};
    }
}

QString qualitySwitch(quint8 quality)
{
    switch (quality) {
    case TMP3Settings::Fast:
        return QStringLiteral(" -f");
    case TMP3Settings::HighQuality:
        return QStringLiteral(" -h");
    case TMP3Settings::Voice:
        return QStringLiteral(" --voice");
    default:
        return {};
    }
}

QString resampleSwitch(quint8 resample)
{
    // LAME takes these rates in kHz, hence 22.05 and 44.1.
    switch (resample) {
    case TMP3Settings::Resample16:
        return QStringLiteral(" --resample 16");
    case TMP3Settings::Resample22:
        return QStringLiteral(" --resample 22.05");
    case TMP3Settings::Resample24:
        return QStringLiteral(" --resample 24");
    case TMP3Settings::Resample32:
        return QStringLiteral(" --resample 32");
    case TMP3Settings::Resample44:
        return QStringLiteral(" --resample 44.1");
    case TMP3Settings::Resample48:
        return QStringLiteral(" --resample 48");
    default:
        return {};
    }
}

QString athSwitch(quint8 ath)
{
    switch (ath) {
    case TMP3Settings::AthOnly:
        return QStringLiteral(" --athonly");
    case TMP3Settings::AthOff:
        return QStringLiteral(" --noath");
    default:
        return {};
    }
}

} // namespace

// Fifteen digits hide binary rounding: 0.1 stays "0.1", where 17 digits would show
// 0.10000000000000001.
QString formatFrequency(double value)
{
    // Formatted without the user's locale, so a decimal comma never reaches LAME.
    QString text = QString::number(value, 'g', 15);
    // The general format turns to an exponent only below 0.0001 or from 1e15 up. For 0.00001 Qt
    // writes "1e-05"; reading "-05" as a number drops the zero and gives "1E-5".
    const qsizetype exponent = text.indexOf(u'e');
    if (exponent >= 0) {
        // The general format writes exponents bare: 1E-5, 1E20.
        const int power = text.mid(exponent + 1).toInt();
        text = text.left(exponent) + u'E' + QString::number(power);
    }
    return text;
}

QString BuildEncoderSwitches(const TMP3Settings &s)
{
    // All other settings are ignored here; blank custom options leave a single blank.
    if (s.CustomOnly)
        return u' ' + Text::trimmed(s.CustomOptions);

    // LAME takes -b beside -V as the lowest bitrate it may use, which would hold the small end of its quality
    // scale at the constant bitrate's size: quality VBR goes without it.
    const bool qualityVBR = s.VBR && !s.ABR;
    QString switches = qualityVBR ? QStringLiteral(" -V ") + QString::number(s.VBRQuality)
                                  : QStringLiteral(" -b ") + QString::number(s.Bitrate);
    switches += modeSwitch(s.Mode);
    switches += qualitySwitch(s.Quality);
    if (s.ErrorProtection)
        switches += QStringLiteral(" -p");
    if (s.Flags & TMP3Settings::NotOriginal)
        switches += QStringLiteral(" -o");
    if (s.Flags & TMP3Settings::Copyright)
        switches += QStringLiteral(" -c");
    // ABR counts only together with VBR: with VBR off, a set ABR flag changes nothing and the
    // plain -b stands. With both on, -b, --abr and -B all appear.
    if (s.VBR) {
        if (s.ABR)
            switches += QStringLiteral(" --abr ") + QString::number(s.ABRBitrate);
        switches += QStringLiteral(" -B ") + QString::number(s.MaxBitrate);
        if (s.EnforceMinBitrate)
            switches += QStringLiteral(" -F");
        if (s.NoVBRTag)
            switches += QStringLiteral(" -t");
    }
    switches += resampleSwitch(s.Resample);
    // A width goes out only with its own filter, so one left switched on has no effect while the
    // filter is off.
    if (s.Highpass) {
        switches += QStringLiteral(" --highpass ") + formatFrequency(s.HighpassFreq);
        if (s.UseHighpassWidth)
            switches += QStringLiteral(" --highpass-width ") + formatFrequency(s.HighpassWidth);
    }
    if (s.Lowpass) {
        switches += QStringLiteral(" --lowpass ") + formatFrequency(s.LowpassFreq);
        if (s.UseLowpassWidth)
            switches += QStringLiteral(" --lowpass-width ") + formatFrequency(s.LowpassWidth);
    }
    switches += athSwitch(s.ATH);
    if (s.DiffBlockTypes)
        switches += QStringLiteral(" -d");
    if (s.NoFilters)
        switches += QStringLiteral(" -k");
    if (s.NoReservoir)
        switches += QStringLiteral(" --nores");
    if (s.NoShortBlocks)
        switches += QStringLiteral(" --noshort");
    if (s.StrictISO)
        switches += QStringLiteral(" --strictly-enforce-ISO");
    // Trimming serves only the test, so options of nothing but blanks add nothing; others are
    // appended as typed.
    if (!Text::trimmed(s.CustomOptions).isEmpty())
        switches += u' ' + s.CustomOptions;
    return switches;
}
