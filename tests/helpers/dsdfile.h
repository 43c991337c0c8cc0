#pragma once

// DSD files for tests: no Debian tool writes DSF or DSDIFF, so they are written here, a tone made one bit a
// sample by a first-order delta-sigma modulator, as an SACD's samples are.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace TestSupport {

/** DSD64's rate: 64 times a CD's. */
constexpr int DsdRate = 2822400;

/** One channel of a 1 kHz tone at half of full scale, eight samples a byte, the first in the lowest or highest bit. */
inline QByteArray dsdTone(double seconds, bool lowestBitFirst)
{
    const qint64 samples = qint64(seconds * DsdRate) / 8 * 8;
    QByteArray bits(samples / 8, '\0');
    double integrated = 0;
    double last = 1;
    for (qint64 i = 0; i < samples; ++i) {
        integrated += 0.5 * std::sin(2 * std::numbers::pi * 1000.0 * double(i) / DsdRate) - last;
        last = integrated >= 0 ? 1 : -1;
        if (last > 0)
            bits[i / 8] = char(quint8(bits[i / 8]) | (lowestBitFirst ? 1 << (i % 8) : 0x80 >> (i % 8)));
    }
    return bits;
}

template<typename T>
QByteArray littleEndianBytes(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

template<typename T>
QByteArray bigEndianBytes(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

/** An ID3v2.3 tag of a title and an artist in Latin-1, as DSF files carry their tags. */
inline QByteArray id3Tag(const QByteArray &title, const QByteArray &artist)
{
    const auto frame = [](const char *id, const QByteArray &text) {
        return QByteArray(id) + bigEndianBytes(quint32(text.size() + 1)) + QByteArray(2, '\0') + '\0' + text;
    };
    const QByteArray frames = frame("TIT2", title) + frame("TPE1", artist);
    QByteArray size(4, '\0');
    for (int i = 0; i < 4; ++i)
        size[3 - i] = char((frames.size() >> (7 * i)) & 0x7f);
    return QByteArray("ID3\x03\0\0", 6) + size + frames;
}

/** A stereo DSF file of the tone, its blocks of 4096 bytes a channel, with an ID3v2 tag at its end. */
inline bool writeDsf(const QString &path, double seconds, const QByteArray &tag)
{
    constexpr quint32 Block = 4096;
    const QByteArray channel = dsdTone(seconds, true);
    QByteArray data;
    for (qsizetype at = 0; at < channel.size(); at += Block) {
        // The last block is padded with DSD's silence pattern.
        const QByteArray block = channel.mid(at, Block).leftJustified(Block, '\x69');
        data += block + block;
    }
    const QByteArray format = "fmt " + littleEndianBytes<quint64>(52) + littleEndianBytes<quint32>(1) +
                              littleEndianBytes<quint32>(0) + littleEndianBytes<quint32>(2) +
                              littleEndianBytes<quint32>(2) + littleEndianBytes<quint32>(DsdRate) +
                              littleEndianBytes<quint32>(1) + littleEndianBytes<quint64>(quint64(channel.size()) * 8) +
                              littleEndianBytes<quint32>(Block) + littleEndianBytes<quint32>(0);
    const QByteArray samples = "data" + littleEndianBytes<quint64>(12 + quint64(data.size())) + data;
    const quint64 tagAt = 28 + quint64(format.size() + samples.size());
    const QByteArray head = "DSD " + littleEndianBytes<quint64>(28) + littleEndianBytes<quint64>(tagAt + tag.size()) +
                            littleEndianBytes<quint64>(tag.isEmpty() ? 0 : tagAt);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head + format + samples + tag) > 0;
}

/** A stereo DSDIFF file of the tone, its channels' bytes interleaved. */
inline bool writeDff(const QString &path, double seconds)
{
    const auto chunk = [](const char *id, const QByteArray &body) {
        // Chunks are padded to an even length.
        return QByteArray(id, 4) + bigEndianBytes(quint64(body.size())) + body + QByteArray(body.size() % 2, '\0');
    };
    const QByteArray channel = dsdTone(seconds, false);
    QByteArray data;
    data.reserve(channel.size() * 2);
    for (const char byte : channel)
        data.append(byte).append(byte);
    const QByteArray name = "not compressed";
    const QByteArray properties = "SND " + chunk("FS  ", bigEndianBytes(quint32(DsdRate))) +
                                  chunk("CHNL", bigEndianBytes(quint16(2)) + "SLFTSRGT") +
                                  chunk("CMPR", "DSD " + QByteArray(1, char(name.size())) + name);
    const QByteArray body =
        "DSD " + chunk("FVER", bigEndianBytes(quint32(0x01050000))) + chunk("PROP", properties) + chunk("DSD ", data);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(chunk("FRM8", body)) > 0;
}

} // namespace TestSupport
