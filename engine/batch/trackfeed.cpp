#include "trackfeed.h"

#include "audiodecoder.h"
#include "audiosource.h"
#include "failure.h"
#include "filekind.h"
#include "loudness.h"
#include "mpegaudio.h"
#include "paths.h"
#include "tagcopy.h"
#include "text.h"
#include "waveheader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

/**
 * What a lossy stream's decoder gives beyond the length its container states (an AAC encoder's padding, some
 * hundred samples) is no part of the source; more than this is a header that states too little.
 */
constexpr qint64 PaddingFrames = 8192;
constexpr qint64 BlockFrames = 8192;

/** The bits LAME gets samples in: 16 where they hold no more, else 24, which holds every finer sample exactly. */
int feedBits(const AudioDecoder::Facts &audio, double gain)
{
    return audio.floatCoded || audio.bits > 16 || audio.downmixed() || gain != 1 ? 24 : 16;
}

/** The factor and the switch that keep a float source's samples above full scale: brought under it, then back. */
std::optional<Failure> levelFor(double peak, SourceFacts &facts, double &gain)
{
    if (!std::isfinite(peak))
        return FailureReasons::NotFiniteSamples;
    if (peak > 1) {
        gain = 1 / peak;
        facts.switches = AudioSource::scaleSwitch(peak);
    }
    return std::nullopt;
}

/** The largest absolute sample of frames from first on. */
double excerptPeak(const QString &file, qint64 first, qint64 frames)
{
    AudioDecoder decoder(file);
    if (decoder.open() || !decoder.seek(first))
        return 0;
    const int channels = decoder.facts().channels;
    std::vector<float> block(std::size_t(BlockFrames * channels));
    float peak = 0;
    for (qint64 left = frames, got; left > 0 && (got = decoder.read(block.data(), std::min(left, BlockFrames))) > 0;
         left -= got) {
        for (std::size_t i = 0; i < std::size_t(got * channels); ++i)
            peak = std::max(peak, std::fabs(block[i]));
    }
    return peak;
}

/** What became of a write to the pipe. */
enum class Written { All, ReaderGone, Stopped };

Written writeAll(int fd, const char *data, std::size_t size, const std::stop_token &stop)
{
    while (size > 0) {
        if (stop.stop_requested())
            return Written::Stopped;
        const ssize_t written = ::write(fd, data, size);
        if (written > 0) {
            data += written;
            size -= std::size_t(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN) {
            // Waits for the reader a while at a time, so that a stop is seen soon.
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, 200);
            continue;
        }
        return Written::ReaderGone;
    }
    return Written::All;
}

/** Samples at full scale ±1 as little-endian integers of bits, clipped at full scale rather than wrapped round. */
void pack(const float *samples, std::size_t count, double gain, int bits, std::vector<char> &bytes)
{
    const std::size_t width = std::size_t(bits / 8);
    bytes.resize(count * width);
    // Full scale is 2^(bits-1), so that an integer source's samples come back exactly as they were.
    const double full = bits == 16 ? 32768.0 : 8388608.0;
    char *out = bytes.data();
    for (std::size_t i = 0; i < count; ++i) {
        double value = double(samples[i]) * gain * full;
        value = std::isfinite(value) ? std::clamp(value, -full, full - 1) : 0.0;
        const auto sample = quint32(qint32(std::lround(value)));
        for (std::size_t b = 0; b < width; ++b)
            *out++ = char(sample >> (8 * b));
    }
}

} // namespace

/** What the feed and its thread share while it writes. */
struct TrackFeed::Shared
{
    std::stop_source stop;
    mutable std::mutex mutex;
    Outcome outcome;
};

TrackFeed::TrackFeed(QString stem)
    : m_stem(std::move(stem))
    , m_shared(std::make_shared<Shared>())
{}

TrackFeed::~TrackFeed()
{
    m_shared->stop.request_stop();
    // A thread still writing holds the pipe open; it goes with its last reader and writer.
    if (!m_pipePath.isEmpty())
        ::unlink(QFile::encodeName(m_pipePath).constData());
    if (!m_folder.isEmpty())
        ::rmdir(QFile::encodeName(m_folder).constData());
}

