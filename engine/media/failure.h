#pragma once

#include "translatedtext.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

/**
 * Why a file could not be converted: a kind, and the values its words take. text() words every kind, in one
 * place: the line of the run log before the file's error line. The converter is named LAME whatever its file is
 * called, since that is what the user installed.
 */
struct Failure
{
    enum class Kind {
        SourceGone,
        SourceUnreadable,
        /** detail: what the file is instead, when that is known. */
        NotWave,
        /** A file of another name than a WAV file's that LAME's reader cannot open either; detail as NotWave. */
        NotAudio,
        /** A kind LAME's reader takes, which it cannot open; detail: the kind. */
        DamagedAudio,
        /** detail as NotWave. */
        NotMpegAudio,
        /** detail: the channel count. */
        Channels,
        /** detail: the bits per sample. */
        IntegerBits,
        FloatBits,
        /** A file that begins like a WAV file and cannot be read as one. */
        DamagedWaveHeader,
        /** detail: the share of the file, between its tags, that its MPEG frames cover. */
        FramesCoverPart,
        /** MPEG audio whose frames change their sample rate; detail: the first rate, then the one it changes to. */
        SampleRateChanges,
        NoSampleRate,
        NoBlockSize,
        NoDataChunk,
        /** A WAV file whose coding LAME's reader cannot decode; detail: the format tag. */
        WaveCodingUnread,
        /** The source's header, or its decoding, tells of no samples at all. */
        NoSamples,
        /** A float source with an infinite or undefined sample, whose peak LAME's reader cannot undo. */
        NotFiniteSamples,
        /** detail: the status, then LAME's last words when it said anything. */
        ExitStatus,
        /** detail: the signal's number. */
        Signal,
        /** detail: LAME's last words, when it said anything. */
        NothingConverted,
        DamagedStream,
        NoOutput,
        OutputNotWave,
        OutputHoldsNoAudio,
        NoFrameCount,
        /** detail: the output's and the source's seconds. */
        EncodedShort,
        /** detail as EncodedShort. */
        EncodedLong,
        /** detail: the frames decoded and those announced. */
        DecodedFramesShort,
        /** detail: the samples written and those decoded. */
        DecodedSamplesShort,
        /** detail as DecodedSamplesShort. */
        DecodedSamplesLong,
        /** detail: the seconds the source holds and those its header announces; the output was kept. */
        SourceCutShort,
        /** A stream that breaks off within its last Ogg page or MPEG frame; detail: the seconds it holds. The output
         * was kept. */
        StreamBrokenOff,
        /** An Ogg file of streams one after another; detail: how many. */
        ChainedOgg,
        /** A source FFmpeg decodes that breaks off; detail: the seconds before it, then why. The output was kept. */
        SourceDamaged,
        /** A source that decodes to more than its header states; detail: the seconds it states. */
        SourceOverlong,
        /** A kind FFmpeg decodes, which it cannot open; detail: the kind, then FFmpeg's reason. */
        DamagedCoded,
        /** detail: the output another file of the same batch writes. */
        OutputClaimed,
        /** detail: the folder, then why. */
        OutputNotWritable,
        /** detail: why. */
        OutputNotPlaced,
        /** LAME could not write all of its output; detail: the folder, then why when the system tells. */
        OutputNotWritten,
        /** The output was whole until its tags were written; detail: what its check found then. */
        TaggedOutputDamaged,
        /** detail: the error the start raised. */
        NotStarted,
        /** A cue sheet that cannot be read as one; detail: why. */
        SheetUnreadable,
        /** detail: the name of the file the sheet names that is not there. */
        SheetFileMissing,
        /** detail: the track's number and its file; the sheet places the track after the file's end. */
        TrackOutsideFile,
        /** detail: the track's file, then why its samples could not be read to the end. */
        TrackNotRead,
    };

    Kind kind;
    QStringList detail;

    /** In plain words, for the run log. */
    QString text() const;

    bool operator==(const Failure &other) const = default;

    Q_DECLARE_TR_FUNCTIONS(Failure)
};

