#pragma once

#include "cuesheet.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class FileListModel;
class LoudnessMeter;

/**
 * The albums of a batch with ReplayGain on, and their gain. An album is the files of one folder that share one
 * album tag, or the tracks of one cue sheet. Its gain and peak go into its files once the batch is over, and
 * only when every file of it that was listed converted and was verified: a gain measured on part of an album is
 * wrong for all of it. Files whose outputs were kept count as not converted; their audio was not measured and may
 * come from other settings. Otherwise the album's new files keep their track gain alone, and the batch says so.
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
     * in place only when it holds the same audio. Albums with rows still listed are not whole.
     */
    Ending finish(const FileListModel &list);

private:
    struct Album
    {
        QString name;
        double scale = 1;
        std::vector<std::shared_ptr<const LoudnessMeter>> meters;
        QStringList outputs;
        bool whole = true;
    };
    /** Writes the values into the MP3 without ever leaving it damaged; whether it could. */
    static bool addSafely(const QString &mp3, const QMap<QString, QString> &values);

    QHash<QString, Album> m_albums;
};
