#include "audiosource.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <sndfile.h>
#include <vector>

namespace AudioSource {

namespace {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE *)>;

SoundFile open(const QString &path, SF_INFO &info)
{
    info = {};
    return SoundFile(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), &sf_close);
}

bool isFloatCoded(const SF_INFO &info)
{
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_VORBIS:
    case SF_FORMAT_OPUS:
        return true;
    default:
        return false;
    }
}

/** The frames the source decodes to, read to its end as LAME's reader reads it. */
qint64 countFrames(SNDFILE *file, int channels, const std::stop_token &stop)
{
    constexpr sf_count_t BlockFrames = 16384;
    std::vector<float> block(std::size_t(BlockFrames) * std::size_t(std::max(channels, 1)));
    qint64 frames = 0;
    for (sf_count_t got; !stop.stop_requested() && (got = sf_readf_float(file, block.data(), BlockFrames)) > 0;)
        frames += got;
    return frames;
}

} // namespace

std::optional<Facts> read(const QString &path, std::stop_token stop)
{
    SF_INFO info;
    const SoundFile file = open(path, info);
    // MP3 is no source for the encoder: LAME would take it as an MP3 to re-encode by its own rules.
    if (!file || (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
        return std::nullopt;
    Facts facts{info.channels, info.frames, info.samplerate, isFloatCoded(info)};
    // libsndfile says "as long as it can be" (its largest count) or 0 where the header leaves the length open.
    if (facts.frames <= 0 || facts.frames == SF_COUNT_MAX)
        facts.frames = countFrames(file.get(), info.channels, stop);
    return facts;
}

std::optional<qint64> decodedFrames(const QString &path)
{
    SF_INFO info;
    const SoundFile file = open(path, info);
    if (!file)
        return std::nullopt;
    return countFrames(file.get(), info.channels, {});
}

std::optional<double> floatPeak(const QString &path)
{
    SF_INFO info;
    const SoundFile file = open(path, info);
    if (!file || !isFloatCoded(info))
        return std::nullopt;
    double peak = 0;
    // The same scan libsndfile makes for LAME, so the two agree on the peak to the last bit.
    if (sf_command(file.get(), SFC_CALC_SIGNAL_MAX, &peak, sizeof peak) != 0)
        return std::nullopt;
    return peak;
}

QString scaleSwitch(double peak)
{
    // A silent float file is scaled by 1/0 on the way in; a scale of 0 keeps it silent instead of noise.
    return QStringLiteral(" --scale ") + QString::number(peak, 'g', 9);
}

} // namespace AudioSource
