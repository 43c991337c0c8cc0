#pragma once

// The audio tools tests make their files with, and what tests measure of the files the programs write.

#include "files.h"
#include "mpegaudio.h"
#include "waveheader.h"

#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace TestSupport {

/** Runs a tool that makes a test file; the test fails when the tool is missing or fails. */
inline bool make(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << "did not make its file:" << process.errorString();
        return false;
    }
    return true;
}

/** The seconds of audio an MP3 that LAME made holds, from the frame count LAME wrote into its Info header. */
inline double mp3Seconds(const QString &path)
{
    const auto stream = MpegAudio::findStream(path);
    if (!stream || !stream->announcedFrames)
        return -1;
    return double(*stream->announcedFrames * stream->header.samplesPerFrame()) / stream->header.sampleRate;
}

/** The peak and the RMS level, in dB of full scale, of a 16-bit WAV file's samples. */
inline std::pair<double, double> levels(const QString &wav)
{
    const auto format = WaveHeader::read(wav);
    if (!format || format->bitsPerSample != 16)
        return {0, 0};
    const QByteArray bytes = readAll(wav).mid(format->dataOffset, format->framesPresent() * format->blockAlign);
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    double peak = 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double sample = samples[i] / 32768.0;
        peak = std::max(peak, std::abs(sample));
        sum += sample * sample;
    }
    return {20 * std::log10(peak), 10 * std::log10(sum / double(count))};
}

/** The levels of what an MP3 decodes to. */
inline std::pair<double, double> mp3Levels(const QString &mp3)
{
    const QString wav = mp3 + ".decoded.wav";
    if (!make("lame", {"--quiet", "--decode", mp3, wav}))
        return {0, 0};
    return levels(wav);
}

} // namespace TestSupport
