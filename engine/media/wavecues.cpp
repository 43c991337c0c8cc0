#include "wavecues.h"

#include <QFile>
#include <QtEndian>

#include <limits>
#include <optional>

namespace WaveCues {

namespace {

constexpr qint64 RiffHeaderSize = 12;
constexpr qint64 ChunkHeaderSize = 8;
constexpr qint64 MaximumRiffSize = std::numeric_limits<quint32>::max();

void appendLittleEndian(QByteArray &bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

void appendChunk(QByteArray &bytes, const char *id, const QByteArray &body)
{
    bytes.append(id, 4);
    appendLittleEndian(bytes, quint32(body.size()));
    bytes.append(body);
    // Every chunk begins at an even offset.
    if (body.size() % 2)
        bytes.append('\0');
}

/** The two chunks of the points, each padded to an even length; nothing when a sample offset does not fit. */
std::optional<QByteArray> chunksOf(const QList<CuePoint> &points)
{
    QByteArray cues;
    appendLittleEndian(cues, quint32(points.size()));
    QByteArray labels("adtl");
    quint32 name = 0;
    for (const CuePoint &point : points) {
        if (point.sampleOffset < 0 || point.sampleOffset > std::numeric_limits<quint32>::max())
            return std::nullopt;
        const auto offset = quint32(point.sampleOffset);
        ++name;
        // A point's record: its name, its place in the playing order, the chunk it points into (the data chunk, in a
        // file without a playlist), that chunk's start and the block's, both 0 there, and its sample offset.
        appendLittleEndian(cues, name);
        appendLittleEndian(cues, offset);
        cues.append("data", 4);
        appendLittleEndian(cues, 0);
        appendLittleEndian(cues, 0);
        appendLittleEndian(cues, offset);
        if (point.label.isEmpty())
            continue;
        QByteArray label;
        appendLittleEndian(label, name);
        label.append(point.label.toUtf8());
        label.append('\0');
        appendChunk(labels, "labl", label);
    }
    QByteArray chunks;
    appendChunk(chunks, "cue ", cues);
    if (labels.size() > 4)
        appendChunk(chunks, "LIST", labels);
    return chunks;
}

struct Chunk
{
    qint64 offset = 0;
    /** Its end, its padding byte included. */
    qint64 end = 0;
    bool cues = false;
};

} // namespace

bool write(const QString &wave, const QList<CuePoint> &points)
{
    QFile file(wave);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = file.size();
    const QByteArray riff = file.read(RiffHeaderSize);
    if (riff.size() < RiffHeaderSize || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    QList<Chunk> chunks;
    for (qint64 at = RiffHeaderSize; at + ChunkHeaderSize <= size;) {
        if (!file.seek(at))
            return false;
        const QByteArray header = file.read(ChunkHeaderSize + 4);
        if (header.size() < ChunkHeaderSize)
            return false;
        const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
        const QByteArray id = header.left(4);
        const bool cues = id == "cue " || (id == "LIST" && header.mid(8, 4) == "adtl");
        const qint64 end = at + ChunkHeaderSize + length + (length % 2);
        // A chunk that claims more than the file holds would swallow what comes after it.
        if (at + ChunkHeaderSize + length > size)
            return false;
        chunks.append({at, std::min(end, size), cues});
        at = end;
    }
    // Old points at the end give way to the new ones; any before another chunk become room that readers skip.
    qint64 keep = RiffHeaderSize;
    for (const Chunk &chunk : chunks) {
        if (!chunk.cues)
            keep = chunk.end;
    }
    const std::optional<QByteArray> added = points.isEmpty() ? QByteArray() : chunksOf(points);
    if (!added)
        return false;
    // The last chunk may lack the byte that pads it to an even length.
    const QByteArray padding(keep % 2, '\0');
    const qint64 newSize = keep + padding.size() + added->size();
    if (newSize - ChunkHeaderSize > MaximumRiffSize)
        return false;
    for (const Chunk &chunk : chunks) {
        if (chunk.cues && chunk.offset < keep && (!file.seek(chunk.offset) || file.write("JUNK", 4) != 4))
            return false;
    }
    char riffSize[4];
    qToLittleEndian(quint32(newSize - ChunkHeaderSize), riffSize);
    return file.resize(keep) && file.seek(keep) && file.write(padding + *added) == padding.size() + added->size() &&
           file.seek(4) && file.write(riffSize, 4) == 4;
}

} // namespace WaveCues
