#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct ProgramDescription;
struct TGlobalVars;
struct TMP3Settings;

/**
 * A batch run from a terminal or a script: the files to convert and what the run does differently from the
 * user's settings. The settings themselves stay as they are.
 */
struct BatchOptions
{
    /** What happens to an output that exists already. */
    enum class Overwrite { Ask, Yes, No };

    /** Files, folders and playlists, as given. */
    QStringList inputs;
    std::optional<QString> outputFolder;
    /** Nothing: as the settings say. */
    std::optional<bool> keepFolders;
    std::optional<qint32> jobs;
    std::optional<qint32> bitrate;
    std::optional<qint32> vbrQuality;
    bool replayGain = false;
    /** Nothing: the settings' pattern; empty: each file keeps its own name. */
    std::optional<QString> namePattern;
    bool deleteSources = false;
    Overwrite overwrite = Overwrite::Ask;
    /** Empty: the program's own log file. */
    QString logFile;
    bool quiet = false;
    bool help = false;
    bool version = false;

    struct Parsed;
    /** arguments: what follows the batch switch. */
    static Parsed parse(const ProgramDescription &program, const QStringList &arguments);
    /** The usage and every option the program takes, as --help prints them. */
    static QString helpText(const ProgramDescription &program, const QString &programName);
    /** The switch that asks for this, as a user types it: "--overwrite=yes". */
    static QString overwriteSwitch(Overwrite overwrite);
    /** Every long option the program takes, "--output" and so on. */
    static QStringList longOptions(const ProgramDescription &program);

    /** The settings for this run: what the options name overrides what the settings say. */
    void applyTo(TGlobalVars &globals, TMP3Settings &mp3) const;
};

/** The options, or why the arguments cannot be run, in one line. */
struct BatchOptions::Parsed
{
    BatchOptions options;
    QString error;
};
