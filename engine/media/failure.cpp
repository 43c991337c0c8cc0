#include "failure.h"

#include "filekind.h"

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
        return tr("the file is no longer there");
    case Kind::SourceUnreadable:
        return tr("the file cannot be read");
    case Kind::NotWave:
        //: Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.
        return withKind(tr("not a WAV file"), tr("not a WAV file (%1)"), FileKind::translated(first));
    case Kind::DamagedAudio:
        //: Why a file failed (run log and terminal). A kind LAME's reader takes, which it cannot open; %1, %2 in order:
        //: the kind.
        return tr("%1 that LAME's reader cannot open: it is damaged or cut short").arg(FileKind::translated(first));
    case Kind::NotAudio:
        //: Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as
        //: for "not a WAV file")
        return withKind(tr("not audio LAME reads"), tr("not audio LAME reads (%1)"), FileKind::translated(first));
    case Kind::NotMpegAudio:
        //: Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as
        //: for "not a WAV file")
        return withKind(tr("not MPEG audio"), tr("not MPEG audio (%1)"), FileKind::translated(first));
    case Kind::Channels:
        //: Why a file failed (run log and terminal). %1, %2 in order: the channel count.
        return tr("%1 channels: LAME encodes one or two").arg(first);
    case Kind::IntegerBits:
        //: Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.
        return tr("%1-bit samples: LAME reads 8 to 32 bits").arg(first);
    case Kind::FloatBits:
        //: Why a file failed (run log and terminal). %1 the bits per sample.
        return tr("%1-bit floating-point samples: LAME reads 32 or 64 bits").arg(first);
    case Kind::DamagedWaveHeader:
        return tr("the WAV header is damaged: its format chunk is missing, cut short or after the samples");
    case Kind::FramesCoverPart:
        //: Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its
        //: MPEG frames cover.
        return tr("not MPEG audio: its frames cover only %1% of the file").arg(first);
    case Kind::SampleRateChanges:
        //: Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order:
        //: the first rate, then the one it changes to.
        return tr("MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole")
            .arg(first, second);
    case Kind::NoSampleRate:
        return tr("a sample rate of 0 in the WAV header");
    case Kind::NoBlockSize:
        return tr("a block size of 0 in the WAV header");
    case Kind::NoDataChunk:
        return tr("the WAV file holds no data chunk");
    case Kind::WaveCodingUnread:
        //: Why a file failed (run log and terminal). A WAV file whose coding LAME's reader cannot decode; %1, %2 in
        //: order: the format tag.
        return tr("the WAV file's audio is coded as %1, which LAME's reader cannot decode (it would read "
                  "it as noise); convert it with ffmpeg first")
            .arg(first);
    case Kind::NoSamples:
        return tr("the source holds no audio");
    case Kind::NotFiniteSamples:
        return tr("its floating-point samples include infinite or undefined values, which LAME would turn "
                  "into silence or noise; it was not converted");
    case Kind::ExitStatus:
        //: Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME's last words when it said
        //: anything.
        // One arg() call: LAME's words holding "%1" must stay as they are.
        return second.isEmpty() ? tr("LAME ended with status %1").arg(first)
                                : tr("LAME ended with status %1: %2").arg(first, second);
    case Kind::Signal:
        //: Why a file failed (run log and terminal). %1, %2 in order: the signal's number.
        return tr("LAME was ended by signal %1").arg(first);
    case Kind::NothingConverted:
        //: Why a file failed (run log and terminal). %1, %2 in order: LAME's last words, when it said anything.
        return withLastWords(tr("LAME ended before it converted anything"),
                             tr("LAME ended before it converted anything: %1"), first);
    case Kind::DamagedStream:
        return tr("LAME found the MP3 stream damaged (bitstream problem)");
    case Kind::NoOutput:
        return tr("LAME wrote no output");
    case Kind::OutputNotWave:
        return tr("the output is no WAV file");
    case Kind::OutputHoldsNoAudio:
        return tr("the output holds no audio");
    case Kind::NoFrameCount:
        return tr("LAME reported no frame count, so the output cannot be checked");
    case Kind::EncodedShort:
        //: Why a file failed (run log and terminal). %1, %2 in order: the output's and the source's seconds.
        return tr("the output holds %1 s of the %2 s in the source").arg(first, second);
    case Kind::EncodedLong:
        //: Why a file failed (run log and terminal). %1, %2 as for EncodedShort.
        return tr("the output holds %1 s, more than the %2 s in the source").arg(first, second);
    case Kind::DecodedFramesShort:
        //: Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.
        return tr("LAME decoded %1 of the %2 frames in the source").arg(first, second);
    case Kind::DecodedSamplesShort:
        //: Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.
        return tr("the output holds %1 of the %2 samples LAME decoded").arg(first, second);
    case Kind::DecodedSamplesLong:
        //: Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.
        return tr("the output holds %1 samples, more than the %2 LAME decoded").arg(first, second);
    case Kind::SourceCutShort:
        //: Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header
        //: announces; the output was kept.
        return tr("the source holds %1 s of the %2 s its header announces; the output holds all of it and "
                  "was kept")
            .arg(first, second);
    case Kind::StreamBrokenOff:
        //: Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame;
        //: %1, %2 in order: the seconds it holds. The output was kept.
        return tr("the source's stream breaks off after %1 s, so the file was cut short; the output holds "
                  "all of it and was kept")
            .arg(first);
    case Kind::ChainedOgg:
        //: Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how
        //: many.
        return tr("the Ogg file holds %1 streams one after another, and LAME reads only the first; "
                  "convert it to FLAC first, as in \"ffmpeg -i in.ogg out.flac\"")
            .arg(first);
    case Kind::SourceDamaged:
        //: Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the
        //: seconds before it, then why. The output was kept.
        return tr("the source breaks off after %1 s (%2); the output holds all of it before that and was "
                  "kept")
            .arg(first, second);
    case Kind::SourceOverlong:
        //: Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in
        //: order: the seconds it states.
        return tr("the source decodes to more than the %1 s its header states; the output was not kept").arg(first);
    case Kind::DamagedCoded:
        //: Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the
        //: kind, then FFmpeg's reason.
        return tr("%1 that cannot be decoded: it is damaged or cut short (%2)")
            .arg(FileKind::translated(first), second);
    case Kind::OutputClaimed:
        //: Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.
        return tr("another file of this batch is written to \"%1\"").arg(first);
    case Kind::OutputNotWritable:
        //: Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.
        return tr("no file can be made in \"%1\": %2").arg(first, second);
    case Kind::OutputNotWritten:
        //: Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the
        //: folder, then why when the system tells.
        return second.isEmpty() ? tr("LAME could not write the output in \"%1\"").arg(first)
                                : tr("LAME could not write the output in \"%1\": %2").arg(first, second);
    case Kind::OutputNotPlaced:
        //: Why a file failed (run log and terminal). %1, %2 in order: why.
        return tr("the converted file could not be put in place: %1").arg(first);
    case Kind::TaggedOutputDamaged:
        //: Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order:
        //: what its check found then.
        return tr("writing the tags damaged the output, which was not kept: %1").arg(first);
    case Kind::NotStarted:
        //: Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.
        return tr("LAME could not be started: %1").arg(first);
    case Kind::SheetUnreadable:
        //: Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.
        return tr("the cue sheet cannot be read: %1").arg(first);
    case Kind::SheetFileMissing:
        //: Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not
        //: there.
        return tr("the audio file \"%1\" that the cue sheet names is not there").arg(first);
    case Kind::TrackOutsideFile:
        //: Why a file failed (run log and terminal). %1, %2 in order: the track's number and its file; the sheet places
        //: the track after the file's end.
        return tr("the cue sheet places track %1 after the end of \"%2\"").arg(first, second);
    case Kind::TrackNotRead:
        //: Why a file failed (run log and terminal). %1, %2 in order: the track's file, then why its samples could not
        //: be read to the end.
        return tr("the samples of \"%1\" could not be read to the track's end: %2").arg(first, second);
    }
    return {};
}
