#pragma once

// Ogg files changed page by page, for the ways encoders' files end up that no encoder writes itself: a last page
// that does not close its stream, a page lost before it.

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <optional>

namespace TestSupport {

/** Where a page begins in an Ogg file, and its length, header and segments included. */
struct OggPage
{
    qsizetype at = 0;
    qsizetype length = 0;
};

/** The pages of an Ogg file as an encoder wrote it, one after another from its first byte. */
inline QList<OggPage> oggPages(const QByteArray &bytes)
{
    QList<OggPage> pages;
    for (qsizetype at = 0; at + 27 <= bytes.size() && bytes.mid(at, 4) == "OggS";) {
        const int segments = quint8(bytes.at(at + 26));
        qsizetype length = 27 + segments;
        for (int i = 0; i < segments && at + 27 + i < bytes.size(); ++i)
            length += quint8(bytes.at(at + 27 + i));
        pages.append({at, length});
        at += length;
    }
    return pages;
}

/** Writes the page's checksum anew: CRC-32 of polynomial 0x04C11DB7, from 0, over the page with the field zeroed. */
inline void sealPage(QByteArray &bytes, const OggPage &page)
{
    bytes.replace(page.at + 22, 4, QByteArray(4, '\0'));
    quint32 crc = 0;
    for (qsizetype i = page.at; i < page.at + page.length; ++i) {
        crc ^= quint32(quint8(bytes.at(i))) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    char field[4];
    qToLittleEndian(crc, field);
    bytes.replace(page.at + 22, 4, QByteArray(field, 4));
}

/**
 * The file with its last page's end-of-stream flag cleared, and its granule position replaced where one is given,
 * the page sealed again: as some muxers and stream captures end a stream.
 */
inline QByteArray withoutEndFlag(QByteArray bytes, std::optional<qint64> granule = std::nullopt)
{
    const QList<OggPage> pages = oggPages(bytes);
    if (pages.isEmpty())
        return bytes;
    const OggPage last = pages.last();
    bytes[last.at + 5] = char(bytes.at(last.at + 5) & ~0x04);
    if (granule) {
        char field[8];
        qToLittleEndian(*granule, field);
        bytes.replace(last.at + 6, 8, QByteArray(field, 8));
    }
    sealPage(bytes, last);
    return bytes;
}

/** The granule position of the file's last page. */
inline qint64 lastGranule(const QByteArray &bytes)
{
    const QList<OggPage> pages = oggPages(bytes);
    return pages.isEmpty() ? -1 : qFromLittleEndian<qint64>(bytes.constData() + pages.last().at + 6);
}

/** The file without its page of the given index (from the end when negative), as a capture that lost it. */
inline QByteArray withoutPage(QByteArray bytes, qsizetype index)
{
    const QList<OggPage> pages = oggPages(bytes);
    const qsizetype at = index < 0 ? pages.size() + index : index;
    if (at < 0 || at >= pages.size())
        return bytes;
    return bytes.remove(pages.at(at).at, pages.at(at).length);
}

} // namespace TestSupport
