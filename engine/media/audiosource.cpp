#include "audiosource.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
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

namespace {

/** The bytes one frame of uncompressed samples takes; nothing for a compressed coding. */
std::optional<qint64> bytesPerFrame(const SF_INFO &info)
{
    qint64 sample = 0;
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
        sample = 1;
        break;
    case SF_FORMAT_PCM_16:
        sample = 2;
        break;
    case SF_FORMAT_PCM_24:
        sample = 3;
        break;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        sample = 4;
        break;
    case SF_FORMAT_DOUBLE:
        sample = 8;
        break;
    default:
        return std::nullopt;
    }
    return sample * std::max(info.channels, 1);
}

/** An AIFF file's COMM chunk, found by walking the chunks' headers, which the file holds whole before its samples. */
std::optional<qint64> aiffFrames(QFile &file)
{
    const QByteArray form = file.read(12);
    if (form.size() < 12 || !form.startsWith("FORM") || (form.mid(8) != "AIFF" && form.mid(8) != "AIFC"))
        return std::nullopt;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return std::nullopt;
        const quint32 size = qFromBigEndian<quint32>(header.constData() + 4);
        if (header.startsWith("COMM")) {
            const QByteArray common = file.read(6);
            if (common.size() < 6)
                return std::nullopt;
            return qint64(qFromBigEndian<quint32>(common.constData() + 2));
        }
        // Chunks are padded to an even length.
        if (!file.seek(file.pos() + qint64(size) + (size & 1)))
            return std::nullopt;
    }
    return std::nullopt;
}

/** The data size an AU header gives, when it gives one. */
std::optional<qint64> auBytes(QFile &file)
{
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith(".snd"))
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(header.constData() + 8);
    return size == 0xFFFFFFFFu ? std::nullopt : std::optional<qint64>(size);
}

/** The data chunk's size in a Sony Wave64 file: chunks of a 16-byte GUID and a 64-bit size, aligned to 8 bytes. */
std::optional<qint64> w64Bytes(QFile &file)
{
    if (!file.read(16).startsWith("riff") || !file.seek(40))
        return std::nullopt;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(24);
        if (header.size() < 24)
            return std::nullopt;
        const qint64 size = qint64(qFromLittleEndian<quint64>(header.constData() + 16));
        if (size < 24)
            return std::nullopt;
        if (header.startsWith("data"))
            return size - 24;
        if (!file.seek(file.pos() - 24 + ((size + 7) & ~qint64(7))))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> announcedFrames(const QString &path)
{
    SF_INFO info;
    if (const SoundFile sound = open(path, info); !sound)
        return std::nullopt;
    // libsndfile holds these formats' lengths to what the file holds; their headers say what it should hold.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<qint64> frameBytes = bytesPerFrame(info);
    switch (info.format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_AIFF:
        return aiffFrames(file);
    case SF_FORMAT_AU:
        if (const auto bytes = auBytes(file); bytes && frameBytes)
            return *bytes / *frameBytes;
        return std::nullopt;
    case SF_FORMAT_W64:
        if (const auto bytes = w64Bytes(file); bytes && frameBytes)
            return *bytes / *frameBytes;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

namespace {

/**
 * The CRC-32 an Ogg page carries: polynomial 0x04C11DB7, most significant bit first, from 0, over the whole page with
 * its own checksum field taken as zeros.
 */
quint32 oggChecksum(QByteArray page)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 entry = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                entry = (entry & 0x80000000u) ? (entry << 1) ^ 0x04C11DB7u : entry << 1;
            entries[i] = entry;
        }
        return entries;
    }();
    page.replace(22, 4, QByteArray(4, '\0'));
    quint32 crc = 0;
    for (const char byte : page)
        crc = (crc << 8) ^ table[((crc >> 24) ^ quint8(byte)) & 0xFF];
    return crc;
}

/** What the walk keeps of an Ogg file's last page. */
struct LastOggPage
{
    qint64 at = 0;
    qint64 length = 0;
    char flags = 0;
    /** -1 where no packet ends on the page. */
    qint64 granule = -1;
};

/**
 * Whether the stream, decoded as LAME's reader decodes it, ends where its last page's granule position says: at the
 * frames libsndfile reads from that position (the start offset, and an Opus stream's pre-skip, taken off). A Vorbis
 * stream decodes to that frame exactly. libsndfile drops the last packet of an Opus stream whose flags do not close
 * it (the encoder's padding makes the page's position fall short of that packet, which it takes for damage), so an
 * Opus stream may end up to a packet, 120 ms at most, early.
 */
bool decodesToItsLastPage(const QString &path, bool opus, const std::stop_token &stop)
{
    SF_INFO info;
    const SoundFile file = open(path, info);
    if (!file || info.frames <= 0 || info.frames == SF_COUNT_MAX || info.samplerate <= 0)
        return false;
    const qint64 decoded = countFrames(file.get(), info.channels, stop);
    if (!opus)
        return decoded == info.frames;
    const qint64 longestPacket = qint64(info.samplerate) * 120 / 1000;
    return decoded <= info.frames && decoded > info.frames - longestPacket;
}

} // namespace

