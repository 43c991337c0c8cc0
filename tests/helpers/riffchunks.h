#pragma once

// A WAV file's chunks read back as audio editors read them, by a walk of the file's own, not the programs' code.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtEndian>

#include <utility>

namespace TestSupport {

/** A WAV file's chunks as a reader walks them: each by its id (a LIST by "LIST/" and its type), with its body. */
struct RiffWalk
{
    QList<std::pair<QByteArray, QByteArray>> chunks;
    /** Why the file is no well-formed RIFF file; empty when it is one. */
    QString fault;

    QList<QByteArray> ids() const
    {
        QList<QByteArray> ids;
        for (const auto &chunk : chunks)
            ids.append(chunk.first);
        return ids;
    }
    QByteArray body(const QByteArray &id) const
    {
        for (const auto &chunk : chunks) {
            if (chunk.first == id)
                return chunk.second;
        }
        return {};
    }
};

inline RiffWalk walkRiff(const QByteArray &bytes)
{
    RiffWalk walk;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {{}, "no RIFF/WAVE header"};
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != quint32(bytes.size() - 8))
        return {{}, "the RIFF size is not the file's"};
    qsizetype at = 12;
    while (at < bytes.size()) {
        if (at % 2 || at + 8 > bytes.size())
            return {{}, QStringLiteral("a chunk at %1, odd or cut").arg(at)};
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype padded = size + size % 2;
        if (at + 8 + padded > bytes.size())
            return {{}, QStringLiteral("a chunk at %1 runs past the end").arg(at)};
        QByteArray id = bytes.mid(at, 4);
        QByteArray body = bytes.mid(at + 8, size);
        if (id == "LIST") {
            id += '/' + body.left(4);
            body.remove(0, 4);
        }
        walk.chunks.append({id, body});
        at += 8 + padded;
    }
    return walk;
}

/** A "cue " chunk's points and an "adtl" list's labels, as sample offsets with their texts in the points' order. */
inline QList<std::pair<quint32, QString>> cuePoints(const RiffWalk &walk)
{
    const QByteArray cues = walk.body("cue ");
    QMap<quint32, QString> labels;
    const QByteArray list = walk.body("LIST/adtl");
    for (qsizetype at = 0; at + 12 <= list.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(list.constData() + at + 4);
        if (list.mid(at, 4) == "labl") {
            const QByteArray text = list.mid(at + 12, size - 4);
            labels.insert(qFromLittleEndian<quint32>(list.constData() + at + 8),
                          QString::fromUtf8(text.left(text.indexOf('\0'))));
        }
        at += 8 + size + size % 2;
    }
    QList<std::pair<quint32, QString>> points;
    if (cues.size() < 4)
        return points;
    const quint32 count = qFromLittleEndian<quint32>(cues.constData());
    for (quint32 i = 0; i < count && 4 + 24 * qsizetype(i + 1) <= cues.size(); ++i) {
        const char *point = cues.constData() + 4 + 24 * i;
        // Editors read the sample offset, in a point that marks the data chunk.
        if (QByteArray(point + 8, 4) != "data")
            points.append({0xFFFFFFFF, QStringLiteral("a point into another chunk")});
        else
            points.append({qFromLittleEndian<quint32>(point + 20), labels.value(qFromLittleEndian<quint32>(point))});
    }
    return points;
}

} // namespace TestSupport
