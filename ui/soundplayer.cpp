#include "soundplayer.h"

#include "modules.h"
#include "waveheader.h"

#include <QApplication>
#include <QFileInfo>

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
    // Without its module the program plays nothing, as on a machine without audio.
    if (const auto play = reinterpret_cast<Modules::PlaySound>(Modules::entry(Modules::Sound, Modules::PlaySoundEntry)))
        play(path, wavDurationMs(path));
}
