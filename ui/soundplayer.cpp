#include "soundplayer.h"

#include "waveheader.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

/** How long a WAV file plays, from its header; 0 when it is not one. */
int wavDurationMs(const QString &path)
{
    const auto format = WaveHeader::read(path);
    if (!format || format->byteRate == 0)
        return 0;
    return int(format->promisedBytes() * 1000 / format->byteRate);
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
