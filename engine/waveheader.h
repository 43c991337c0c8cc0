#pragma once

#include <QString>

/** What the encoder asks of a source before it hands it to the converter. */
namespace WaveHeader {

/**
 * Whether the file begins with a RIFF/WAVE header that holds a complete "fmt " chunk. LAME reads anything
 * else as raw samples and "converts" it without complaint, so a damaged or foreign file must be caught here.
 * Only the chunk headers up to the "fmt " chunk are read.
 */
bool isWave(const QString &path);

} // namespace WaveHeader
