#pragma once

// WAV files for tests and benchmarks: made with a soft tone, and measured in sample frames.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <numbers>

namespace TestSupport {

/** value as `bytes` little-endian bytes. */
inline QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

/** An APEv2 tag holding one item, with its header and its footer, as taggers append it to an MP3. */
inline QByteArray apeTag(const QByteArray &key, const QByteArray &value)
{
    const QByteArray item = littleEndian(quint32(value.size()), 4) + QByteArray(4, '\0') + key + '\0' + value;
    const auto block = [&](quint32 flags) {
        return QByteArray("APETAGEX") + littleEndian(2000, 4) + littleEndian(quint32(item.size() + 32), 4) +
               littleEndian(1, 4) + littleEndian(flags, 4) + QByteArray(8, '\0');
    };
    return block(0xA0000000) + item + block(0x80000000);
}

/**
 * The 44 bytes of a WAV header: a 16-byte "fmt " chunk of the given format tag, then a data chunk that states
 * dataSize bytes. Headers no recorder writes (three channels, 36-bit samples) are made the same way.
 */
inline QByteArray waveHeader(int formatTag, int channels, int rate, int bits, quint32 dataSize)
{
    const int blockAlign = channels * ((bits + 7) / 8);
    return "RIFF" + littleEndian(36 + dataSize, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(formatTag, 2) +
           littleEndian(channels, 2) + littleEndian(rate, 4) + littleEndian(rate * blockAlign, 4) +
           littleEndian(blockAlign, 2) + littleEndian(bits, 2) + "data" + littleEndian(dataSize, 4);
}

/**
 * A 16-bit PCM WAV file of a soft tone; returns the number of sample frames written.
 */
inline qint64 writeWav(const QString &path, double seconds, int rate = 44100, int channels = 2)
{
    const qint64 frames = qint64(seconds * rate);
    QByteArray data;
    data.reserve(int(frames * 2 * channels));
    for (qint64 i = 0; i < frames; ++i) {
        const auto sample = qint16(6000 * std::sin(2 * std::numbers::pi * 440.0 * double(i) / rate));
        for (int channel = 0; channel < channels; ++channel) {
            data.append(char(sample & 0xff));
            data.append(char((sample >> 8) & 0xff));
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(waveHeader(1, channels, rate, 16, quint32(data.size())) + data);
    return frames;
}

/**
 * A WAV file of 36-bit samples, which no recorder writes and neither LAME nor FFmpeg reads: a file that fails
 * before the converter, whatever its length.
 */
inline bool writeUnreadableWav(const QString &path, double seconds)
{
    const QByteArray samples(qsizetype(seconds * 44100) * 2 * 5, '\x55');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(waveHeader(1, 2, 44100, 36, quint32(samples.size())) + samples) > 0;
}

/**
 * A WAV file of a tone in samples of an odd depth (12, 15, 20 bits), in the extensible format that says how many
 * of each sample's bits count, as flac takes it to write a FLAC file of that depth; returns the frames written.
 */
inline qint64 writeDeepWav(const QString &path, double seconds, int bits, int channels = 2, int rate = 44100)
{
    const qint64 frames = qint64(seconds * rate);
    const int bytes = (bits + 7) / 8;
    QByteArray data;
    data.reserve(int(frames * bytes * channels));
    for (qint64 i = 0; i < frames; ++i) {
        const auto level = std::sin(2 * std::numbers::pi * 440.0 * double(i) / rate) * 0.25;
        // The valid bits at the top of the container.
        const auto sample = quint32(qint32(std::lround(level * double(1 << (bits - 1)))) << (8 * bytes - bits));
        for (int channel = 0; channel < channels; ++channel)
            data.append(littleEndian(sample, bytes));
    }
    const int blockAlign = channels * bytes;
    // The PCM sub-format's GUID.
    const QByteArray pcm = QByteArray::fromHex("0100000000001000800000aa00389b71");
    const QByteArray format = littleEndian(0xFFFE, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                              littleEndian(rate * blockAlign, 4) + littleEndian(blockAlign, 2) +
                              littleEndian(8 * bytes, 2) + littleEndian(22, 2) + littleEndian(bits, 2) +
                              littleEndian(channels == 1 ? 4 : 3, 4) + pcm;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write("RIFF" + littleEndian(quint32(4 + 8 + format.size() + 8 + data.size()), 4) + "WAVEfmt " +
               littleEndian(quint32(format.size()), 4) + format + "data" + littleEndian(quint32(data.size()), 4) +
               data);
    return frames;
}

/**
 * A file of MPEG-1 Layer III frame headers (128 kbit/s, 44.1 kHz) with nothing in the frames: what passes for
 * MPEG audio before a converter runs, for tests whose stand-in converter never reads it.
 */
inline bool writeMpegFrames(const QString &path, int count)
{
    constexpr int FrameLength = 417;
    QByteArray frame(FrameLength, '\0');
    frame.replace(0, 4, QByteArray::fromHex("fffb9000"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(frame.repeated(count)) == FrameLength * count;
}

/** Sample frames of a PCM WAV file, from its data chunk. */
inline qint64 wavFrames(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0 || bytes.size() < 36)
        return -1;
    const auto le = [&](qsizetype at, int count) {
        quint32 v = 0;
        for (int i = count - 1; i >= 0; --i)
            v = (v << 8) | quint8(bytes.at(at + i));
        return v;
    };
    const quint32 blockAlign = le(32, 2);
    return blockAlign ? qint64(bytes.size() - (data + 8)) / blockAlign : -1;
}

} // namespace TestSupport
