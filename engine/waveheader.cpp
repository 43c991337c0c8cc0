/*
 * Walks the chunks of a RIFF/WAVE file and judges whether the format they state can be converted.
 * read() fills a Format from the "fmt ", "fact" and "data" chunk headers without loading any
 * samples. The Format's methods then work out lengths from those stored numbers, without touching
 * the file again. refusal() turns a Format into the reason for turning it down, or an empty
 * string.
 */
#include "waveheader.h"

#include "failurereasons.h"

#include <QFile>
#include <QtEndian>

namespace WaveHeader {

namespace {

constexpr qint64 ChunkHeaderSize = 8;
// The fixed fields read() takes end here: bitsPerSample is two bytes at offset 14.
constexpr quint32 MinimumFormatSize = 16;
/** The extensible format's sub-format GUID begins with the format tag, 24 bytes into the chunk. */
constexpr quint32 ExtensibleFormatSize = 40;
constexpr qint64 SubFormatOffset = 24;
// A real file has its chunks among the first few; a walk this long only happens on junk.
constexpr int MaximumChunks = 64;
constexpr quint32 StreamingSize = 0xFFFFFFFF;

// Neither reader checks bounds: the caller must have made sure that the bytes from at onwards are
// there.
quint16 le16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

/** Formats whose frames all take blockAlign bytes, so the data size tells their number. */
bool fixedFrameSize(quint16 tag)
{
    return tag == Pcm || tag == IeeeFloat || tag == ALaw || tag == MuLaw;
}

} // namespace

// A streamed size, or a zero size with bytes behind it, means everything up to the file's end:
// with fileSize 1044 and dataOffset 44 that is 1000 bytes.
qint64 Format::promisedBytes() const
{
    const qint64 toTheEnd = std::max<qint64>(fileSize - dataOffset, 0);
    if (dataSize == StreamingSize || (dataSize == 0 && toTheEnd > 0))
        return toTheEnd;
    return dataSize;
}

qint64 Format::promisedFrames() const
{
    if (fixedFrameSize(formatTag))
        return blockAlign > 0 ? promisedBytes() / blockAlign : 0;
    // Compressed formats state their length in a "fact" chunk; without one the byte rate tells.
    if (factFrames > 0)
        return factFrames;
    // Multiplied before dividing, in 64 bits, to keep the fraction of a second: 8000 bytes at
    // 44100 Hz and 16000 bytes a second give 22050 frames.
    return byteRate > 0 ? promisedBytes() * sampleRate / byteRate : 0;
}

// Counts what is really in the file, so a cut-off one shows fewer frames than promised: 4000 bytes
// promised, 1000 there and a blockAlign of 4 give 250, not 1000. Zero for compressed formats says
// nothing about their length.
qint64 Format::framesPresent() const
{
    const qint64 bytes = std::min(promisedBytes(), std::max<qint64>(fileSize - dataOffset, 0));
    return fixedFrameSize(formatTag) && blockAlign > 0 ? bytes / blockAlign : 0;
}

std::optional<Format> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Format> format;
    // Kept in 64 bits, as chunk sizes reach 4 GB. A chunk at 12 with 5 bytes puts the next at 12 +
    // 8 + 5 + 1 = 26.
    qint64 at = 12;
    for (int chunk = 0; chunk < MaximumChunks; ++chunk) {
        if (!file.seek(at))
            break;
        const QByteArray header = file.read(ChunkHeaderSize);
        if (header.size() < ChunkHeaderSize)
            break;
        const quint32 size = le32(header, 4);
        if (header.startsWith("fmt ")) {
            // However large the chunk claims to be, at most 40 bytes are read; the seek at the top
            // of the loop makes up for the rest.
            const QByteArray fmt = file.read(std::min(size, ExtensibleFormatSize));
            if (size < MinimumFormatSize || fmt.size() < qsizetype(MinimumFormatSize))
                return std::nullopt;
            format = Format{};
            format->formatTag = le16(fmt, 0);
            format->channels = le16(fmt, 2);
            format->sampleRate = le32(fmt, 4);
            format->byteRate = le32(fmt, 8);
            format->blockAlign = le16(fmt, 12);
            format->bitsPerSample = le16(fmt, 14);
            format->fileSize = file.size();
            if (format->formatTag == Extensible && fmt.size() >= qsizetype(ExtensibleFormatSize))
                format->formatTag = le16(fmt, SubFormatOffset);
        } else if (header.startsWith("fact") && format && size >= 4) {
            const QByteArray fact = file.read(4);
            if (fact.size() == 4)
                format->factFrames = le32(fact, 0);
        } else if (header.startsWith("data")) {
            if (!format)
                return std::nullopt; // the samples come before their format
            format->dataOffset = at + ChunkHeaderSize;
            format->dataSize = size;
            return format;
        }
        // Chunks are padded to an even length.
        at += ChunkHeaderSize + size + (size & 1);
    }
    // No "data" chunk was met: the result is empty without a "fmt " chunk, else a Format whose
    // dataOffset was never set.
    return format;
}

// The first failing check decides the reason, so their order matters when several things are
// wrong.
QString refusal(const Format &format)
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
    return {};
}

} // namespace WaveHeader
