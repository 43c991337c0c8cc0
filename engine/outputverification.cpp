/*
 * Compares the length LAME reported with the source's when encoding, and with the written samples
 * when decoding. An empty string means the check passed.
 */
#include "outputverification.h"

#include "failurereasons.h"
#include "fileprogress.h"

namespace OutputVerification {

namespace {

/** The frame size of LAME 3.100's usual output, for a converter that did not say what it wrote. */
constexpr qint32 DefaultSamplesPerFrame = 1152;

} // namespace

QString checkEncoded(const WaveHeader::Format &source, const TFileProgress &file,
                     const std::optional<MpegAudio::Stream> &output)
{
    // A negative count means no progress was read, so there is nothing to compare.
    if (file.FramesDone < 0)
        return FailureReasons::NoFrameCount;
    double samplesPerFrame = file.SamplesPerFrame > 0 ? file.SamplesPerFrame : DefaultSamplesPerFrame;
    double outputRate = file.OutputRate > 0 ? file.OutputRate : double(source.sampleRate);
    if (output) {
        samplesPerFrame = output->header.samplesPerFrame();
        outputRate = output->header.sampleRate;
    }
    // Compared in seconds because the output's rate may differ from the source's. At 44100 Hz,
    // 1000 frames of 1152 samples last 26.12 s and the allowance is 0.05 s, so a source of 27 s
    // fails. source.sampleRate must not be 0, which WaveHeader::refusal() rules out.
    const double outputSeconds = double(file.FramesDone) * samplesPerFrame / outputRate;
    const double sourceSeconds = double(source.promisedFrames()) / double(source.sampleRate);
    const double allowance = double(AllowanceFrames) * samplesPerFrame / outputRate;
    if (outputSeconds + allowance < sourceSeconds)
        return FailureReasons::encodedShort(outputSeconds, sourceSeconds);
    return {};
}

QString checkDecoded(const MpegAudio::Stream &source, const TFileProgress &file,
                     const std::optional<WaveHeader::Format> &output)
{
    if (!output || output->dataOffset < 0)
        return FailureReasons::OutputNotWave;
    // Counts samples in the file, not those its header promises; a coded output counts as 0.
    const qint64 written = output->framesPresent();
    if (written == 0)
        return FailureReasons::OutputHoldsNoAudio;
    if (file.FramesDone < 0)
        return FailureReasons::NoFrameCount;
    if (source.announcedFrames && file.FramesDone + AllowanceFrames < file.FramesTotal)
        return FailureReasons::decodedFramesShort(file.FramesDone, file.FramesTotal);
    const qint64 samplesPerFrame = source.header.samplesPerFrame();
    const qint64 decoded = file.FramesDone * samplesPerFrame;
    // For 1000 frames of 1152 samples, up to 2833 of the 1152000 may be missing.
    if (written + AllowanceFrames * samplesPerFrame + DecoderDelaySamples < decoded)
        return FailureReasons::decodedSamplesShort(written, decoded);
    return {};
}

} // namespace OutputVerification
