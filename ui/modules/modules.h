#pragma once

#include <QString>

/**
 * The parts of the program that need large libraries only some runs use (audio) live in
 * modules beside the executable, loaded on first use: a start then loads only what every run needs.
 */
namespace Modules {

inline const QString Sound = QStringLiteral("libtolvanesound.so");

/** The sound module's entry: plays the file, waiting no longer than durationMs and a little more. */
using PlaySound = void (*)(const QString &path, int durationMs);
inline constexpr char PlaySoundEntry[] = "tolvanePlaySound";

/** The module's entry, loaded from beside the executable; null when the module or the entry is missing. */
void *entry(const QString &module, const char *name);

} // namespace Modules
