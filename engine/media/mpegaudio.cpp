#include "mpegaudio.h"

#include "failure.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace MpegAudio {

namespace {

using Version = FrameHeader::Version;

constexpr int Id3HeaderSize = 10;
constexpr qint64 Id3v1Size = 128;
constexpr qint64 ApeFooterSize = 32;
constexpr qint64 LyricsTrailerSize = 15;
constexpr char Id3FooterFlag = 0x10;
/** Tags in a row are rare; a file made of nothing but tags is no audio either way. */
constexpr int MaximumTags = 8;
/** The longest free-format frame: 640 kbit/s Layer III at 8 kHz is 5760 bytes. */
constexpr int MaximumFreeFrameLength = 8192;

// Kilobits per second by bitrate index; index 0 is free format, 15 is invalid.
constexpr std::array<std::array<int, 15>, 3> Mpeg1Bitrates{{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // Layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // Layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // Layer III
}};
constexpr std::array<std::array<int, 15>, 2> Mpeg2Bitrates{{
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256}, // Layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},      // Layers II and III
}};
constexpr std::array<int, 3> Mpeg1Rates{44100, 48000, 32000};

quint32 bigEndian32(const QByteArray &bytes, qint64 at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

/** The frame count of a Xing or Info header (Layer III) or a VBRI header in the frame at `at`, if any. */
std::optional<qint64> announcedFrames(const QByteArray &window, qint64 at, const FrameHeader &header)
{
    if (header.layer != 3)
        return std::nullopt;
    const bool mpeg1 = header.version == Version::Mpeg1;
    const int sideInfo = mpeg1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    const qint64 xing = at + 4 + sideInfo;
    if (xing + 12 <= window.size()) {
        const QByteArray tag = window.mid(xing, 4);
        constexpr quint32 FramesFlag = 1;
        if ((tag == "Xing" || tag == "Info") && (bigEndian32(window, xing + 4) & FramesFlag))
            return bigEndian32(window, xing + 8);
    }
    // Fraunhofer's encoder puts its VBRI header 32 bytes after the frame header, whatever the stream.
    const qint64 vbri = at + 4 + 32;
    if (vbri + 18 <= window.size() && window.mid(vbri, 4) == "VBRI")
        return bigEndian32(window, vbri + 14);
    return std::nullopt;
}

std::optional<FrameHeader> headerAt(const QByteArray &window, qint64 at)
{
    if (at < 0 || at + 4 > window.size())
        return std::nullopt;
    return parseHeader(window.constData() + at);
}

/** Whether a frame of the stream stands at `at`. */
bool continuesAt(const QByteArray &window, qint64 at, const FrameHeader &first)
{
    const auto next = headerAt(window, at);
    return next && next->sameStream(first);
}

/** Whether a free-format stream's frames follow the one at `at` at equal distances (padding aside). */
bool freeFormatContinues(const QByteArray &window, qint64 at, const FrameHeader &first)
{
    const int slot = first.layer == 1 ? 4 : 1;
    const qint64 last = std::min<qint64>(window.size() - 4, at + MaximumFreeFrameLength);
    for (qint64 next = at + 4; next <= last; ++next) {
        if (!continuesAt(window, next, first))
            continue;
        const qint64 length = next - at;
        for (qint64 third = next + length - slot; third <= next + length + slot; ++third) {
            if (continuesAt(window, third, first))
                return true;
        }
    }
    return false;
}

} // namespace

int FrameHeader::samplesPerFrame() const
{
    if (layer == 1)
        return 384;
    if (layer == 2 || version == Version::Mpeg1)
        return 1152;
    return 576;
}

int FrameHeader::frameLength() const
{
    if (bitrate == 0 || sampleRate == 0)
        return 0;
    if (layer == 1)
        return (12 * bitrate / sampleRate + (padding ? 1 : 0)) * 4;
    return samplesPerFrame() / 8 * bitrate / sampleRate + (padding ? 1 : 0);
}

bool FrameHeader::sameStream(const FrameHeader &other) const
{
    return version == other.version && layer == other.layer && sampleRate == other.sampleRate &&
           (bitrate == 0) == (other.bitrate == 0);
}

bool isAdtsSync(const QByteArray &bytes)
{
    return bytes.size() >= 2 && quint8(bytes.at(0)) == 0xFF && (quint8(bytes.at(1)) & 0xF6) == 0xF0;
}

