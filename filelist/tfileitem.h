#pragma once

#include "cuesheet.h"
#include "paths.h"

#include <QDateTime>
#include <QString>

#include <optional>

/** One listed file: what a row of the file list carries in machine form. */
struct TFileItem
{
    QString FileName;
    /** The folder, ending with the path delimiter. */
    QString Folder;
    qint64 Size = 0;
    /** Last write, local time, at two-second resolution. */
    QDateTime Date;
    /**
     * Where the folder the file came in with stands, ending with the path delimiter: the parent of a dropped or
     * added folder, whose own name heads the copy of it in the output folder. Empty for a file that came on its
     * own, or from a list saved or pasted, which tells no folder of origin.
     */
    QString OriginFolder;
    /**
     * A track of a cue sheet: the row converts that part of its image. FileName is then the sheet's name, a slash
     * and the track's number, so the full path is the track's line in a saved list, which no real file can have.
     */
    std::optional<SheetTrack> Track;

    QString fullPath() const { return Folder + FileName; }
    /** How the list and the status line name the row. */
    QString caption() const { return Track ? Track->sheet->trackCaption(Track->track()) : FileName; }
    /** The name the output takes before its extension: the source's own name, or the track's. */
    QString outputStem() const
    {
        return Track ? CueSheet::outputStem(Track->track()) : Paths::changeExtension(FileName, QString());
    }
};
