#pragma once

#include "cuesheet.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class FileQueue;
class LoudnessMeter;

/**
 * The albums of a batch with ReplayGain on, and their gain. An album is the files of one folder that share one
 * album tag, or the tracks of one cue sheet. Its gain and peak go into its files once the batch is over, and
 * only when every file of it converted in the batch and was verified, listed or not: every file of its folder that
 * the list takes with the album's tag, or every track of its sheet. A gain measured on part of an album is wrong for
 * all of it. Files whose outputs were kept count as not converted; their audio was not measured and may come from
 * other settings. Otherwise the album's new files keep their track gain alone, and the batch says so.
 */
class AlbumGain final
{
public:
    /** Which album a file belongs to, and its name for the log. */
    struct Membership
    {
        /** The folder and the album tag, or the sheet; empty for a file of no album. */
        QString key;
        QString name;
        /** The file as the list names it: its path, or its track's line. */
        QString source;
        /** The sheet of a track's album; none for a folder's. */
        std::shared_ptr<const CueSheet> sheet;
    };
    /** The album a source belongs to by its folder and album tag, or its sheet. */
    static Membership albumOf(const QString &source, const std::optional<SheetTrack> &track);

    /** A new batch. */
    void clear() { m_albums.clear(); }
    /**
     * A file of the album was verified and took its place at output, with its loudness measured; scale: the
     * factor LAME scaled it by.
     */
    void fileDone(const Membership &album, const QString &output, std::shared_ptr<const LoudnessMeter> loudness,
                  double scale);
    /**
     * A file of the album was not converted in this batch: it failed or was stopped, or it was left out because its
     * output exists and stays.
     */
    void fileNotConverted(const Membership &album);

    /** What the end of a batch made of its albums' gain. */
    struct Ending
    {
        /** The albums with new files that were not converted whole, by name: none of them got an album gain. */
        QStringList partial;
        /** Outputs the album gain could not go into; each keeps its track gain. */
        QStringList untagged;
    };
    /**
     * The batch is over: each whole album's gain and peak into its files, each file rewritten beside itself and put
     * in place only when it holds the same audio. Albums with rows still listed are not whole, nor those with files
     * in their folder, or tracks in their sheet, that the batch did not convert. list: what is still listed, and
     * the types it takes.
     */
    Ending finish(const FileQueue &list);

private:
    struct Album
    {
        QString name;
        /** The sheet of a track's album; none for a folder's. */
        std::shared_ptr<const CueSheet> sheet;
        /** The folder of a folder's album, as its files' paths begin. */
        QString folder;
        double scale = 1;
        std::vector<std::shared_ptr<const LoudnessMeter>> meters;
        QStringList outputs;
        /** The album's files converted in the batch, as the list named them. */
        QSet<QString> converted;
        bool whole = true;
    };
    /** The album's entry, made at its first file. */
    Album &entryOf(const Membership &album);
    /**
     * Whether the batch converted every file of the album, listed or not: each track of its sheet, or each file of
     * its folder of a type the list takes whose album tag is the album's. Reads the tags of the folder's other files.
     */
    static bool everyFileConverted(const QString &key, const Album &album, const FileQueue &list);
    /** Writes the values into the MP3 without ever leaving it damaged; whether it could. */
    static bool addSafely(const QString &mp3, const QMap<QString, QString> &values);

    QHash<QString, Album> m_albums;
};