/** The failures, made with the values their words take. */
namespace FailureReasons {

inline const Failure SourceGone{Failure::Kind::SourceGone, {}};
inline const Failure SourceUnreadable{Failure::Kind::SourceUnreadable, {}};
inline Failure notWave(const QString &kind)
{
    return {Failure::Kind::NotWave, {kind}};
}
inline Failure damagedAudio(const QString &kind)
{
    return {Failure::Kind::DamagedAudio, {kind}};
}
inline Failure notAudio(const QString &kind)
{
    return {Failure::Kind::NotAudio, {kind}};
}
inline Failure notMpegAudio(const QString &kind)
{
    return {Failure::Kind::NotMpegAudio, {kind}};
}
inline Failure channels(int count)
{
    return {Failure::Kind::Channels, {QString::number(count)}};
}
inline Failure integerBits(int bits)
{
    return {Failure::Kind::IntegerBits, {QString::number(bits)}};
}
inline Failure floatBits(int bits)
{
    return {Failure::Kind::FloatBits, {QString::number(bits)}};
}
inline const Failure DamagedWaveHeader{Failure::Kind::DamagedWaveHeader, {}};
inline Failure framesCoverPart(int percent)
{
    return {Failure::Kind::FramesCoverPart, {QString::number(percent)}};
}
inline Failure sampleRateChanges(int fromRate, int toRate)
{
    return {Failure::Kind::SampleRateChanges, {QString::number(fromRate), QString::number(toRate)}};
}
inline const Failure NoSampleRate{Failure::Kind::NoSampleRate, {}};
inline const Failure NoBlockSize{Failure::Kind::NoBlockSize, {}};
inline const Failure NoDataChunk{Failure::Kind::NoDataChunk, {}};
inline Failure waveCodingUnread(quint16 formatTag)
{
    return {Failure::Kind::WaveCodingUnread,
            {QStringLiteral("0x") + QString::number(formatTag, 16).rightJustified(4, u'0').toUpper()}};
}
inline const Failure NoSamples{Failure::Kind::NoSamples, {}};
inline const Failure NotFiniteSamples{Failure::Kind::NotFiniteSamples, {}};
inline Failure exitStatus(int status, const QString &lastWords)
{
    return {Failure::Kind::ExitStatus, {QString::number(status), lastWords}};
}
inline Failure signal(int number)
{
    return {Failure::Kind::Signal, {QString::number(number)}};
}
inline Failure nothingConverted(const QString &lastWords)
{
    return {Failure::Kind::NothingConverted, {lastWords}};
}
inline const Failure DamagedStream{Failure::Kind::DamagedStream, {}};
inline const Failure NoOutput{Failure::Kind::NoOutput, {}};
inline const Failure OutputNotWave{Failure::Kind::OutputNotWave, {}};
inline const Failure OutputHoldsNoAudio{Failure::Kind::OutputHoldsNoAudio, {}};
inline const Failure NoFrameCount{Failure::Kind::NoFrameCount, {}};
/** Seconds with one decimal. */
inline Failure encodedShort(double outputSeconds, double sourceSeconds)
{
    return {Failure::Kind::EncodedShort,
            {QString::number(outputSeconds, 'f', 1), QString::number(sourceSeconds, 'f', 1)}};
}
inline Failure encodedLong(double outputSeconds, double sourceSeconds)
{
    return {Failure::Kind::EncodedLong,
            {QString::number(outputSeconds, 'f', 1), QString::number(sourceSeconds, 'f', 1)}};
}
inline Failure decodedFramesShort(qint64 decoded, qint64 announced)
{
    return {Failure::Kind::DecodedFramesShort, {QString::number(decoded), QString::number(announced)}};
}
inline Failure decodedSamplesShort(qint64 written, qint64 decoded)
{
    return {Failure::Kind::DecodedSamplesShort, {QString::number(written), QString::number(decoded)}};
}
inline Failure decodedSamplesLong(qint64 written, qint64 decoded)
{
    return {Failure::Kind::DecodedSamplesLong, {QString::number(written), QString::number(decoded)}};
}
inline Failure sourceCutShort(double presentSeconds, double announcedSeconds)
{
    return {Failure::Kind::SourceCutShort,
            {QString::number(presentSeconds, 'f', 1), QString::number(announcedSeconds, 'f', 1)}};
}
inline Failure streamBrokenOff(double presentSeconds)
{
    return {Failure::Kind::StreamBrokenOff, {QString::number(presentSeconds, 'f', 1)}};
}
inline Failure chainedOgg(int links)
{
    return {Failure::Kind::ChainedOgg, {QString::number(links)}};
}
/** Seconds with one decimal. */
inline Failure sourceDamaged(double seconds, const QString &why)
{
    return {Failure::Kind::SourceDamaged, {QString::number(seconds, 'f', 1), why}};
}
inline Failure sourceOverlong(double statedSeconds)
{
    return {Failure::Kind::SourceOverlong, {QString::number(statedSeconds, 'f', 1)}};
}
inline Failure damagedCoded(const QString &kind, const QString &why)
{
    return {Failure::Kind::DamagedCoded, {kind, why}};
}
inline Failure outputClaimed(const QString &outputPath)
{
    return {Failure::Kind::OutputClaimed, {outputPath}};
}
inline Failure outputNotWritable(const QString &folder, const QString &why)
{
    return {Failure::Kind::OutputNotWritable, {folder, why}};
}
inline Failure outputNotWritten(const QString &folder, const QString &why)
{
    return {Failure::Kind::OutputNotWritten, {folder, why}};
}
inline Failure outputNotPlaced(const QString &why)
{
    return {Failure::Kind::OutputNotPlaced, {why}};
}
inline Failure taggedOutputDamaged(const QString &why)
{
    return {Failure::Kind::TaggedOutputDamaged, {why}};
}
inline Failure notStarted(const QString &error)
{
    return {Failure::Kind::NotStarted, {error}};
}
inline Failure sheetUnreadable(const QString &why)
{
    return {Failure::Kind::SheetUnreadable, {why}};
}
inline Failure sheetFileMissing(const QString &name)
{
    return {Failure::Kind::SheetFileMissing, {name}};
}
inline Failure trackOutsideFile(int number, const QString &file)
{
    return {Failure::Kind::TrackOutsideFile, {QString::number(number), file}};
}
inline Failure trackNotRead(const QString &file, const QString &why)
{
    return {Failure::Kind::TrackNotRead, {file, why}};
}

} // namespace FailureReasons

