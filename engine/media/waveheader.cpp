/*
 * Walks a WAV file's chunks into a Format, works out lengths from it, and builds the header of a
 * new plain PCM file. read() needs the format chunk before the data chunk and stops at the latter
 * without reading samples. The length methods then use the stored numbers alone, so they describe
 * the file as it was when read. refusal() judges the same Format, including one that came back
 * without a data chunk.
 */
#include "waveheader.h"

#include "failure.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace WaveHeader {

namespace {

constexpr std::size_t ChunkHeaderSize = 8;
constexpr quint32 MinimumFormatSize = 16;
/** The extensible format's sub-format GUID begins with the format tag, 24 bytes into the chunk. */
constexpr std::size_t ExtensibleFormatSize = 40;
constexpr std::size_t SubFormatOffset = 24;
// A real file has its chunks among the first few; a walk this long only happens on junk.
constexpr int MaximumChunks = 64;
constexpr quint32 StreamingSize = 0xFFFFFFFF;

quint16 le16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

quint32 le32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

/** Formats whose frames all take blockAlign bytes, so the data size tells their number. */
bool fixedFrameSize(quint16 tag)
{
    return tag == Pcm || tag == IeeeFloat || tag == ALaw || tag == MuLaw;
}

} // namespace

qint64 Format::bytesInFile() const
{
    return std::max<qint64>(fileSize - dataOffset, 0);
}

qint64 Format::promisedBytes() const
{
    if (dataSize == StreamingSize || (dataSize == 0 && bytesInFile() > 0))
        return bytesInFile();
    // A stated size wins over bytesInFile() because other chunks may follow the samples, and their
    // bytes are not audio.
    return dataSize;
}

qint64 Format::promisedFrames() const
{
    if (fixedFrameSize(formatTag))
        return blockAlign > 0 ? promisedBytes() / blockAlign : 0;
    // Compressed formats state their length in a "fact" chunk; without one the byte rate tells.
    if (factFrames > 0)
        return factFrames;
    // In floating point: bytes and a rate as large as a header can state overflow 64 bits when multiplied.
    return byteRate > 0 ? qint64(double(promisedBytes()) * double(sampleRate) / double(byteRate)) : 0;
}

bool Format::coded() const
{
    return !fixedFrameSize(formatTag);
}

// Takes the smaller of what is promised and what is there, in whole frames. With 4000 bytes
// stated, 3002 in the file and 4 to a frame, it gives 750, where promisedFrames() gives 1000.
// Coded formats give 0, as their bytes do not tell their frames.
qint64 Format::framesPresent() const
{
    const qint64 bytes = std::min(promisedBytes(), bytesInFile());
    return fixedFrameSize(formatTag) && blockAlign > 0 ? bytes / blockAlign : 0;
}

std::optional<Format> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::array<char, 12> riff{};
    if (file.read(riff.data(), riff.size()) < qint64(riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<Format> format;
    qint64 at = 12;
    for (int chunk = 0; chunk < MaximumChunks; ++chunk) {
        std::array<char, ChunkHeaderSize> header{};
        // Seeking beyond the end may succeed, but the read then comes up short, so a chunk that
        // claims too much ends the walk here.
        if (!file.seek(at) || file.read(header.data(), header.size()) < qint64(header.size()))
            break;
        const auto is = [&header](const char *id) {
            return std::memcmp(header.data(), id, 4) == 0;
        };
        const quint32 size = le32(header.data() + 4);
        if (is("fmt ")) {
            std::array<char, ExtensibleFormatSize> fmt{};
            // The size comes from the file, so it is held to the buffer's 40 bytes; a shorter
            // chunk leaves the rest zero.
            const qint64 got = file.read(fmt.data(), std::min<qint64>(size, fmt.size()));
            if (size < MinimumFormatSize || got < qint64(MinimumFormatSize))
                return std::nullopt;
            // Starting afresh means a later format chunk replaces an earlier one whole, its fact
            // count included.
            format = Format{};
            format->formatTag = le16(fmt.data());
            format->channels = le16(fmt.data() + 2);
            format->sampleRate = le32(fmt.data() + 4);
            format->byteRate = le32(fmt.data() + 8);
            format->blockAlign = le16(fmt.data() + 12);
            format->bitsPerSample = le16(fmt.data() + 14);
            format->fileSize = file.size();
            // Without all 40 bytes there is no sub-format to take, so the tag stays Extensible and
            // coded() answers true.
            if (format->formatTag == Extensible && got >= qint64(ExtensibleFormatSize))
                format->formatTag = le16(fmt.data() + SubFormatOffset);
        } else if (is("fact") && format && size >= 4) {
            std::array<char, 4> fact{};
            if (file.read(fact.data(), fact.size()) == qint64(fact.size()))
                format->factFrames = le32(fact.data());
        } else if (is("data")) {
            if (!format)
                return std::nullopt; // the samples come before their format
            format->dataOffset = at + ChunkHeaderSize;
            format->dataSize = size;
            return format;
        }
        // Chunks are padded to an even length.
        at += ChunkHeaderSize + size + (size & 1);
    }
    // Reached when the walk ends without a data chunk: dataOffset is still -1, which refusal()
    // reports, or there is no format at all.
    return format;
}

// The first failing check gives the reason, so the order decides what is reported for a file with
// several faults. Sample widths are checked for integers and floats only, and the block size only
// where frames are counted by it.
std::optional<Failure> refusal(const Format &format)
{
    if (format.channels == 0 || format.channels > 2)
        return FailureReasons::channels(format.channels);
    if (format.sampleRate == 0)
        return FailureReasons::NoSampleRate;
    if (format.formatTag == Pcm && (format.bitsPerSample < 8 || format.bitsPerSample > 32))
        return FailureReasons::integerBits(format.bitsPerSample);
    if (format.formatTag == IeeeFloat && format.bitsPerSample != 32 && format.bitsPerSample != 64)
        return FailureReasons::floatBits(format.bitsPerSample);
    if (fixedFrameSize(format.formatTag) && format.blockAlign == 0)
        return FailureReasons::NoBlockSize;
    if (format.dataOffset < 0)
        return FailureReasons::NoDataChunk;
    return std::nullopt;
}

QByteArray pcmHeader(qint64 frames, int channels, int sampleRate, int bits)
{
    const quint32 blockAlign = quint32(channels * bits / 8);
    // Held 36 below the 32-bit limit because the RIFF size written next is 36 more than the data
    // size. For 1000 stereo frames of 16 bits, a frame takes 4 bytes, the data 4000 and the RIFF
    // size is 4036. Only the upper end is held, so frames must not be negative.
    const quint32 dataBytes = quint32(std::min<qint64>(frames * blockAlign, 0xFFFFFFFFLL - 36));
    QByteArray header(44, '\0');
    char *at = header.data();
    std::copy_n("RIFF", 4, at);
    qToLittleEndian<quint32>(36 + dataBytes, at + 4);
    std::copy_n("WAVEfmt ", 8, at + 8);
    qToLittleEndian<quint32>(16, at + 16);
    qToLittleEndian<quint16>(1, at + 20);
    qToLittleEndian<quint16>(quint16(channels), at + 22);
    qToLittleEndian<quint32>(quint32(sampleRate), at + 24);
    qToLittleEndian<quint32>(quint32(sampleRate) * blockAlign, at + 28);
    qToLittleEndian<quint16>(quint16(blockAlign), at + 32);
    qToLittleEndian<quint16>(quint16(bits), at + 34);
    std::copy_n("data", 4, at + 36);
    qToLittleEndian<quint32>(dataBytes, at + 40);
    return header;
}

} // namespace WaveHeader
