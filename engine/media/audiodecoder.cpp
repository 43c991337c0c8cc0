#include "audiodecoder.h"

#include "mpegaudio.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

/**
 * The containers a source may be, by FFmpeg's names for them. Other demuxers find "audio" in files of any kind
 * (a picture, a text file, a video's subtitles), which no user meant to convert.
 */
bool isAudioContainer(const char *name)
{
    static const char *const Containers[] = {
        "wav", "w64", "flac", "aiff", "caf", "au",  "ogg", "mov,mp4,m4a,3gp,3g2,mj2", "wv",   "ape", "tta",
        "asf", "mp3", "ac3",  "eac3", "aac", "dsf", "iff", "matroska,webm",           "loas",
    };
    return std::any_of(std::begin(Containers), std::end(Containers),
                       [name](const char *known) { return qstrcmp(name, known) == 0; });
}

/**
 * How sure FFmpeg must be of a file's kind by its content: a real file of any kind these are scores far above,
 * while random bytes reach a few points as a "possible" MPEG stream. A FLAC stream without its header scores
 * lower, though its frames' headers carry a checksum that random bytes do not match.
 */
constexpr int SureScore = AVPROBE_SCORE_MAX / 4;
constexpr int FlacFramesScore = AVPROBE_SCORE_EXTENSION / 4;

bool sureEnough(const AVInputFormat *input, int score)
{
    return input && isAudioContainer(input->name) &&
           (score >= SureScore || (qstrcmp(input->name, "flac") == 0 && score > FlacFramesScore));
}

/** FFmpeg prints its warnings on standard error, which is the terminal's; the reasons go to the run log instead. */
void quietenFfmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

/** A layout with its channels' places; one that names none (a WAV file without a channel mask) takes the usual. */
AVChannelLayout placed(const AVChannelLayout &layout)
{
    AVChannelLayout out{};
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels <= 0)
        av_channel_layout_default(&out, std::max(layout.nb_channels, 1));
    else
        av_channel_layout_copy(&out, &layout);
    return out;
}

QString described(const AVChannelLayout &layout)
{
    char text[128] = {};
    AVChannelLayout known = placed(layout);
    av_channel_layout_describe(&known, text, sizeof text);
    av_channel_layout_uninit(&known);
    return QString::fromUtf8(text);
}

} // namespace

namespace {

/** Whether the packet of an MPEG audio stream is shorter than its frame header says: the file ends inside it. */
bool cutMpegFrame(const AVPacket &packet)
{
    if (packet.size < 4)
        return false;
    const auto header = MpegAudio::parseHeader(reinterpret_cast<const char *>(packet.data));
    return header && header->frameLength() > packet.size;
}

} // namespace

struct AudioDecoder::State
{
    /** The file, read through a handle of our own so that its kind is probed by its content, without its name. */
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;
    /** What the samples are turned into: the first frame's channels, one or two, at its rate. */
    AVChannelLayout outLayout{};
    int outRate = 0;
    /** What the resampler was set up for. */
    AVChannelLayout inLayout{};
    int inRate = 0;
    int inFormat = -1;
    /** Converted samples not yet handed out. */
    std::vector<float> pending;
    std::size_t pendingAt = 0;
    bool fileEnded = false;
    bool ended = false;

    ~State()
    {
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        avio_closep(&io);
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_channel_layout_uninit(&outLayout);
        av_channel_layout_uninit(&inLayout);
    }

    bool hasPending() const { return pending.size() > pendingAt; }

    void dropPending()
    {
        pending.clear();
        pendingAt = 0;
    }

