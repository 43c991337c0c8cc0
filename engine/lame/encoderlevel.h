#pragma once

#include <QString>

#include <optional>

/**
 * The factor LAME scales its input by before it encodes: its constant-bitrate presets take 0.95 of the level up
 * to 160 kbit/s, more above, and a --scale among the user's own switches multiplies in. What the listener hears
 * is the source at that level, so a ReplayGain measured on the source is measured there.
 */
namespace EncoderLevel {

/**
 * Asks the converter itself: it encodes a tenth of a second of silence with the switches and says its scale when
 * asked to be verbose. 1 when it does not say within a few seconds.
 */
double scaleOf(const QString &converterPath, const QString &switches);

/** The factor in LAME's verbose words ("\tscaling: 0.95"); nothing when they do not give one. */
std::optional<double> parseScale(const QString &verboseOutput);

} // namespace EncoderLevel
