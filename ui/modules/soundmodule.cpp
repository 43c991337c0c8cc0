// The completion sound through Qt Multimedia, which the program loads only when a sound is to be played: its
// audio libraries would otherwise be loaded at every start.

#include "modules.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

extern "C" Q_DECL_EXPORT void tolvanePlaySound(const QString &path, int durationMs)
{
    // Without an audio output the effect claims to play for ever.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    QSoundEffect effect;
    QEventLoop loop;
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    QTimer::singleShot(durationMs + 500, &loop, &QEventLoop::quit);
    effect.setSource(QUrl::fromLocalFile(path));
    effect.play();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
