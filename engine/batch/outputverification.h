#pragma once

#include "fileverdict.h"
#include "mpegaudio.h"
#include "waveheader.h"

#include <QString>

#include <optional>

struct TFileProgress;

/**
 * Whether what LAME wrote holds all of its source, judged from what LAME reported and what the files say.
 * LAME ends with status 0 on much that it misread or cut short, so a source is deleted only after this check.
 * Each check gives its verdict, with the reason in plain words when the output does not hold it all.
 */
namespace OutputVerification {

/**
 * LAME's priming and padding: an encoder's output runs up to about two frames longer than its source, and a
 * decoder drops those samples again (529 of them for the decoder's own delay). LAME pads in blocks of 1152 samples
 * whatever the frame size, so a stream of 576-sample frames (MPEG-2 and 2.5) loses up to four of its frames.
 */
constexpr qint64 AllowanceFrames = 2;
constexpr qint64 PaddingBlockSamples = 1152;
constexpr qint64 DecoderDelaySamples = 529;
/** An output longer than its source by more than this many padding blocks holds something that is not the source. */
constexpr qint64 OverlongFrames = 4;

/** How long a source for the encoder is, at its own rate. */
struct SourceLength
{
    /** What the source's header announces. */
    qint64 announcedFrames = 0;
    /** What the file holds of that: fewer when the file was cut short. */
    qint64 framesPresent = 0;
    double sampleRate = 0;

    /** A WAV file's length by its own header's rules: streamed sizes, cut-short files. */
    static SourceLength of(const WaveHeader::Format &wave);
};

/**
 * The frames of LAME's last progress line, at the output's rate, against the samples the source announces: no
 * shorter, and no longer than LAME's priming and padding make it. The output's own first frame tells its rate and
 * frame size; where it cannot, what LAME said it would write. A source cut short of what its header promises gives
 * an output that holds all it has: kept, yet not done.
 */
FileVerdict checkEncoded(const SourceLength &source, const TFileProgress &file,
                         const std::optional<MpegAudio::Stream> &output);

/**
 * The frames LAME decoded against the total the stream's own Xing, Info or VBRI header announced (without one
 * LAME only guesses the total; it reads no VBRI header) and against the frames found in the file, and the samples
 * in the written WAV against the frames decoded. A stream cut short of what its header announces gives an output that
 * holds all it has: kept, yet not done.
 */
FileVerdict checkDecoded(const MpegAudio::Stream &source, const TFileProgress &file,
                         const std::optional<WaveHeader::Format> &output);

} // namespace OutputVerification
