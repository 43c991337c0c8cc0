#pragma once

#include <QString>

struct TMP3Settings;

/**
 * The encoder's switches for LAME, built afresh for every file. The text begins with one blank, every
 * switch carries its own, and it holds no file names.
 */
QString BuildEncoderSwitches(const TMP3Settings &settings);

/** A frequency as LAME's switches take it: up to 15 significant digits, no trailing zeros, always ".". */
QString formatFrequency(double value);
