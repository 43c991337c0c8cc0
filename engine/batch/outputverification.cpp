#include "outputverification.h"

#include "failure.h"
#include "fileprogress.h"

#include <algorithm>

namespace OutputVerification {

namespace {

/** The frame size of LAME 3.100's usual output, for a converter that did not say what it wrote. */
constexpr qint32 DefaultSamplesPerFrame = 1152;

} // namespace

SourceLength SourceLength::of(const WaveHeader::Format &wave)
{
    return {wave.promisedFrames(), wave.framesPresent(), double(wave.sampleRate)};
}

FileVerdict checkEncoded(const SourceLength &source, const TFileProgress &file,
                         const std::optional<MpegAudio::Stream> &output)
{
    if (file.FramesDone < 0)
        return FileVerdict::failed(FailureReasons::NoFrameCount);
    double samplesPerFrame = file.SamplesPerFrame > 0 ? file.SamplesPerFrame : DefaultSamplesPerFrame;
    double outputRate = file.OutputRate > 0 ? file.OutputRate : source.sampleRate;
    if (output) {
        samplesPerFrame = output->header.samplesPerFrame();
        outputRate = output->header.sampleRate;
    }
    const double outputSeconds = double(file.FramesDone) * samplesPerFrame / outputRate;
    const double allowance = double(AllowanceFrames) * samplesPerFrame / outputRate;
    const auto seconds = [&](qint64 frames) {
        return double(frames) / source.sampleRate;
    };
    const double promisedSeconds = seconds(source.announcedFrames);
    const double overlong = double(OverlongFrames * PaddingBlockSamples) / outputRate;
    if (outputSeconds > promisedSeconds + std::max(overlong, 2 * allowance))
        return FileVerdict::failed(FailureReasons::encodedLong(outputSeconds, promisedSeconds));
    if (outputSeconds + allowance >= promisedSeconds)
        return FileVerdict::done();
    const double presentSeconds = seconds(source.framesPresent);
    if (presentSeconds < promisedSeconds && outputSeconds + allowance >= presentSeconds)
        return FileVerdict::sourceCutShort(FailureReasons::sourceCutShort(presentSeconds, promisedSeconds));
    return FileVerdict::failed(FailureReasons::encodedShort(outputSeconds, promisedSeconds));
}

FileVerdict checkDecoded(const MpegAudio::Stream &source, const TFileProgress &file,
                         const std::optional<WaveHeader::Format> &output)
{
    if (!output || output->dataOffset < 0)
        return FileVerdict::failed(FailureReasons::OutputNotWave);
    const qint64 written = output->framesPresent();
    if (written == 0)
        return FileVerdict::failed(FailureReasons::OutputHoldsNoAudio);
    if (file.FramesDone < 0)
        return FileVerdict::failed(FailureReasons::NoFrameCount);
    const qint64 found = source.framesFound;
    // The stream's own count where it has one: LAME takes a Xing header's, and guesses past a VBRI header's.
    const qint64 announced = std::max(file.FramesTotal, source.announcedFrames.value_or(0));
    bool cutShort = false;
    if (source.announcedFrames && file.FramesDone + AllowanceFrames < announced) {
        // The header may announce more than the file holds; then all there is must have been decoded.
        cutShort = found > 0 && found + AllowanceFrames < announced && file.FramesDone + AllowanceFrames >= found;
        if (!cutShort)
            return FileVerdict::failed(FailureReasons::decodedFramesShort(file.FramesDone, announced));
    }
    // Without a header that announces the total, LAME only guesses it: the frames found in the file stand in.
    if (!source.announcedFrames && found > 0 && file.FramesDone + AllowanceFrames < found)
        return FileVerdict::failed(FailureReasons::decodedFramesShort(file.FramesDone, found));
    const qint64 samplesPerFrame = source.header.samplesPerFrame();
    const qint64 decoded = file.FramesDone * samplesPerFrame;
    const qint64 padding = AllowanceFrames * std::max(samplesPerFrame, PaddingBlockSamples) + DecoderDelaySamples;
    if (written + padding < decoded)
        return FileVerdict::failed(FailureReasons::decodedSamplesShort(written, decoded));
    if (written > decoded + padding)
        return FileVerdict::failed(FailureReasons::decodedSamplesLong(written, decoded));
    const auto seconds = [&](qint64 frames) {
        return double(frames * samplesPerFrame) / double(source.header.sampleRate);
    };
    if (cutShort)
        return FileVerdict::sourceCutShort(FailureReasons::sourceCutShort(seconds(found), seconds(announced)));
    // A stream without a header that announces its length shows that it was cut only by its last frame, cut off.
    if (source.endsWithinFrame)
        return FileVerdict::sourceCutShort(FailureReasons::streamBrokenOff(seconds(found)));
    return FileVerdict::done();
}

} // namespace OutputVerification
