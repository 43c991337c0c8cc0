#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>

/**
 * The LAME options the encoder's switches are built from; Bitrate, Mode, VBR and VBRQuality reach the user.
 */
struct TMP3Settings
{
    enum ModeValue : quint8 { Stereo = 0, JointStereo = 1, ForcedJointStereo = 2, Mono = 3 };
    enum QualityValue : quint8 { NoQuality = 0, Fast = 1, HighQuality = 2, Voice = 3 };
    enum ResampleValue : quint8 {
        NoResample = 0,
        Resample16,
        Resample22,
        Resample24,
        Resample32,
        Resample44,
        Resample48
    };
    enum AthValue : quint8 { NoAth = 0, AthOnly = 1, AthOff = 2 };
    enum FlagBits : quint8 { NotOriginal = 0x01, Copyright = 0x02 };

    qint32 Bitrate = 128;
    quint8 Mode = JointStereo;
    quint8 Quality = NoQuality;
    bool VBR = false;
    /** LAME's quality scale: 0 best and largest to 9 smallest; 2 is LAME's own advice for music. */
    static constexpr qint32 BestVBRQuality = 0;
    static constexpr qint32 SmallestVBRQuality = 9;
    static constexpr qint32 DefaultVBRQuality = 2;
    qint32 VBRQuality = DefaultVBRQuality;
    qint32 MaxBitrate = 320;
    bool NoVBRTag = false;
    bool EnforceMinBitrate = false;
    bool ABR = false;
    qint32 ABRBitrate = 128;
    quint8 Resample = NoResample;
    double HighpassFreq = 0.0;
    bool Highpass = false;
    double HighpassWidth = 0.0;
    bool UseHighpassWidth = false;
    double LowpassFreq = 0.0;
    bool Lowpass = false;
    double LowpassWidth = 0.0;
    bool UseLowpassWidth = false;
    bool ErrorProtection = false;
    quint8 Flags = 0;
    quint8 ATH = NoAth;
    bool DiffBlockTypes = false;
    bool NoFilters = false;
    bool NoReservoir = false;
    bool NoShortBlocks = false;
    bool StrictISO = false;
    QString CustomOptions;
    bool CustomOnly = false;

    /** The allowed quality level nearest to value. */
    static constexpr qint32 allowedVBRQuality(qint64 value)
    {
        return qint32(std::clamp<qint64>(value, BestVBRQuality, SmallestVBRQuality));
    }
};
