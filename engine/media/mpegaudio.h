#pragma once

#include "failure.h"

#include <QByteArray>
#include <QString>

class QIODevice;

#include <optional>

/**
 * What the decoder asks of a source before it hands it to the converter: whether it holds MPEG audio at all.
 * LAME 3.100 "decodes" almost anything (an M4A, an Ogg file, random bytes) into a few frames of noise and
 * ends with status 0, so a file that only carries an ".mp3" name must be caught here.
 */
namespace MpegAudio {

/** How far into the file, after its ID3v2 tags, the first frame must begin. */
constexpr qint64 SearchWindow = 64 * 1024;

/** The four bytes that begin every MPEG audio frame. */
struct FrameHeader
{
    enum class Version { Mpeg1, Mpeg2, Mpeg25 };
    Version version = Version::Mpeg1;
    int layer = 3;
    /** Bits per second; 0 in a free-format stream, whose frames do not tell their bitrate. */
    int bitrate = 0;
    int sampleRate = 0;
    bool padding = false;
    bool mono = false;

    int samplesPerFrame() const;
    /** The frame's length in bytes, its header included; 0 in a free-format stream. */
    int frameLength() const;
    /** Whether the two frames can belong to one stream: same version, layer, sample rate and kind of bitrate. */
    bool sameStream(const FrameHeader &other) const;
};

/** Whether the bytes begin with an AAC (ADTS) frame's sync: 12 bits set, then layer bits 00, which MPEG never has. */
bool isAdtsSync(const QByteArray &bytes);

/** The header at bytes, which must hold at least four bytes; nothing when they are no valid frame header. */
std::optional<FrameHeader> parseHeader(const char *bytes);

/** Where a file's audio begins and what its first frame says. */
struct Stream
{
    /** Offset of the first frame in the file. */
    qint64 firstFrame = 0;
    FrameHeader header;
    /** Frames the stream's own Xing, Info or VBRI header announces; encoders write it into the first frame. */
    std::optional<qint64> announcedFrames;
    /**
     * Filled in by walkFrames(): the frames that follow one another from the first to the end of the audio,
     * the bytes they take, and the bytes between the file's leading and closing tags (ID3v2; APE, Lyrics3,
     * ID3v1). No frames found means nobody walked the stream, or its frames do not tell their length.
     */
    qint64 framesFound = 0;
    qint64 bytesCovered = 0;
    qint64 audioBytes = 0;
    /**
     * Filled in by walkFrames() too: the rate the stream changes to where frames that follow one another go on at
     * another sample rate than the first frame's (two encodes joined end to end), and the bytes all such frames take;
     * 0 when every frame keeps the first frame's rate.
     */
    int changedSampleRate = 0;
    qint64 bytesChangedRate = 0;
    /**
     * Filled in by walkFrames() too: the last frame runs past the end of the audio, so the file was cut short within
     * it. No header need announce the length of a stream for that to show.
     */
    bool endsWithinFrame = false;

    /** The share of the audio bytes the frames take, from 0 to 100; 100 when the stream was not walked. */
    int coveredPercent() const;
};

/** The bytes an ID3v2 tag takes, footer included, from its 10-byte header; 0 when header begins no tag. */
qint64 id3v2Size(const QByteArray &header);

/** Where the file's audio begins: after its ID3v2 tags, skipped by their sizes; only their headers are read. */
qint64 audioStart(QIODevice &file);

/**
 * The first frame in window (bytes of a file from windowOffset on) that a second frame of the same stream
 * follows exactly where it ends. A free-format frame, whose length no header tells, needs two more frames at
 * equal distances instead.
 */
std::optional<Stream> findStream(const QByteArray &window, qint64 windowOffset = 0);

/** The MPEG audio stream of the file: its ID3v2 tags are skipped by their sizes, then SearchWindow is read. */
std::optional<Stream> findStream(const QString &path);

/**
 * Follows the stream's frames from its first to the end of the file's audio, skipping what lies between them, and
 * fills in what the stream holds. Other audio (an AAC stream, say) holds byte runs that look like a few MPEG
 * frames; real MPEG audio is frames from end to end.
 */
void walkFrames(const QString &path, Stream &stream);

/** Frames must take at least this share of the audio bytes: what else lies between them is junk or a tag. */
constexpr int MinimumCoveredPercent = 90;

/** Frames at another sample rate count as the stream's from this many in a row on: fewer may be junk. */
constexpr int MinimumChangedRateFrames = 3;

/** Why the stream cannot be MPEG audio, in plain words, or nothing when it can. */
std::optional<Failure> refusal(const Stream &stream);

} // namespace MpegAudio