std::optional<OggShape> oggShape(const QString &path, std::stop_token stop)
{
    // A page: "OggS", version 0, flags, granule (8), serial (4), sequence (4), checksum (4), the segment count and
    // that many segment lengths, then the segments. A stream's first page carries the beginning-of-stream flag, its
    // last the end-of-stream flag; each numbers its pages from 0 without a gap.
    constexpr qint64 HeaderBytes = 27;
    constexpr char BeginningOfStream = 0x02;
    constexpr char EndOfStream = 0x04;
    constexpr qint64 LongestPage = HeaderBytes + 255 + 255 * 255;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != "OggS")
        return std::nullopt;
    const qint64 size = file.size();
    OggShape shape;
    std::optional<LastOggPage> last;
    bool lastBegan = false;
    bool opus = false;
    bool pageMissing = false;
    QHash<quint32, quint32> nextSequence;
    for (qint64 at = 0; at < size;) {
        if (!file.seek(at))
            break;
        const QByteArray header = file.read(HeaderBytes);
        if (!header.startsWith("OggS") || (header.size() > 4 && header.at(4) != 0)) {
            // Bytes that are no page: a tag some taggers append after the last one, or damage the next page ends.
            // Looked through a window at a time, each overlapping the last by what a split "OggS" leaves.
            qint64 next = -1;
            for (qint64 from = at + 1; next < 0 && from < size && file.seek(from);) {
                const QByteArray window = file.read(LongestPage);
                if (const qsizetype found = window.indexOf("OggS"); found >= 0)
                    next = from + found;
                else if (window.size() > 3)
                    from += window.size() - 3;
                else
                    break;
            }
            if (next < 0)
                break;
            at = next;
            continue;
        }
        const QByteArray lacing = header.size() == HeaderBytes ? file.read(quint8(header.at(26))) : QByteArray();
        qint64 length = HeaderBytes + lacing.size();
        for (const char segment : lacing)
            length += quint8(segment);
        if (header.size() < HeaderBytes || lacing.size() < quint8(header.at(26)) || at + length > size) {
            shape.brokenOff = true;
            return shape;
        }
        const char flags = header.at(5);
        const auto serial = qFromLittleEndian<quint32>(header.constData() + 14);
        const auto sequence = qFromLittleEndian<quint32>(header.constData() + 18);
        if (flags & BeginningOfStream) {
            if (!lastBegan)
                ++shape.links;
            // LAME's reader decodes the first stream; an Opus stream's first packet begins with "OpusHead".
            if (shape.links == 1 && nextSequence.isEmpty())
                opus = file.read(8) == "OpusHead";
        } else if (nextSequence.value(serial, sequence) != sequence) {
            pageMissing = true;
        }
        nextSequence.insert(serial, sequence + 1);
        lastBegan = flags & BeginningOfStream;
        last = LastOggPage{at, length, flags, qFromLittleEndian<qint64>(header.constData() + 6)};
        at += length;
    }
    if (!last)
        return shape;
    // A last page whose bytes are not what its checksum says is damaged, and libogg passes it over.
    file.seek(last->at);
    const QByteArray page = file.read(last->length);
    if (page.size() < HeaderBytes || oggChecksum(page) != qFromLittleEndian<quint32>(page.constData() + 22)) {
        shape.brokenOff = true;
        return shape;
    }
    // Some muxers and stream captures end a stream without closing it: whole all the same when no page is missing
    // and its last page's granule position is where decoding ends.
    shape.brokenOff =
        !(last->flags & EndOfStream) && (pageMissing || last->granule == -1 || !decodesToItsLastPage(path, opus, stop));
    return shape;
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