std::optional<Failure> TrackFeed::inspect(const SheetTrack &track, SourceFacts &facts)
{
    const CueSheet::Track &part = track.track();
    const QString name = Paths::fileNameOf(part.file);
    AudioDecoder decoder(part.file);
    if (decoder.open()) {
        if (!QFileInfo::exists(part.file))
            return FailureReasons::sheetFileMissing(name);
        return FailureReasons::notAudio(FileKind::describeFile(part.file));
    }
    const AudioDecoder::Facts audio = decoder.facts();
    const qint64 total = audio.statedFrames ? *audio.statedFrames : decoder.scan().frames;
    const CueSheet::Track::Samples samples = part.samples(audio.sampleRate, total);
    if (samples.first >= total)
        return FailureReasons::trackOutsideFile(part.number, name);
    const qint64 frames = samples.end - samples.first;
    if (frames <= 0)
        return FailureReasons::NoSamples;
    double gain = 1;
    if (audio.floatCoded) {
        if (const std::optional<Failure> why = levelFor(excerptPeak(part.file, samples.first, frames), facts, gain))
            return why;
    }
    facts.length = OutputVerification::SourceLength{frames, frames, double(audio.sampleRate)};
    facts.tagBytes = TagCopy::mp3TagBytes(track);
    facts.excerpt = SourceFacts::Excerpt{part.file,      samples.first,    frames, feedBits(audio, gain),
                                         audio.channels, audio.sampleRate, gain,   true};
    if (audio.downmixed())
        facts.notes.append(FileNotes::downmixed(audio.layout));
    return std::nullopt;
}

TrackFeed::Look TrackFeed::inspect(const QString &source, SourceFacts &facts, std::stop_token stop)
{
    AudioDecoder decoder(source);
    if (const std::optional<QString> why = decoder.open())
        return {false, std::nullopt, *why};
    Look look{true, std::nullopt, {}};
    const AudioDecoder::Facts audio = decoder.facts();
    std::optional<qint64> announced = audio.statedFrames;
    // MPEG audio is judged as for the decoder, frames from end to end, and its Xing header's count, which FFmpeg
    // does not take for a length, tells whether it was cut short.
    if (audio.container == QLatin1String("mp3")) {
        std::optional<MpegAudio::Stream> stream = MpegAudio::findStream(source);
        if (!stream) {
            look.failure = FailureReasons::notAudio(FileKind::describeFile(source));
            return look;
        }
        MpegAudio::walkFrames(source, *stream);
        if ((look.failure = MpegAudio::refusal(*stream)))
            return look;
        if (stream->announcedFrames && stream->framesFound > 0 && stream->framesFound < *stream->announcedFrames)
            announced = *stream->announcedFrames * stream->header.samplesPerFrame();
    }
    qint64 frames = audio.statedFrames.value_or(0);
    double gain = 1;
    // A length the container does not state to the sample is counted; a float source's peak is found on the way.
    if (!audio.statedFrames || audio.floatCoded) {
        const AudioDecoder::Scan scan = decoder.scan(stop);
        if (stop.stop_requested())
            return {true, FailureReasons::SourceUnreadable, {}};
        if (!audio.statedFrames || scan.frames > *audio.statedFrames + PaddingFrames) {
            frames = scan.frames;
            if (!audio.statedFrames || announced == audio.statedFrames)
                announced = std::max(scan.frames, announced.value_or(0));
        } else {
            frames = std::min(frames, scan.frames);
            // A container that counts its last block's padding (DSF does) states a little more than a whole stream
            // decodes to; one that ends in damage or far short of it was cut.
            if (scan.damage.isEmpty() && *audio.statedFrames - scan.frames <= PaddingFrames &&
                announced == audio.statedFrames)
                announced = frames;
        }
        if (audio.floatCoded && (look.failure = levelFor(scan.peak, facts, gain)))
            return look;
    }
    if (frames <= 0) {
        look.failure = FailureReasons::NoSamples;
        return look;
    }
    // What LAME gets is what its output is checked against; a header that states more tells of a file cut short.
    facts.length =
        OutputVerification::SourceLength{std::max(frames, announced.value_or(0)), frames, double(audio.sampleRate)};
    facts.tagBytes = TagCopy::mp3TagBytes(source);
    facts.excerpt =
        SourceFacts::Excerpt{source, 0, frames, feedBits(audio, gain), audio.channels, audio.sampleRate, gain, false};
    if (audio.downmixed())
        facts.notes.append(FileNotes::downmixed(audio.layout));
    return look;
}

std::optional<Failure> TrackFeed::prepare()
{
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tolvane-track-XXXXXX"));
    if (!::mkdtemp(folder.data()))
        return FailureReasons::outputNotWritable(QDir::tempPath(), Text::systemError(errno));
    m_folder = QFile::decodeName(folder);
    const QString pipe = m_folder + u'/' + m_stem + QStringLiteral(".wav");
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        return FailureReasons::outputNotWritable(m_folder, Text::systemError(errno));
    m_pipePath = pipe;
    return std::nullopt;
}