    /**
     * The next decoded frame into frame: 1, or 0 at the end of the stream, or -1 with why in damage. A frame or a
     * packet marked damaged ends the stream there.
     */
    int nextFrame(QString &damage)
    {
        while (true) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                if ((frame->flags & AV_FRAME_FLAG_CORRUPT) || frame->decode_error_flags) {
                    av_frame_unref(frame);
                    damage = QCoreApplication::translate("AudioDecoder", "a frame of its audio is damaged");
                    return -1;
                }
                return 1;
            }
            if (received == AVERROR_EOF)
                return 0;
            if (received != AVERROR(EAGAIN)) {
                damage = errorText(received);
                return -1;
            }
            if (fileEnded)
                return 0;
            const int got = av_read_frame(format, packet);
            if (got == AVERROR_EOF) {
                fileEnded = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (got < 0) {
                damage = errorText(got);
                return -1;
            }
            if (packet->stream_index != stream) {
                av_packet_unref(packet);
                continue;
            }
            const AVCodecID id = codec->codec_id;
            const bool mpeg = id == AV_CODEC_ID_MP1 || id == AV_CODEC_ID_MP2 || id == AV_CODEC_ID_MP3;
            if ((packet->flags & AV_PKT_FLAG_CORRUPT) || (mpeg && cutMpegFrame(*packet))) {
                av_packet_unref(packet);
                damage = QCoreApplication::translate("AudioDecoder", "it ends inside a frame of its audio");
                return -1;
            }
            const int sent = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                damage = errorText(sent);
                return -1;
            }
        }
    }

    /** Sets the resampler up for the frame's layout, rate and sample format; whether it could. */
    bool setUp(const AVFrame &decoded)
    {
        AVChannelLayout in = placed(decoded.ch_layout);
        if (resampler && inRate == decoded.sample_rate && inFormat == decoded.format &&
            av_channel_layout_compare(&inLayout, &in) == 0) {
            av_channel_layout_uninit(&in);
            return true;
        }
        if (outLayout.nb_channels == 0) {
            av_channel_layout_default(&outLayout, in.nb_channels == 1 ? 1 : 2);
            outRate = decoded.sample_rate;
        }
        swr_free(&resampler);
        const int made = swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_FLT, outRate, &in,
                                             AVSampleFormat(decoded.format), decoded.sample_rate, 0, nullptr);
        // The matrix normalised as for integer output, as ffmpeg's own "-ac 2" into a WAV file mixes: a loud
        // surround mix does not clip when it is fed as integers.
        if (made < 0 || av_opt_set_double(resampler, "rematrix_maxval", 1.0, 0) < 0 || swr_init(resampler) < 0) {
            swr_free(&resampler);
            av_channel_layout_uninit(&in);
            return false;
        }
        av_channel_layout_uninit(&inLayout);
        inLayout = in;
        inRate = decoded.sample_rate;
        inFormat = decoded.format;
        return true;
    }

    /** The frame's samples, or what the resampler still holds when given none, behind those pending. */
    void convert(const AVFrame *decoded)
    {
        const int channels = outLayout.nb_channels;
        const int room = swr_get_out_samples(resampler, decoded ? decoded->nb_samples : 0);
        if (room <= 0)
            return;
        const std::size_t kept = pending.size() - pendingAt;
        std::vector<float> next(kept + std::size_t(room) * std::size_t(channels));
        std::copy(pending.begin() + qsizetype(pendingAt), pending.end(), next.begin());
        auto *out = reinterpret_cast<uint8_t *>(next.data() + kept);
        const int made = decoded
                             ? swr_convert(resampler, &out, room, const_cast<const uint8_t **>(decoded->extended_data),
                                           decoded->nb_samples)
                             : swr_convert(resampler, &out, room, nullptr, 0);
        next.resize(kept + std::size_t(std::max(made, 0)) * std::size_t(channels));
        pending = std::move(next);
        pendingAt = 0;
    }

    /** Decodes until converted samples wait or the stream ends; why it ended early goes into damage. */
    void decodeMore(QString &damage)
    {
        while (!ended && !hasPending()) {
            const int next = nextFrame(damage);
            if (next < 0) {
                ended = true;
            } else if (next == 0) {
                if (resampler)
                    convert(nullptr);
                ended = true;
            } else {
                const bool ready = setUp(*frame);
                if (ready)
                    convert(frame);
                av_frame_unref(frame);
                if (!ready) {
                    damage = QCoreApplication::translate("AudioDecoder",
                                                         "its channels cannot be mixed to what LAME encodes");
                    ended = true;
                }
            }
        }
    }
};

AudioDecoder::AudioDecoder(QString path)
    : m_path(std::move(path))
{}

AudioDecoder::~AudioDecoder() = default;