/** What the user should know of a file that converted all the same. */
namespace FileNotes {

/** A source of more channels than LAME encodes, mixed to two; "%1" is its layout as FFmpeg names it ("5.1"). */
inline QString downmixed(const QString &layout)
{
    //: A note in the run log; %1 is the channel layout as FFmpeg names it ("5.1")
    return QCoreApplication::translate("FileNotes", "downmixed from %1 to stereo").arg(layout);
}

/** The file was converted, only its source stays. */
inline QString sourceNotDeleted(const QString &why)
{
    return QCoreApplication::translate("FileNotes", "the source could not be deleted: %1").arg(why);
}
/** A file left out of the batch because its output exists and is to stay. */
inline QString outputKept(const QString &output, const QString &source)
{
    return QCoreApplication::translate("FileNotes", "the output \"%1\" exists and was kept; \"%2\" was skipped")
        .arg(output, source);
}
/** How outputs that exist are replaced, for a host that names no choice of its own. */
inline const TranslatedText ReplacingOutputs{"FileNotes",
                                             QT_TRANSLATE_NOOP("FileNotes", "replacing the outputs that exist")};
/**
 * An album some of whose files were not converted in the batch (they failed, were kept, or were not listed at all):
 * its new files keep their track gain. "replacing": how the host's user has the outputs that exist replaced, in the
 * host's words.
 */
inline QString albumGainNotWritten(const QString &album, const QString &replacing)
{
    //: %1 is the album's name, %2 how the user has existing outputs replaced ("with Replace")
    return QCoreApplication::translate(
               "FileNotes", "the album gain of \"%1\" was not written, as not every file of the album was converted in "
                            "this batch: a gain from part of an album is wrong for the whole. Its new files keep their "
                            "track gain; to give every file the album's gain, list every file of the album and convert "
                            "them again %2")
        .arg(album, replacing);
}
/** The album's gain could not go into one of its files, which is as it was. */
inline QString albumGainFailed(const QString &output)
{
    return QCoreApplication::translate("FileNotes",
                                       "the album gain could not be written into \"%1\", which keeps its track gain")
        .arg(output);
}
/** The output holds all of the source, only its tags are missing. */
inline const TranslatedText TagsNotWritten{
    "FileNotes", QT_TRANSLATE_NOOP("FileNotes", "the tags could not be carried over; the audio is whole")};

} // namespace FileNotes
