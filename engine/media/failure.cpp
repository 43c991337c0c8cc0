#include "failure.h"

namespace {

/** "%1" takes what a file is instead, when that is known. */
QString withKind(const QString &plain, const QString &withKind, const QString &kind)
{
    return kind.isEmpty() ? plain : withKind.arg(kind);
}

/** "%1" takes LAME's last words, when it said anything. */
QString withLastWords(const QString &plain, const QString &withWords, const QString &lastWords)
{
    return lastWords.isEmpty() ? plain : withWords.arg(lastWords);
}

} // namespace

QString Failure::text() const
{
    const QString first = detail.value(0);
    const QString second = detail.value(1);
    switch (kind) {
    case Kind::SourceGone:
        return QStringLiteral("the file is no longer there");
    case Kind::SourceUnreadable:
        return QStringLiteral("the file cannot be read");
    case Kind::NotWave:
        return withKind(QStringLiteral("not a WAV file"), QStringLiteral("not a WAV file (%1)"), first);
    case Kind::DamagedAudio:
        return QStringLiteral("%1 that LAME's reader cannot open: it is damaged or cut short").arg(first);
    case Kind::NotAudio:
        return withKind(QStringLiteral("not audio LAME reads"), QStringLiteral("not audio LAME reads (%1)"), first);
    case Kind::NotMpegAudio:
        return withKind(QStringLiteral("not MPEG audio"), QStringLiteral("not MPEG audio (%1)"), first);
    case Kind::Channels:
        return QStringLiteral("%1 channels: LAME encodes one or two").arg(first);
    case Kind::IntegerBits:
        return QStringLiteral("%1-bit samples: LAME reads 8 to 32 bits").arg(first);
    case Kind::FloatBits:
        return QStringLiteral("%1-bit floating-point samples: LAME reads 32 or 64 bits").arg(first);
    case Kind::DamagedWaveHeader:
        return QStringLiteral("the WAV header is damaged: its format chunk is missing, cut short or after the samples");
    case Kind::FramesCoverPart:
        return QStringLiteral("not MPEG audio: its frames cover only %1% of the file").arg(first);
    case Kind::SampleRateChanges:
        return QStringLiteral("MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole")
            .arg(first, second);
    case Kind::NoSampleRate:
        return QStringLiteral("a sample rate of 0 in the WAV header");
    case Kind::NoBlockSize:
        return QStringLiteral("a block size of 0 in the WAV header");
    case Kind::NoDataChunk:
        return QStringLiteral("the WAV file holds no data chunk");
    case Kind::WaveCodingUnread:
        return QStringLiteral("the WAV file's audio is coded as %1, which LAME's reader cannot decode (it would read "
                              "it as noise); convert it with ffmpeg first")
            .arg(first);
    case Kind::NoSamples:
        return QStringLiteral("the source holds no audio");
    case Kind::NotFiniteSamples:
        return QStringLiteral("its floating-point samples include infinite or undefined values, which LAME would turn "
                              "into silence or noise; it was not converted");
    case Kind::ExitStatus:
        // One arg() call: LAME's words holding "%1" must stay as they are.
        return second.isEmpty() ? QStringLiteral("LAME ended with status %1").arg(first)
                                : QStringLiteral("LAME ended with status %1: %2").arg(first, second);
    case Kind::Signal:
        return QStringLiteral("LAME was ended by signal %1").arg(first);
    case Kind::NothingConverted:
        return withLastWords(QStringLiteral("LAME ended before it converted anything"),
                             QStringLiteral("LAME ended before it converted anything: %1"), first);
    case Kind::DamagedStream:
        return QStringLiteral("LAME found the MP3 stream damaged (bitstream problem)");
    case Kind::NoOutput:
        return QStringLiteral("LAME wrote no output");
    case Kind::OutputNotWave:
        return QStringLiteral("the output is no WAV file");
    case Kind::OutputHoldsNoAudio:
        return QStringLiteral("the output holds no audio");
    case Kind::NoFrameCount:
        return QStringLiteral("LAME reported no frame count, so the output cannot be checked");
    case Kind::EncodedShort:
        return QStringLiteral("the output holds %1 s of the %2 s in the source").arg(first, second);
    case Kind::EncodedLong:
        return QStringLiteral("the output holds %1 s, more than the %2 s in the source").arg(first, second);
    case Kind::DecodedFramesShort:
        return QStringLiteral("LAME decoded %1 of the %2 frames in the source").arg(first, second);
    case Kind::DecodedSamplesShort:
        return QStringLiteral("the output holds %1 of the %2 samples LAME decoded").arg(first, second);
    case Kind::DecodedSamplesLong:
        return QStringLiteral("the output holds %1 samples, more than the %2 LAME decoded").arg(first, second);
    case Kind::SourceCutShort:
        return QStringLiteral("the source holds %1 s of the %2 s its header announces; the output holds all of it and "
                              "was kept")
            .arg(first, second);
    case Kind::StreamBrokenOff:
        return QStringLiteral("the source's stream breaks off after %1 s, so the file was cut short; the output holds "
                              "all of it and was kept")
            .arg(first);
    case Kind::ChainedOgg:
        return QStringLiteral("the Ogg file holds %1 streams one after another, and LAME reads only the first; "
                              "convert it to FLAC first, as in \"ffmpeg -i in.ogg out.flac\"")
            .arg(first);
    case Kind::SourceDamaged:
        return QStringLiteral("the source breaks off after %1 s (%2); the output holds all of it before that and was "
                              "kept")
            .arg(first, second);
    case Kind::SourceOverlong:
        return QStringLiteral("the source decodes to more than the %1 s its header states; the output was not kept")
            .arg(first);
    case Kind::DamagedCoded:
        return QStringLiteral("%1 that cannot be decoded: it is damaged or cut short (%2)").arg(first, second);
    case Kind::OutputClaimed:
        return QStringLiteral("another file of this batch is written to \"%1\"").arg(first);
    case Kind::OutputNotWritable:
        return QStringLiteral("no file can be made in \"%1\": %2").arg(first, second);
    case Kind::OutputNotWritten:
        return second.isEmpty() ? QStringLiteral("LAME could not write the output in \"%1\"").arg(first)
                                : QStringLiteral("LAME could not write the output in \"%1\": %2").arg(first, second);
    case Kind::OutputNotPlaced:
        return QStringLiteral("the converted file could not be put in place: %1").arg(first);
    case Kind::TaggedOutputDamaged:
        return QStringLiteral("writing the tags damaged the output, which was not kept: %1").arg(first);
    case Kind::NotStarted:
        return QStringLiteral("LAME could not be started: %1").arg(first);
    case Kind::SheetUnreadable:
        return QStringLiteral("the cue sheet cannot be read: %1").arg(first);
    case Kind::SheetFileMissing:
        return QStringLiteral("the audio file \"%1\" that the cue sheet names is not there").arg(first);
    case Kind::TrackOutsideFile:
        return QStringLiteral("the cue sheet places track %1 after the end of \"%2\"").arg(first, second);
    case Kind::TrackNotRead:
        return QStringLiteral("the samples of \"%1\" could not be read to the track's end: %2").arg(first, second);
    }
    return {};
}