std::optional<QString> AudioDecoder::open()
{
    quietenFfmpeg();
    m_state = std::make_unique<State>();
    m_facts = {};
    m_damage.clear();
    State &s = *m_state;
    // "file:" keeps a name with a colon from being taken for another protocol.
    const QByteArray url = "file:" + QFile::encodeName(m_path);
    if (const int error = avio_open(&s.io, url.constData(), AVIO_FLAG_READ); error < 0)
        return errorText(error);
    const AVInputFormat *input = nullptr;
    const int score = av_probe_input_buffer2(s.io, &input, "", nullptr, 0, 0);
    if (!sureEnough(input, score))
        return QCoreApplication::translate("AudioDecoder", "not audio FFmpeg knows");
    s.format = avformat_alloc_context();
    if (!s.format)
        return errorText(AVERROR(ENOMEM));
    s.format->pb = s.io;
    // On failure it frees the context, but not our handle.
    if (const int error = avformat_open_input(&s.format, url.constData(), input, nullptr); error < 0)
        return errorText(error);
    if (const int error = avformat_find_stream_info(s.format, nullptr); error < 0)
        return errorText(error);
    const AVCodec *decoder = nullptr;
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (s.stream < 0 || !decoder)
        return s.stream == AVERROR_DECODER_NOT_FOUND
                   ? QCoreApplication::translate("AudioDecoder", "FFmpeg has no decoder for its audio")
                   : QCoreApplication::translate("AudioDecoder", "it holds no audio stream");
    AVStream *stream = s.format->streams[s.stream];
    for (unsigned i = 0; i < s.format->nb_streams; ++i) {
        if (int(i) != s.stream)
            s.format->streams[i]->discard = AVDISCARD_ALL;
    }
    s.codec = avcodec_alloc_context3(decoder);
    if (!s.codec || avcodec_parameters_to_context(s.codec, stream->codecpar) < 0)
        return QCoreApplication::translate("AudioDecoder", "its decoder cannot be set up");
    if (const int error = avcodec_open2(s.codec, decoder, nullptr); error < 0)
        return errorText(error);
    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
    if (!s.packet || !s.frame)
        return errorText(AVERROR(ENOMEM));
    // The first frame tells what the decoder really gives (HE-AAC doubles the rate its header states); its samples
    // wait for the first read.
    s.decodeMore(m_damage);
    if (!s.resampler)
        return m_damage.isEmpty() ? QCoreApplication::translate("AudioDecoder", "it holds no audio") : m_damage;
    m_facts.container = QString::fromUtf8(input->name);
    m_facts.codec = QString::fromUtf8(decoder->name);
    m_facts.sourceChannels = s.inLayout.nb_channels;
    m_facts.layout = described(s.inLayout);
    m_facts.channels = s.outLayout.nb_channels;
    m_facts.sampleRate = s.outRate;
    const auto sampleFormat = AVSampleFormat(s.inFormat);
    const AVSampleFormat packed = av_get_packed_sample_fmt(sampleFormat);
    m_facts.floatCoded = packed == AV_SAMPLE_FMT_FLT || packed == AV_SAMPLE_FMT_DBL;
    m_facts.bits = stream->codecpar->bits_per_raw_sample > 0 && !m_facts.floatCoded
                       ? stream->codecpar->bits_per_raw_sample
                       : av_get_bytes_per_sample(sampleFormat) * 8;
    // Timestamps that count samples at the decoded rate make the stream's duration a count of its frames.
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE && stream->time_base.num == 1 &&
        stream->time_base.den == s.outRate)
        m_facts.statedFrames = stream->duration;
    return std::nullopt;
}

qint64 AudioDecoder::read(float *samples, qint64 frames)
{
    if (!m_state || !m_state->resampler)
        return 0;
    State &s = *m_state;
    const std::size_t channels = std::size_t(s.outLayout.nb_channels);
    qint64 done = 0;
    while (done < frames) {
        if (!s.hasPending()) {
            if (s.ended)
                break;
            s.decodeMore(m_damage);
            continue;
        }
        const std::size_t available = (s.pending.size() - s.pendingAt) / channels;
        const std::size_t taken = std::min<std::size_t>(available, std::size_t(frames - done));
        if (samples)
            std::copy_n(s.pending.begin() + qsizetype(s.pendingAt), taken * channels,
                        samples + std::size_t(done) * channels);
        s.pendingAt += taken * channels;
        done += qint64(taken);
    }
    return done;
}

