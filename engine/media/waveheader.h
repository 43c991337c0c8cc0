#pragma once

#include "failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

/** What the programs read of a WAV file: the format of a source before encoding, the samples of an output. */
namespace WaveHeader {

/** Format tags of the "fmt " chunk that matter here. */
enum FormatTag : quint16 { Pcm = 1, IeeeFloat = 3, ALaw = 6, MuLaw = 7, Extensible = 0xFFFE };

/** A WAV file's "fmt " chunk and where its samples stand. */
struct Format
{
    /** The extensible format's sub-format in its place, so that its samples read like any other. */
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    /** Where the "data" chunk's bytes begin; -1 when the file has none. */
    qint64 dataOffset = -1;
    /** The data chunk's size as its header states it. */
    quint32 dataSize = 0;
    qint64 fileSize = 0;
    /** The sample frames a "fact" chunk states; 0 when the file has none. */
    quint32 factFrames = 0;

    /** The bytes that follow the data chunk's header in the file, whatever the header states. */
    qint64 bytesInFile() const;
    /**
     * The bytes of samples the header promises. A recorder that streams writes 0xFFFFFFFF, or 0 with samples
     * after it, meaning "to the end of the file"; any other size is taken as stated, also beyond the end of a
     * file that was cut short.
     */
    qint64 promisedBytes() const;
    /** The sample frames the header promises, for formats LAME reads with or without a "fact" chunk. */
    qint64 promisedFrames() const;
    /** The sample frames actually in the file, as far as the promised bytes are there. */
    qint64 framesPresent() const;
    /** Its samples are coded (ADPCM, GSM, MP3, AAC…), not plain integers, floats, A-law or µ-law. */
    bool coded() const;
};

/**
 * The format of a file that begins with a RIFF/WAVE header holding a complete "fmt " chunk before its samples;
 * nothing for any other file. LAME reads anything else as raw samples and "converts" it without complaint.
 * Only the chunk headers, the "fmt " and the "fact" chunks are read.
 */
std::optional<Format> read(const QString &path);

/** Why LAME cannot encode a file of this format, in plain words; empty when it can. */
std::optional<Failure> refusal(const Format &format);

/**
 * The 44 bytes that begin a plain PCM WAV file of this many frames of integer samples, its sizes filled in (held
 * at what the 32-bit fields take).
 */
QByteArray pcmHeader(qint64 frames, int channels, int sampleRate, int bits);

} // namespace WaveHeader
