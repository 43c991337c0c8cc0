#include "soundplayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

/** How long a PCM WAV file plays, from its header; 0 when it is not one. */
int wavDurationMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(44);
    if (header.size() < 44 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return 0;
    const auto le32 = [&](int at) {
        return quint32(quint8(header[at])) | quint32(quint8(header[at + 1])) << 8 |
               quint32(quint8(header[at + 2])) << 16 | quint32(quint8(header[at + 3])) << 24;
    };
    const quint32 byteRate = le32(28);
    if (byteRate == 0)
        return 0;
    return int(qint64(file.size() - 44) * 1000 / byteRate);
}

} // namespace

void playSoundSynchronously(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    // Without an audio output the effect claims to play for ever.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    QSoundEffect effect;
    QEventLoop loop;
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    QTimer::singleShot(wavDurationMs(path) + 500, &loop, &QEventLoop::quit);
    effect.setSource(QUrl::fromLocalFile(path));
    effect.play();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
