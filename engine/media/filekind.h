#pragma once

#include <QByteArray>
#include <QString>

/** Names what a file is from its first bytes, for the log's word on why a file could not be converted. */
namespace FileKind {

/** What describe() calls a file that begins like a WAV file. */
inline const QString WaveKind = QStringLiteral("a WAV file");
/** What describe() calls the other kinds LAME's reader takes by their first bytes. */
inline const QString FlacKind = QStringLiteral("a FLAC file");
inline const QString AiffKind = QStringLiteral("an AIFF file");
inline const QString CafKind = QStringLiteral("a CAF file");
inline const QString Wave64Kind = QStringLiteral("a Wave64 file");
/** FLAC frames without the "fLaC" marker and metadata before them, as a stream capture writes them. */
inline const QString FlacWithoutHeaderKind = QStringLiteral("a FLAC stream without its header");

/** Whether LAME's reader takes files of this kind besides WAV: one of them it cannot open is damaged. */
inline bool isReaderKind(const QString &kind)
{
    return kind == FlacKind || kind == AiffKind || kind == CafKind || kind == Wave64Kind;
}

/** How many of a file's first bytes describe() looks at. */
constexpr qint64 HeadSize = 4096;

/**
 * "an MP4/M4A file", "an Ogg file", "a FLAC file", "a WAV file", "a raw AAC stream", "an HTML page" and the
 * like; empty when the bytes are nothing it knows. A FLAC frame's sync is also an AAC (ADTS) frame's: a FLAC frame
 * is told by its header's own checksum, and an AAC frame by the next one where its length says.
 */
QString describe(const QByteArray &head);

/** describe() of the file's first bytes after its ID3v2 tags; empty when it cannot be read. */
QString describeFile(const QString &path);

} // namespace FileKind
