#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ProgramDescription;

/** The settings kept in the settings file. */
struct TSettings
{
    QString OutDir;
    QString tmpOutDir;
    bool Delete = false;
    bool ExitWhenDone = false;
    bool PlaySound = false;
    bool Stayontop = false;
    bool AutoOpen = false;
    QString LastOpenDir;
    /** Outputs of a file that came in inside a folder go below the output folder as that folder holds them. */
    bool KeepFolders = false;
    /** What becomes of an output that exists already. */
    enum Existing : qint32 {
        /** The user is asked, as ever. */
        AskExisting = 0,
        /** The existing output stays, and its source is left out of the batch. */
        SkipExisting = 1,
        /** The existing output is replaced without a question. */
        ReplaceExisting = 2,
    };
    qint32 ExistingOutputs = AskExisting;
    /** The encoder writes each MP3's ReplayGain: its track's gain and peak, and its album's. */
    bool ReplayGain = false;
    /**
     * How outputs are named from their source's tags ("%artist%/%album%/%track% - %title%"); empty: after the
     * source's own name.
     */
    QString NamePattern;
    /** Files converted one after another unless the user asks for more at once. */
    static constexpr qint32 DefaultJobs = 1;
    /** How many files convert at once. */
    qint32 Jobs = DefaultJobs;

    /** The most files that may convert at once: one per core of the machine. */
    static qint32 maxJobs();
    /** The allowed number of files at once nearest to value. */
    static qint32 allowedJobs(qint64 value);
};

/**
 * The program's settings, its converter and the file types it takes; one instance per program. The batch's own
 * record belongs to the batch controller.
 */
struct TGlobalVars : TSettings
{
    /** Full path of the converter started for every file. */
    QString ConverterPath;
    QStringList FileTypes;

    /** Sets every settings field to the program's default; the converter is the first-start one. */
    void assignDefaults(const ProgramDescription &program, const QString &programFolder);
};
