#include "encoderlevel.h"

#include "commandline.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

namespace EncoderLevel {

std::optional<double> parseScale(const QString &verboseOutput)
{
    static const QRegularExpression scaling(QStringLiteral(R"(^\s*scaling:\s*([0-9.]+)\s*$)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = scaling.match(verboseOutput);
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    return match.hasMatch() && ok && value > 0 ? std::optional(value) : std::nullopt;
}

double scaleOf(const QString &converterPath, const QString &switches)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A tenth of a second of 16-bit stereo silence at 44.1 kHz.
    constexpr quint32 Frames = 4410;
    QByteArray wave(44 + Frames * 4, '\0');
    char *at = wave.data();
    std::copy_n("RIFF", 4, at);
    qToLittleEndian<quint32>(36 + Frames * 4, at + 4);
    std::copy_n("WAVEfmt ", 8, at + 8);
    qToLittleEndian<quint32>(16, at + 16);
    qToLittleEndian<quint16>(1, at + 20);
    qToLittleEndian<quint16>(2, at + 22);
    qToLittleEndian<quint32>(44100, at + 24);
    qToLittleEndian<quint32>(44100 * 4, at + 28);
    qToLittleEndian<quint16>(4, at + 32);
    qToLittleEndian<quint16>(16, at + 34);
    std::copy_n("data", 4, at + 36);
    qToLittleEndian<quint32>(Frames * 4, at + 40);
    QFile input(dir.filePath(QStringLiteral("level.wav")));
    if (!input.open(QIODevice::WriteOnly) || input.write(wave) != wave.size())
        return 1;
    input.close();
    // The switches as the batch gives them, split as the runner splits a command line.
    QStringList arguments = CommandLine::split(switches);
    arguments << QStringLiteral("--verbose") << input.fileName() << dir.filePath(QStringLiteral("level.mp3"));
    QProcess lame;
    lame.setProcessChannelMode(QProcess::MergedChannels);
    lame.start(converterPath, arguments);
    constexpr int WaitMs = 5000;
    if (!lame.waitForFinished(WaitMs)) {
        lame.kill();
        lame.waitForFinished();
        return 1;
    }
    return parseScale(QString::fromLocal8Bit(lame.readAll()).replace(u'\r', u'\n')).value_or(1.0);
}

} // namespace EncoderLevel
