#pragma once

#include <QString>

/** Plays a sound file to its end, waiting no longer than the sound lasts; beeps when the file is missing. */
void playSoundSynchronously(const QString &path);
