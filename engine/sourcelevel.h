#pragma once

#include <QString>

#include <optional>

/**
 * Debian's LAME reads its input through libsndfile, which scales floating-point samples to the file's own peak:
 * a float WAV at -12 dBFS comes out at full scale and one with headroom comes out clipped. LAME's --scale with
 * the source's peak undoes that exactly; integer samples are read as they are and need nothing.
 */
namespace SourceLevel {

/**
 * The largest absolute sample of a source whose samples are floating point, as the reader LAME uses sees it;
 * nothing for a source of integer samples or one that reader cannot open.
 */
std::optional<double> floatPeak(const QString &path);

/** The switch, beginning with a blank, that gives LAME's output the level of a float source of this peak. */
QString scaleSwitch(double peak);

} // namespace SourceLevel
