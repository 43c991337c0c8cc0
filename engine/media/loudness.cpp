/*
 * Measures integrated loudness with libebur128 and tracks the sample peak beside it in the same
 * pass. measure() feeds a whole file through add() in blocks; loudness() and loudnessOf() then
 * read the gated result of one meter or several. PendingLoudness hands a finished meter from one
 * thread to another under a mutex, so finish() has to be called even after a failure, or wait()
 * blocks forever.
 */
#include "loudness.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <sndfile.h>

struct LoudnessMeter::State
{
    ebur128_state *meter = nullptr;

    ~State()
    {
        if (meter)
            ebur128_destroy(&meter);
    }
};

LoudnessMeter::LoudnessMeter(int channels, int sampleRate)
    : m_state(std::make_unique<State>())
    , m_channels(std::max(channels, 1))
{
    // The histogram keeps a long file's gating blocks in a few kilobytes, and an album's meters with them.
    m_state->meter =
        ebur128_init(unsigned(m_channels), unsigned(std::max(sampleRate, 1)), EBUR128_MODE_I | EBUR128_MODE_HISTOGRAM);
}

// Defined here because unique_ptr can only delete State where the type is complete.
LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::add(const float *samples, qint64 frames)
{
    // Without a libebur128 state the peak is not tracked either and stays 0.
    if (!m_state->meter || frames <= 0)
        return;
    ebur128_add_frames_float(m_state->meter, samples, std::size_t(frames));
    const qint64 count = frames * m_channels;
    float peak = float(m_peak);
    for (qint64 i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    m_peak = peak;
}

std::optional<double> LoudnessMeter::loudness() const
{
    double value = 0;
    if (!m_state->meter || ebur128_loudness_global(m_state->meter, &value) != EBUR128_SUCCESS || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Gates the blocks of all meters together instead of averaging their results; null meters are
// skipped.
std::optional<double> LoudnessMeter::loudnessOf(const std::vector<const LoudnessMeter *> &meters)
{
    std::vector<ebur128_state *> states;
    for (const LoudnessMeter *meter : meters) {
        if (meter && meter->m_state->meter)
            states.push_back(meter->m_state->meter);
    }
    double value = 0;
    if (states.empty() || ebur128_loudness_global_multiple(states.data(), states.size(), &value) != EBUR128_SUCCESS ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::unique_ptr<LoudnessMeter> LoudnessMeter::measure(const QString &path, std::stop_token stop)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    auto meter = std::make_unique<LoudnessMeter>(info.channels, info.samplerate);
    constexpr sf_count_t BlockFrames = 8192;
    std::vector<float> block(std::size_t(BlockFrames) * std::size_t(std::max(info.channels, 1)));
    for (sf_count_t got; !stop.stop_requested() && (got = sf_readf_float(file, block.data(), BlockFrames)) > 0;)
        meter->add(block.data(), got);
    sf_close(file);
    // A stopped run has measured only part of the file, so its meter is dropped.
    if (stop.stop_requested())
        return nullptr;
    return meter;
}

QString LoudnessMeter::gainText(double loudness, double scale)
{
    // At -11.46 LUFS, scale 1 gives -6.54 dB; scale 0.5 lowers the level by 6.02 dB and gives
    // -0.52 dB. The scale must be above 0.
    return QString::number(ReferenceLufs - (loudness + 20 * std::log10(scale)), 'f', 2) + QStringLiteral(" dB");
}

QString LoudnessMeter::peakText(double peak, double scale)
{
    return QString::number(peak * scale, 'f', 6);
}

void PendingLoudness::finish(std::unique_ptr<LoudnessMeter> meter)
{
    {
        const std::lock_guard lock(m_mutex);
        m_meter = std::move(meter);
        m_finished = true;
    }
    m_done.notify_all();
}

std::shared_ptr<const LoudnessMeter> PendingLoudness::wait()
{
    std::unique_lock lock(m_mutex);
    // The flag, not the meter, ends the wait: a null meter is a result too, and finish() may have
    // run already.
    m_done.wait(lock, [this] { return m_finished; });
    return m_meter;
}