bool AudioDecoder::seek(qint64 frame)
{
    if (frame <= 0)
        return true;
    if (!m_state || !m_state->resampler)
        return false;
    State &s = *m_state;
    AVStream *stream = s.format->streams[s.stream];
    const qint64 start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational perSample{1, s.outRate};
    // Where the container seeks, to a frame at or before the place: that frame's timestamp says how far it lies
    // from there. Where it cannot, or the frame does not say, or lies after the place, decoded from the start.
    if (s.inRate == s.outRate &&
        av_seek_frame(s.format, s.stream, start + av_rescale_q(frame, perSample, stream->time_base),
                      AVSEEK_FLAG_BACKWARD) >= 0) {
        avcodec_flush_buffers(s.codec);
        s.dropPending();
        s.fileEnded = s.ended = false;
        QString damage;
        while (s.nextFrame(damage) > 0) {
            const qint64 at = s.frame->best_effort_timestamp;
            const qint64 first =
                at == AV_NOPTS_VALUE ? frame + 1 : av_rescale_q(at - start, stream->time_base, perSample);
            if (first > frame || s.frame->sample_rate != s.outRate) {
                av_frame_unref(s.frame);
                break;
            }
            if (first + s.frame->nb_samples <= frame) {
                av_frame_unref(s.frame);
                continue;
            }
            const bool ready = s.setUp(*s.frame);
            if (ready)
                s.convert(s.frame);
            av_frame_unref(s.frame);
            const std::size_t skipped = std::size_t(frame - first) * std::size_t(s.outLayout.nb_channels);
            if (!ready || s.pending.size() < skipped)
                break;
            s.pendingAt = skipped;
            return true;
        }
    }
    if (open())
        return false;
    constexpr qint64 BlockFrames = 8192;
    for (qint64 left = frame; left > 0;) {
        const qint64 got = read(nullptr, std::min(left, BlockFrames));
        if (got <= 0)
            return false;
        left -= got;
    }
    return true;
}

AudioDecoder::Scan AudioDecoder::scan(std::stop_token stop)
{
    Scan scan;
    constexpr qint64 BlockFrames = 8192;
    std::vector<float> block(std::size_t(BlockFrames) * std::size_t(std::max(m_facts.channels, 1)));
    float peak = 0;
    for (qint64 got; !stop.stop_requested() && (got = read(block.data(), BlockFrames)) > 0;) {
        scan.frames += got;
        for (std::size_t i = 0; i < std::size_t(got) * std::size_t(m_facts.channels); ++i)
            peak = std::max(peak, std::fabs(block[i]));
    }
    scan.peak = peak;
    scan.damage = m_damage;
    return scan;
}

AudioDecoder::Tags AudioDecoder::tags() const
{
    Tags tags;
    if (!m_state || !m_state->format)
        return tags;
    const State &s = *m_state;
    // FFmpeg's generic names, as its demuxers map each container's own.
    static const std::pair<const char *, const char *> Names[] = {
        {"title", "TITLE"},       {"artist", "ARTIST"},     {"album", "ALBUM"},     {"album_artist", "ALBUMARTIST"},
        {"track", "TRACKNUMBER"}, {"disc", "DISCNUMBER"},   {"date", "DATE"},       {"year", "DATE"},
        {"genre", "GENRE"},       {"composer", "COMPOSER"}, {"comment", "COMMENT"},
    };
    for (const AVDictionary *dictionary : {s.format->metadata, s.format->streams[s.stream]->metadata}) {
        for (const auto &[ffmpegName, name] : Names) {
            const QString key = QString::fromLatin1(name);
            if (tags.values.contains(key))
                continue;
            if (const AVDictionaryEntry *entry = av_dict_get(dictionary, ffmpegName, nullptr, 0);
                entry && entry->value && *entry->value)
                tags.values.insert(key, QString::fromUtf8(entry->value).trimmed());
        }
    }
    for (unsigned i = 0; i < s.format->nb_streams; ++i) {
        const AVStream *stream = s.format->streams[i];
        if (!(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) || stream->attached_pic.size <= 0)
            continue;
        tags.picture = QByteArray(reinterpret_cast<const char *>(stream->attached_pic.data), stream->attached_pic.size);
        tags.pictureMimeType =
            stream->codecpar->codec_id == AV_CODEC_ID_PNG ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
        break;
    }
    return tags;
}
