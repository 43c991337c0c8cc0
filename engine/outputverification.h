#pragma once

#include "mpegaudio.h"
#include "waveheader.h"

#include <QString>

#include <optional>

struct TFileProgress;

/**
 * Whether what LAME wrote holds all of its source, judged from what LAME reported and what the files say.
 * LAME ends with status 0 on much that it misread or cut short, so a source is deleted only after this check.
 * Each check gives the reason in plain words, or nothing when the output holds it all.
 */
namespace OutputVerification {

/**
 * LAME's priming and padding: an encoder's output runs up to about two frames longer than its source, and a
 * decoder drops those samples again (529 of them for the decoder's own delay).
 */
constexpr qint64 AllowanceFrames = 2;
constexpr qint64 DecoderDelaySamples = 529;

/**
 * The frames of LAME's last progress line, at the output's rate, against the samples the WAV header promises.
 * The output's own first frame tells its rate and frame size; where it cannot, what LAME said it would write.
 */
QString checkEncoded(const WaveHeader::Format &source, const TFileProgress &file,
                     const std::optional<MpegAudio::Stream> &output);

/**
 * The frames LAME decoded against the total the stream's own Xing, Info or VBRI header announced (without one
 * LAME only guesses the total), and the samples in the written WAV against the frames decoded.
 */
QString checkDecoded(const MpegAudio::Stream &source, const TFileProgress &file,
                     const std::optional<WaveHeader::Format> &output);

} // namespace OutputVerification