void TrackFeed::start(const SourceFacts::Excerpt &excerpt, std::shared_ptr<PendingLoudness> loudness)
{
    std::thread([shared = m_shared, pipe = QFile::encodeName(m_pipePath), excerpt, loudness = std::move(loudness)] {
        std::unique_ptr<LoudnessMeter> meter;
        if (loudness)
            meter = std::make_unique<LoudnessMeter>(excerpt.channels, excerpt.sampleRate);
        Outcome outcome;
        bool whole = false;
        const auto ended = qScopeGuard([&] {
            {
                const std::lock_guard lock(shared->mutex);
                shared->outcome = outcome;
            }
            if (loudness)
                loudness->finish(whole ? std::move(meter) : nullptr);
        });
        // A LAME that went away makes the next write fail; the thread is not to take the program down with it.
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        const std::stop_token stop = shared->stop.get_token();
        int fd = -1;
        // Opening a pipe for writing waits for its reader; without one it fails at once, and is tried again.
        while (!stop.stop_requested()) {
            fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0 || (errno != ENXIO && errno != EINTR))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (fd < 0)
            return;
        const auto closed = qScopeGuard([fd] { ::close(fd); });
        // Fewer, larger hand-overs between the two processes.
        constexpr int PipeBytes = 1 << 20;
        ::fcntl(fd, F_SETPIPE_SZ, PipeBytes);
        const QString name = Paths::fileNameOf(excerpt.file);
        const double rate = excerpt.sampleRate > 0 ? excerpt.sampleRate : 1;
        // Why the samples stopped coming, worded for a track or for a whole source.
        const auto brokeOff = [&](const QString &why) {
            return excerpt.track ? FailureReasons::trackNotRead(name, why)
                                 : FailureReasons::sourceDamaged(double(outcome.framesFed) / rate, why);
        };
        AudioDecoder decoder(excerpt.file);
        if (const std::optional<QString> why = decoder.open()) {
            outcome.failure = brokeOff(*why);
            return;
        }
        if (!decoder.seek(excerpt.firstFrame)) {
            outcome.failure = brokeOff(decoder.damage().isEmpty()
                                           ? QCoreApplication::translate("TrackFeed", "it cannot be read from there")
                                           : decoder.damage());
            return;
        }
        const QByteArray header =
            WaveHeader::pcmHeader(excerpt.frames, excerpt.channels, excerpt.sampleRate, excerpt.bits);
        if (writeAll(fd, header.constData(), std::size_t(header.size()), stop) != Written::All)
            return;
        const std::size_t channels = std::size_t(std::max(excerpt.channels, 1));
        std::vector<float> block(std::size_t(BlockFrames) * channels);
        std::vector<char> bytes;
        for (qint64 left = excerpt.frames; left > 0;) {
            const qint64 got = decoder.read(block.data(), std::min(left, BlockFrames));
            if (got <= 0)
                break;
            if (meter)
                meter->add(block.data(), got);
            pack(block.data(), std::size_t(got) * channels, excerpt.gain, excerpt.bits, bytes);
            if (writeAll(fd, bytes.data(), bytes.size(), stop) != Written::All)
                return;
            outcome.framesFed += got;
            left -= got;
        }
        // A whole source is read a little past its stated end: damage there is damage all the same, and a header
        // that states far less than the source holds would lose the rest.
        qint64 beyond = 0;
        if (!excerpt.track && outcome.framesFed == excerpt.frames)
            beyond = decoder.read(nullptr, PaddingFrames + 1);
        if (outcome.framesFed < excerpt.frames || !decoder.damage().isEmpty()) {
            const qint64 missing = excerpt.frames - outcome.framesFed;
            outcome.failure =
                !decoder.damage().isEmpty() ? brokeOff(decoder.damage())
                : excerpt.track
                    ? brokeOff(QCoreApplication::translate("TrackFeed", "the file ends %1 frames early").arg(missing))
                    : FailureReasons::sourceCutShort(double(outcome.framesFed) / rate, double(excerpt.frames) / rate);
            outcome.brokeOff = outcome.framesFed > 0;
        } else if (beyond > PaddingFrames) {
            outcome.failure = FailureReasons::sourceOverlong(double(excerpt.frames) / rate);
        }
        whole = !outcome.failure && !stop.stop_requested();
    }).detach();
}

TrackFeed::Outcome TrackFeed::outcome() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->outcome;
}
