#pragma once

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

/**
 * The loudness of a piece of audio by EBU R128 (ITU-R BS.1770), measured with libebur128, and its sample peak:
 * what ReplayGain 2.0 writes into a file's tags. Fed from any one thread at a time.
 */
class LoudnessMeter final
{
public:
    /** ReplayGain 2.0's reference: a track at -18 LUFS plays at a gain of 0 dB. */
    static constexpr double ReferenceLufs = -18.0;

    LoudnessMeter(int channels, int sampleRate);
    ~LoudnessMeter();
    Q_DISABLE_COPY_MOVE(LoudnessMeter)

    /** Interleaved samples at full scale ±1. */
    void add(const float *samples, qint64 frames);
    /** Integrated loudness in LUFS; nothing for audio too short or too quiet to gate (silence). */
    std::optional<double> loudness() const;
    /** The largest absolute sample, 1.0 at full scale. */
    double peak() const { return m_peak; }

    /** The loudness of all of them as one piece of audio: an album's. */
    static std::optional<double> loudnessOf(const std::vector<const LoudnessMeter *> &meters);

    /** A source's loudness, read through libsndfile; nothing when it cannot be read or stop was requested. */
    static std::unique_ptr<LoudnessMeter> measure(const QString &path, std::stop_token stop = {});

    /**
     * "-6.54 dB": the gain that brings this loudness to the reference, as scanners write it, for audio played at
     * scale times the level measured.
     */
    static QString gainText(double loudness, double scale = 1);
    /** "0.987654", the peak at scale times its level. */
    static QString peakText(double peak, double scale = 1);

private:
    /** libebur128's state, whose type is an unnamed struct no header can name ahead. */
    struct State;
    std::unique_ptr<State> m_state;
    int m_channels = 0;
    double m_peak = 0;
};

/** A loudness measured on another thread beside the converter, and waited for once the converter is done. */
class PendingLoudness final
{
public:
    /** The measuring thread is done: with its meter, or nothing when it could not measure. */
    void finish(std::unique_ptr<LoudnessMeter> meter);
    /** Waits until the measurement is done; nothing when it could not measure. */
    std::shared_ptr<const LoudnessMeter> wait();
    /** The measuring thread gives up soon after. */
    void cancel() { m_stop.request_stop(); }
    std::stop_token stopToken() const { return m_stop.get_token(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::shared_ptr<const LoudnessMeter> m_meter;
    std::stop_source m_stop;
};
