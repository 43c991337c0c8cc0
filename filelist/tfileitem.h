#pragma once

#include <QDateTime>
#include <QString>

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

    QString fullPath() const { return Folder + FileName; }
};
