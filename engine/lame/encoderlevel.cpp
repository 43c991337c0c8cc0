/*
 * Finds LAME's input scale by a trial run: a short silent WAV file is encoded in a temporary
 * folder and the scale is parsed from the merged output. Failures on the way give 1, which leaves
 * a level unchanged.
 */
#include "encoderlevel.h"

#include "commandline.h"
#include "waveheader.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace EncoderLevel {

std::optional<double> parseScale(const QString &verboseOutput)
{
    static const QRegularExpression scaling(QStringLiteral(R"(^\s*scaling:\s*([0-9.]+)\s*$)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = scaling.match(verboseOutput);
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // No match, a number such as "1.2.3" and a scale of 0 all give nothing.
    return match.hasMatch() && ok && value > 0 ? std::optional(value) : std::nullopt;
}

double scaleOf(const QString &converterPath, const QString &switches)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A tenth of a second of 16-bit stereo silence at 44.1 kHz.
    constexpr qint64 Frames = 4410;
    const QByteArray wave = WaveHeader::pcmHeader(Frames, 2, 44100, 16) + QByteArray(Frames * 4, '\0');
    QFile input(dir.filePath(QStringLiteral("level.wav")));
    if (!input.open(QIODevice::WriteOnly) || input.write(wave) != wave.size())
        return 1;
    // Closing flushes the buffered samples, so LAME finds the whole file.
    input.close();
    // The switches as the batch gives them, split as the runner splits a command line.
    QStringList arguments = CommandLine::split(switches);
    arguments << QStringLiteral("--verbose") << input.fileName() << dir.filePath(QStringLiteral("level.mp3"));
    QProcess lame;
    lame.setProcessChannelMode(QProcess::MergedChannels);
    lame.start(converterPath, arguments);
    constexpr int WaitMs = 5000;
    if (!lame.waitForFinished(WaitMs)) {
        // The second wait lets the killed process end before its QProcess and folder are
        // destroyed.
        lame.kill();
        lame.waitForFinished();
        return 1;
    }
    // LAME also ends lines with a bare CR, which the pattern's line anchors would not see.
    return parseScale(QString::fromLocal8Bit(lame.readAll()).replace(u'\r', u'\n')).value_or(1.0);
}

} // namespace EncoderLevel