std::optional<FrameHeader> parseHeader(const char *bytes)
{
    const auto b = [bytes](int i) {
        return quint8(bytes[i]);
    };
    if (b(0) != 0xFF || (b(1) & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (b(1) >> 3) & 3;
    const int layerBits = (b(1) >> 1) & 3;
    const int bitrateIndex = b(2) >> 4;
    const int rateIndex = (b(2) >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    FrameHeader header;
    header.version = versionBits == 3 ? Version::Mpeg1 : versionBits == 2 ? Version::Mpeg2 : Version::Mpeg25;
    header.layer = 4 - layerBits;
    // MPEG 2.5 was only ever defined for Layer III.
    if (header.version == Version::Mpeg25 && header.layer != 3)
        return std::nullopt;
    const int kbps = header.version == Version::Mpeg1
                         ? Mpeg1Bitrates[std::size_t(header.layer - 1)][std::size_t(bitrateIndex)]
                         : Mpeg2Bitrates[header.layer == 1 ? 0 : 1][std::size_t(bitrateIndex)];
    header.bitrate = kbps * 1000;
    const int divisor = header.version == Version::Mpeg1 ? 1 : header.version == Version::Mpeg2 ? 2 : 4;
    header.sampleRate = Mpeg1Rates[std::size_t(rateIndex)] / divisor;
    header.padding = (b(2) >> 1) & 1;
    header.mono = (b(3) >> 6) == 3;
    return header;
}

qint64 id3v2Size(const QByteArray &header)
{
    if (header.size() < Id3HeaderSize || !header.startsWith("ID3"))
        return 0;
    const QByteArray size = header.mid(6, 4);
    if (quint8(header.at(3)) == 0xFF || quint8(header.at(4)) == 0xFF ||
        std::any_of(size.begin(), size.end(), [](char c) { return quint8(c) & 0x80; }))
        return 0;
    qint64 length = 0;
    for (char c : size)
        length = (length << 7) | quint8(c);
    const bool footer = header.at(5) & Id3FooterFlag;
    return Id3HeaderSize + length + (footer ? Id3HeaderSize : 0);
}

qint64 audioStart(QIODevice &file)
{
    // The tags are skipped by their sizes: one with pictures runs to megabytes that need not be read.
    qint64 audio = 0;
    for (int tag = 0; tag < MaximumTags && file.seek(audio); ++tag) {
        const qint64 size = id3v2Size(file.read(Id3HeaderSize));
        if (size == 0)
            break;
        audio += size;
    }
    return audio;
}

std::optional<Stream> findStream(const QByteArray &window, qint64 windowOffset)
{
    for (qint64 at = 0; at + 4 <= window.size(); ++at) {
        const auto header = headerAt(window, at);
        if (!header)
            continue;
        const int length = header->frameLength();
        const bool continues =
            length > 0 ? continuesAt(window, at + length, *header) : freeFormatContinues(window, at, *header);
        if (continues)
            return Stream{windowOffset + at, *header, announcedFrames(window, at, *header)};
    }
    return std::nullopt;
}

std::optional<Stream> findStream(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 audio = audioStart(file);
    if (!file.seek(audio))
        return std::nullopt;
    const QByteArray window = file.read(SearchWindow);
    // The data after an AAC stream's sync holds byte runs that pass for MPEG frames.
    if (isAdtsSync(window))
        return std::nullopt;
    return findStream(window, audio);
}

int Stream::coveredPercent() const
{
    if (framesFound == 0 || audioBytes <= 0)
        return 100;
    return int(std::min<qint64>(100, bytesCovered * 100 / audioBytes));
}

/** Where the audio ends: before the closing tags, each skipped by the size it states. */
static qint64 audioEnd(const uchar *data, qint64 size)
{
    qint64 end = size;
    const auto at = [&](qint64 offset, const char *text) {
        const auto length = qint64(std::strlen(text));
        return offset >= 0 && offset + length <= size && std::memcmp(data + offset, text, std::size_t(length)) == 0;
    };
    // The closing tags come in any order; each names its own size.
    for (int tag = 0; tag < MaximumTags; ++tag) {
        if (at(end - Id3v1Size, "TAG")) {
            end -= Id3v1Size;
        } else if (at(end - ApeFooterSize, "APETAGEX")) {
            const qint64 footer = end - ApeFooterSize;
            const qint64 length = qFromLittleEndian<quint32>(data + footer + 12);
            const bool header = qFromLittleEndian<quint32>(data + footer + 20) & 0x80000000u;
            const qint64 start = end - length - (header ? ApeFooterSize : 0);
            if (length < ApeFooterSize || start < 0)
                break;
            end = start;
        } else if (at(end - Id3HeaderSize, "3DI")) {
            // An ID3v2.4 tag appended at the end closes with a footer that is its header's copy.
            QByteArray footer(reinterpret_cast<const char *>(data + end - Id3HeaderSize), Id3HeaderSize);
            footer.replace(0, 3, "ID3");
            const qint64 length = id3v2Size(footer);
            if (!(footer.at(5) & Id3FooterFlag) || length < 2 * Id3HeaderSize || end - length < 0)
                break;
            end -= length;
        } else if (end >= LyricsTrailerSize && at(end - 9, "LYRICS200")) {
            bool ok = false;
            // The tag's size in six digits, then "LYRICS200"; the size leaves those out.
            const qint64 length =
                QByteArray(reinterpret_cast<const char *>(data + end - LyricsTrailerSize), 6).toLongLong(&ok);
            const qint64 start = end - LyricsTrailerSize - length;
            if (!ok || length < 0 || start < 0)
                break;
            end = start;
        } else {
            break;
        }
    }
    return end;
}

void walkFrames(const QString &path, Stream &stream)
{
    const int firstLength = stream.header.frameLength();
    QFile file(path);
    if (firstLength == 0 || !file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    QByteArray copy;
    const uchar *data = file.map(0, size);
    if (!data) {
        copy = file.readAll();
        data = reinterpret_cast<const uchar *>(copy.constData());
    }
    file.seek(0);
    const qint64 start = audioStart(file);
    const qint64 end = audioEnd(data, size);
    const auto frameAt = [&](qint64 at) -> int {
        if (at + 4 > end)
            return 0;
        const auto header = parseHeader(reinterpret_cast<const char *>(data + at));
        return header && header->sameStream(stream.header) ? header->frameLength() : 0;
    };
    // The first header and the end of the frames from `at` on that follow one another at another sample rate than
    // the stream's, in its layer; nothing where fewer than MinimumChangedRateFrames do.
    const auto changedRateRun = [&](qint64 at) -> std::optional<std::pair<FrameHeader, qint64>> {
        if (at + 4 > end)
            return std::nullopt;
        const auto first = parseHeader(reinterpret_cast<const char *>(data + at));
        if (!first || first->layer != stream.header.layer || first->sampleRate == stream.header.sampleRate ||
            first->frameLength() == 0)
            return std::nullopt;
        int count = 0;
        qint64 next = at;
        for (std::optional<FrameHeader> header = first;
             header && header->sameStream(*first) && header->frameLength() > 0; ++count) {
            next += header->frameLength();
            header = next + 4 <= end ? parseHeader(reinterpret_cast<const char *>(data + next)) : std::nullopt;
        }
        if (count < MinimumChangedRateFrames)
            return std::nullopt;
        return std::pair{*first, std::min(next, end)};
    };
    qint64 frames = 0;
    qint64 covered = 0;
    qint64 changedCovered = 0;
    int changedRate = 0;
    qint64 lastFrameEnd = 0;
    bool endsWithinFrame = false;
    qint64 at = stream.firstFrame;
    // Whether the frame before ended exactly here.
    bool chained = false;
    while (at + 4 <= end) {
        const int length = frameAt(at);
        // A frame counts where the one before leads to it, where the next follows it exactly, or where it ends the
        // audio; a lone lookalike amid other bytes does not.
        if (length > 0 && (chained || at + length >= end || frameAt(at + length) > 0)) {
            ++frames;
            covered += std::min<qint64>(length, end - at);
            endsWithinFrame = at + length > end;
            at += length;
            lastFrameEnd = at;
            chained = true;
        } else if (const auto run = changedRateRun(at)) {
            if (changedRate == 0)
                changedRate = run->first.sampleRate;
            changedCovered += run->second - at;
            at = run->second;
            lastFrameEnd = at;
            chained = true;
        } else {
            ++at;
            chained = false;
        }
    }
    // Encoders and taggers pad with zero bytes after the last frame, before a closing tag or at the very end.
    qint64 padding = 0;
    if (frames > 0) {
        qint64 zeros = end;
        while (zeros > lastFrameEnd && data[zeros - 1] == 0)
            --zeros;
        if (zeros == lastFrameEnd)
            padding = end - lastFrameEnd;
    }
    stream.framesFound = frames;
    stream.bytesCovered = covered;
    stream.audioBytes = std::max<qint64>(end - start - padding, 0);
    stream.changedSampleRate = changedRate;
    stream.bytesChangedRate = changedCovered;
    stream.endsWithinFrame = endsWithinFrame;
}

std::optional<Failure> refusal(const Stream &stream)
{
    // LAME's decoder stops where the rate changes: frames of both rates that make MPEG audio of the file are one
    // stream it cannot decode whole, not junk between frames.
    if (stream.changedSampleRate > 0 && stream.audioBytes > 0 &&
        (stream.bytesCovered + stream.bytesChangedRate) * 100 / stream.audioBytes >= MinimumCoveredPercent)
        return FailureReasons::sampleRateChanges(stream.header.sampleRate, stream.changedSampleRate);
    if (const int percent = stream.coveredPercent(); percent < MinimumCoveredPercent)
        return FailureReasons::framesCoverPart(percent);
    return std::nullopt;
}

} // namespace MpegAudio
