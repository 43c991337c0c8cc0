#pragma once

#include <QMap>
#include <QString>

struct SheetTrack;

/**
 * Carries a source's tags and cover art over to its output, with TagLib, the library players and taggers use. A
 * source without tags gives an output without tags; a tag that cannot be read or written costs the tags, never
 * the conversion. Every function may be called from any thread; they take turns.
 */
namespace TagCopy {

/** Tags by their upper-case names as TagLib's property maps call them: "ARTIST", "TRACKNUMBER", "REPLAYGAIN_…". */
using Values = QMap<QString, QString>;

/**
 * The source's title, artist, album, album artist, track n/N, disc n/N, year, genre, composer and comment (FLAC
 * and Ogg comments, ID3v2 in AIFF and WAV, WAV's LIST/INFO) and its front cover, else its first picture, else the
 * cover in its folder (cover, folder, front: .jpg before .png, any letter case, a JPEG or PNG within), into the
 * MP3 as an ID3v2.3 tag (UTF-16 where Latin-1 cannot hold the text), before the MP3's own first frame, with the
 * extra values (a ReplayGain's). Why it could not, in plain words for the run log, or nothing.
 */
QString toMp3(const QString &source, const QString &mp3, const Values &extra = {});

/**
 * A cue sheet's track into the MP3 it became: the sheet's album, album artist, title, artist (the track's
 * performer, else the album's), track n/N, date, genre, disc n/N and composer (its songwriter), the image's own
 * tags where the sheet says nothing, and the image's cover, else the cover in the sheet's folder, by the same
 * rule as toMp3()'s. Why it could not, or nothing.
 */
QString trackToMp3(const SheetTrack &track, const QString &mp3, const Values &extra = {});

/**
 * What an output's name may be made of: the source's title, artist, album, album artist, track, disc, date and
 * genre, as toMp3() carries them over (for an MP3, its ID3v2 tag, else its ID3v1 tag).
 */
Values namingValues(const QString &source);
/** The same of a cue sheet's track, as trackToMp3() writes them. */
Values namingValues(const SheetTrack &track);

/**
 * The bytes the ID3v2 tag toMp3() writes for this source takes, as TagLib renders it; 0 when the source has nothing
 * to carry. An MP3 that begins with that much room takes its tag in place, without the whole file being rewritten.
 */
qint64 mp3TagBytes(const QString &source);
/** The same for a cue sheet's track, as trackToMp3() writes it. */
qint64 mp3TagBytes(const SheetTrack &track);

/**
 * Adds the values to the MP3's ID3v2 tag, as TXXX frames where ID3 has no frame of their own, and writes it as
 * ID3v2.3; whether it could.
 */
bool addToMp3(const QString &mp3, const Values &values);

/**
 * The MP3's ID3v2 tag, else its ID3v1 tag, into the WAV: title, artist, album, track, year, genre and comment in
 * its LIST/INFO chunk, the whole tag with its pictures in an ID3 chunk. Why it could not, or nothing.
 */
QString toWave(const QString &mp3, const QString &wave);

} // namespace TagCopy
