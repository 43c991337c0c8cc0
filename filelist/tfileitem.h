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

    QString fullPath() const { return Folder + FileName; }
};
