#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

/**
 * Names what a file is from its first bytes, for the log's word on why a file could not be converted. The names
 * stay English, as the kinds are told apart by them; the failure's words translate them when they are shown.
 */
namespace FileKind {

/** What describe() calls a file that begins like a WAV file. */
inline const QString WaveKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a WAV file"));
/** What describe() calls the other kinds LAME's reader takes by their first bytes. */
inline const QString FlacKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a FLAC file"));
inline const QString AiffKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an AIFF file"));
inline const QString CafKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a CAF file"));
inline const QString Wave64Kind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a Wave64 file"));
/** FLAC frames without the "fLaC" marker and metadata before them, as a stream capture writes them. */
inline const QString FlacWithoutHeaderKind =
    QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a FLAC stream without its header"));

/** Whether LAME's reader takes files of this kind besides WAV: one of them it cannot open is damaged. */
inline bool isReaderKind(const QString &kind)
{
    return kind == FlacKind || kind == AiffKind || kind == CafKind || kind == Wave64Kind;
}

/** What describe() calls the kinds FFmpeg decodes for LAME: one of them it cannot decode is damaged. */
inline const QString Mp4Kind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an MP4/M4A file"));
inline const QString AsfKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a WMA/ASF file"));
inline const QString WavPackKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a WavPack file"));
inline const QString ApeKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a Monkey's Audio file"));
inline const QString TtaKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a TTA file"));
inline const QString DsfKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a DSF file"));
inline const QString DffKind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a DSDIFF file"));
inline const QString Ac3Kind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an AC-3 stream"));
inline const QString Mp3Kind = QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an MP3 file"));

inline bool isDecoderKind(const QString &kind)
{
    return kind == Mp4Kind || kind == AsfKind || kind == WavPackKind || kind == ApeKind || kind == TtaKind ||
           kind == DsfKind || kind == DffKind || kind == Ac3Kind || kind == Mp3Kind || kind == FlacWithoutHeaderKind;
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

/** A name describe() gave, in the user's language. */
inline QString translated(const QString &kind)
{
    return QCoreApplication::translate("FileKind", kind.toUtf8().constData());
}

} // namespace FileKind
