#include "waveheader.h"

#include <QFile>
#include <QtEndian>

namespace WaveHeader {

namespace {

constexpr qint64 ChunkHeaderSize = 8;
constexpr quint32 MinimumFormatSize = 16;
// A real file has "fmt " among its first chunks; a walk this long only happens on junk.
constexpr int MaximumChunks = 64;

} // namespace

bool isWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    qint64 at = 12;
    for (int chunk = 0; chunk < MaximumChunks; ++chunk) {
        if (!file.seek(at))
            return false;
        const QByteArray header = file.read(ChunkHeaderSize);
        if (header.size() < ChunkHeaderSize)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("fmt "))
            return size >= MinimumFormatSize && file.size() >= at + ChunkHeaderSize + MinimumFormatSize;
        if (header.startsWith("data"))
            return false; // the samples come before their format
        // Chunks are padded to an even length.
        at += ChunkHeaderSize + size + (size & 1);
    }
    return false;
}

} // namespace WaveHeader
