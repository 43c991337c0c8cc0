#pragma once

#include "inifile.h"

#include <QString>

struct ProgramDescription;
struct TGlobalVars;
struct TMP3Settings;
class UserFolders;

/**
 * The settings file, named after the executable, in the program's settings folder: its name, and the program's
 * settings read from and written to it in the order the program has always used.
 */
class SettingsFile
{
public:
    SettingsFile(const ProgramDescription &program, const UserFolders &folders);

    /** The executable's path with its file name lower-cased and the extension ".ini": its name beside it. */
    static QString settingsFileName(const QString &executablePath);

    QString fileName() const { return m_ini.fileName(); }
    /** The executable's folder, ending with the path delimiter. */
    QString programFolder() const { return m_programFolder; }
    IniFile &ini() { return m_ini; }

    /** Defaults for every settings field, the first-start converter included. */
    void assignDefaults(TGlobalVars &globals, TMP3Settings &mp3) const;
    /** Reads the file; when there is none, writes one with the values in memory and returns false. */
    bool LoadSettings(TGlobalVars &globals, TMP3Settings &mp3);
    /** What the file holds, leaving the rest as it is; writes nothing. Returns whether the file exists. */
    bool ReadSettings(TGlobalVars &globals, TMP3Settings &mp3) const;
    void SaveSettings(const TGlobalVars &globals, const TMP3Settings &mp3);
    void WriteSettingValue(const QString &section, const QString &key, const QString &value);

    static const QString GeneralSection;
    static const QString OptionsSection;
    static const QString SystemSection;
    static const QString LastOpenDirKey;

private:
    /** Writes a key that later versions added only once it holds another value than its default, or was written. */
    void writeOnceChosen(const QString &section, const QString &key, qint32 value, qint32 defaultValue);

    const ProgramDescription &m_program;
    QString m_programFolder;
    IniFile m_ini;
};
