#include "trackfeed.h"

#include "audiosource.h"
#include "failure.h"
#include "filekind.h"
#include "loudness.h"
#include "paths.h"
#include "tagcopy.h"
#include "text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

/** What the feed and its thread share while it writes. */
struct TrackFeed::Shared
{
    std::stop_source stop;
    mutable std::mutex mutex;
    std::optional<Failure> failure;
};

TrackFeed::TrackFeed(SheetTrack track)
    : m_track(std::move(track))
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
    const auto audio = AudioSource::read(part.file);
    if (!audio) {
        if (!QFileInfo::exists(part.file))
            return FailureReasons::sheetFileMissing(name);
        return FailureReasons::notAudio(FileKind::describeFile(part.file));
    }
    if (audio->channels < 1 || audio->channels > 2)
        return FailureReasons::channels(audio->channels);
    const CueSheet::Track::Samples samples = part.samples(audio->sampleRate, audio->frames);
    if (samples.first >= audio->frames)
        return FailureReasons::trackOutsideFile(part.number, name);
    const qint64 frames = samples.end - samples.first;
    if (frames <= 0)
        return FailureReasons::NoSamples;
    facts.length = OutputVerification::SourceLength{frames, frames, double(audio->sampleRate)};
    facts.tagBytes = TagCopy::mp3TagBytes(track);
    facts.excerpt =
        SourceFacts::Excerpt{part.file, samples.first, frames, audio->waveBits, audio->channels, audio->sampleRate};
    return std::nullopt;
}

std::optional<Failure> TrackFeed::prepare()
{
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tolvane-track-XXXXXX"));
    if (!::mkdtemp(folder.data()))
        return FailureReasons::outputNotWritable(QDir::tempPath(), Text::systemError(errno));
    m_folder = QFile::decodeName(folder);
    // Named after the track, so that LAME's lines in the log tell which one it read.
    const QString pipe = m_folder + u'/' + CueSheet::outputStem(m_track.track()) + QStringLiteral(".wav");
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
        bool whole = false;
        const auto measured = qScopeGuard([&] {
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
        // Fewer, larger hand-overs between the two processes.
        constexpr int PipeBytes = 1 << 20;
        ::fcntl(fd, F_SETPIPE_SZ, PipeBytes);
        const std::optional<QString> why = AudioSource::writeWave(excerpt.file, excerpt.firstFrame, excerpt.frames,
                                                                  excerpt.bits, fd, stop, meter.get());
        whole = !why && !stop.stop_requested();
        if (why) {
            const std::lock_guard lock(shared->mutex);
            shared->failure = FailureReasons::trackNotRead(Paths::fileNameOf(excerpt.file), *why);
        }
        ::close(fd);
    }).detach();
}

std::optional<Failure> TrackFeed::failure() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->failure;
}
