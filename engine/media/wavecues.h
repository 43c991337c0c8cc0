#pragma once

#include <QList>
#include <QString>

/**
 * A WAV file's cue points and their labels, as audio editors read them: a "cue " chunk of sample offsets and a
 * LIST chunk of type "adtl" holding a "labl" chunk for each point that has a text.
 */
namespace WaveCues {

struct CuePoint
{
    /** The sample frame the point marks, from the start of the data chunk. */
    qint64 sampleOffset = 0;
    /** Empty for a point without a label. */
    QString label;

    bool operator==(const CuePoint &other) const = default;
};

/**
 * Replaces the file's cue points and their labels with these, none leaving none; the RIFF size and the chunks'
 * padding stay right, and every other chunk stays as it is. Whether it could; a file that is no WAV
 * file, or whose chunks run past its end, is left as it is.
 */
bool write(const QString &wave, const QList<CuePoint> &points);

} // namespace WaveCues
