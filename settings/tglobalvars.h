#pragma once

#include <QString>
#include <QStringList>

struct ProgramDescription;

/** The program's settings and the state of its batch; one instance per program, passed to what needs it. */
struct TGlobalVars
{
    /** Full path of the converter started for every file. */
    QString ConverterPath;

    // Settings kept in the settings file.
    QString OutDir;
    QString tmpOutDir;
    bool Delete = false;
    bool ExitWhenDone = false;
    bool PlaySound = false;
    bool Stayontop = false;
    bool AutoOpen = false;
    QString LastOpenDir;

    // State of the batch.
    /** Files of the batch: the row count at its start, kept current as rows come and go. */
    qint32 TotalFiles = 0;
    /** Bytes of the batch's files, kept current like TotalFiles. */
    qint64 TotalBytes = 0;

    QStringList RunLog;
    QStringList FileTypes;

    /** Sets every settings field to the program's default; the converter is the first-start one. */
    void assignDefaults(const ProgramDescription &program, const QString &programFolder);
};
