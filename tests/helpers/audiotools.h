#pragma once

// The audio tools tests make their files with, and what tests measure of the files the programs write.

#include "files.h"
#include "mpegaudio.h"
#include "waveheader.h"

#include <QDebug>
#include <QFileInfo>
#include <QMap>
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

/** A FLAC of brown noise at the volume given, tagged as a ripper tags an album's track. */
inline bool albumTrack(const QString &flac, double volume, const QString &title, int number,
                       const QString &album = QStringLiteral("Record"), double seconds = 6)
{
    const QString wav = flac + QStringLiteral(".wav");
    return make(QStringLiteral("sox"), {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth",
                                        QString::number(seconds), "brownnoise", "vol", QString::number(volume)}) &&
           make(QStringLiteral("flac"),
                {"--silent", "--delete-input-file", "--tag=ARTIST=Band", "--tag=ALBUM=" + album, "--tag=TITLE=" + title,
                 "--tag=TRACKNUMBER=" + QString::number(number), wav, "-o", flac});
}

/** The MP3's ReplayGain values by key, as ffprobe reads them from its tags; empty for none. */
inline QMap<QString, QString> probedReplayGain(const QString &mp3)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_entries", "format_tags", "-of", "default=noprint_wrappers=1", mp3});
    QMap<QString, QString> values;
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return values;
    static const QString Prefix = QStringLiteral("TAG:REPLAYGAIN_");
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(Prefix))
            values.insert(line.section(u'=', 0, 0).mid(4), line.section(u'=', 1));
    }
    return values;
}

/** The decibels of a gain as ReplayGain writes it: "-3.84 dB". */
inline double decibels(const QString &gain)
{
    return gain.section(u' ', 0, 0).toDouble();
}

/**
 * How far a gain written may be from loudgain's: both follow EBU R128, ours measured on the source, loudgain's on
 * the MP3, whose coding moves the loudness by a hundredth of a dB or so.
 */
constexpr double GainAgreementDb = 0.05;

/** What loudgain makes of the files as one album: each file's gain by its name, and the album's under "Album". */
inline QMap<QString, double> loudgainOf(const QStringList &mp3s)
{
    QProcess scanner;
    scanner.start(QStringLiteral("loudgain"), QStringList{"-a", "-s", "i", "-O"} + mp3s);
    QMap<QString, double> gains;
    if (!scanner.waitForFinished(120000) || scanner.exitCode() != 0)
        return gains;
    for (const QString &line : QString::fromUtf8(scanner.readAllStandardOutput()).split(u'\n')) {
        const QStringList columns = line.split(u'\t');
        if (columns.size() > 8 && columns[8].endsWith(QStringLiteral(" dB")))
            gains.insert(QFileInfo(columns[0]).fileName(), decibels(columns[8]));
    }
    return gains;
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
