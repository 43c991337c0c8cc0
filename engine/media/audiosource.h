#pragma once

#include <QString>

#include <optional>
#include <stop_token>

/**
 * A source as libsndfile, the reader Debian's LAME uses for everything but MP3, sees it: by its content, not its
 * name. That reader scales samples coded as floating point (float WAV and AIFF-C, Vorbis, Opus) to the file's own
 * peak: a float WAV at -12 dBFS comes out at full scale and one with headroom comes out clipped. LAME's --scale
 * with the source's peak undoes that exactly; integer samples are read as they are and need nothing.
 */
namespace AudioSource {

/** What a source holds. */
struct Facts
{
    int channels = 0;
    /** As the header tells, or counted by decoding where it does not (a FLAC streamed, some Ogg files). */
    qint64 frames = 0;
    int sampleRate = 0;
    /** Its samples are floating point, or decode to floating point, so LAME's reader scales them to the peak. */
    bool floatCoded = false;
};

/**
 * The facts of a source LAME reads through libsndfile; nothing when that reader cannot open it. A source whose
 * header does not tell its length is decoded to count it, which takes a while for a long file.
 */
std::optional<Facts> read(const QString &path, std::stop_token stop = {});

/**
 * The frames a source's own header announces where libsndfile tells only what the file holds: an AIFF or AIFF-C
 * file's COMM chunk, an AU header's data size, a Wave64 data chunk's. Nothing for other formats (a CAF file's data
 * chunk says "to the end", an Ogg stream has no length to read), or when the header cannot be read.
 */
std::optional<qint64> announcedFrames(const QString &path);

/** How an Ogg file's pages run. */
struct OggShape
{
    /**
     * The streams it holds one after another (a "chained" file, as some recorders and web radio captures write
     * them): LAME's reader decodes only the first. Streams side by side (a skeleton beside its audio) count once.
     */
    int links = 0;
    /**
     * The file was cut short, though no header says how long it was: its last page is cut or damaged, or does not
     * close its stream and the stream does not end there either (a page before it is missing, no packet ends on it,
     * or decoding does not end within it).
     */
    bool brokenOff = false;
};

/**
 * The pages of an Ogg file (Vorbis, Opus, FLAC in Ogg), walked from its start; nothing for any other file. A stream
 * its last page does not close is decoded to see where it ends, which takes a while for a long file and gives up
 * once stop is requested.
 */
std::optional<OggShape> oggShape(const QString &path, std::stop_token stop = {});

/** The frames the source really decodes to, read to its end; nothing when LAME's reader cannot open it. */
std::optional<qint64> decodedFrames(const QString &path);

/**
 * The largest absolute sample of a source coded as floating point, as LAME's reader sees it; nothing for a source
 * of integer samples or one that reader cannot open.
 */
std::optional<double> floatPeak(const QString &path);

/**
 * The switch, beginning with a blank, that gives LAME's output the level of a float source of this peak. Only a
 * finite peak can be undone: LAME's reader turns a source with an infinite sample into silence, and aborts when
 * told to scale by infinity.
 */
QString scaleSwitch(double peak);

} // namespace AudioSource
