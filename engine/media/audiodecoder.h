#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

/**
 * A source as FFmpeg's decoders read it (libavformat, libavcodec), brought by libswresample to what LAME is fed:
 * the source's own rate, one channel or two (more are downmixed by swresample's standard matrix for their layout,
 * normalised so that the mix cannot clip), as floating-point samples at full scale ±1, which hold integer samples
 * of up to 24 bits exactly. The kind of file is judged by its content alone: its name does not count.
 */
class AudioDecoder final
{
public:
    /** What a source holds and what it decodes to. */
    struct Facts
    {
        /** FFmpeg's short names of the container and the codec: "flac", "mov,mp4,m4a,3gp,3g2,mj2"; "alac". */
        QString container;
        QString codec;
        /** The source's channels, and their layout as FFmpeg describes it: "5.1", "stereo", "7.1(wide)". */
        int sourceChannels = 0;
        QString layout;
        /** The channels decoded: one for a mono source, two for any other. */
        int channels = 0;
        int sampleRate = 0;
        /**
         * The frames the container states, to the sample, when it states them so (FLAC's STREAMINFO, WavPack's,
         * TTA's and APE's headers, an MP4 track's sample tables, a WAV file's data size); nothing where it can only
         * estimate them from a bitrate.
         */
        std::optional<qint64> statedFrames;
        /** Its samples are coded as floating point, or decode to it (every lossy codec), and may exceed full scale. */
        bool floatCoded = false;
        /** The bits per sample of an integer coding: 12, 16, 20, 24, 32. */
        int bits = 0;

        /** Whether more than two channels are mixed down to two. */
        bool downmixed() const { return sourceChannels > channels; }
    };

    /** What a decode of the whole source found. */
    struct Scan
    {
        qint64 frames = 0;
        /** The largest absolute sample, 1.0 at full scale. */
        double peak = 0;
        /** Why the decode ended before the source did: the decoder's words; empty when it went to the end. */
        QString damage;
    };

    /** The tags FFmpeg reads of the container, in TagLib's names ("TITLE", "TRACKNUMBER"), and its cover. */
    struct Tags
    {
        QMap<QString, QString> values;
        QByteArray picture;
        QString pictureMimeType;
    };

    explicit AudioDecoder(QString path);
    ~AudioDecoder();
    Q_DISABLE_COPY_MOVE(AudioDecoder)

    /**
     * Opens the source and readies its first audio stream; why it cannot be decoded, in plain words, or nothing.
     * Only the start of the file is read.
     */
    std::optional<QString> open();
    /** What open() found. */
    const Facts &facts() const { return m_facts; }

    /** Goes to the frame, sample-exact; whether it could. Seeks where the container allows, else decodes there. */
    bool seek(qint64 frame);
    /**
     * Up to frames frames into samples, interleaved, facts().channels to a frame; how many, 0 at the end of the
     * source or after damage(). A change of layout or rate inside the stream is mixed and resampled to the first.
     */
    qint64 read(float *samples, qint64 frames);
    /** Why reading ended before the source did; empty as long as all went well. */
    const QString &damage() const { return m_damage; }

    /** Decodes the rest of the source, counting its frames and their peak; gives up once stop is requested. */
    Scan scan(std::stop_token stop = {});

    /** The container's tags and its attached picture; empty when it has none. */
    Tags tags() const;

private:
    struct State;

    QString m_path;
    std::unique_ptr<State> m_state;
    Facts m_facts;
    QString m_damage;
};
