#pragma once

#include <QString>

/**
 * Where a program keeps the files it writes: its settings, its list and its log. A program folder the user can
 * write to (a build, a portable copy, an installation in the user's own prefix) keeps them beside the
 * executable. An installed program, whose folder only root may change, keeps them in the user's XDG folders
 * instead, one folder per program: the settings under $XDG_CONFIG_HOME (~/.config), the list and the log under
 * $XDG_STATE_HOME (~/.local/state). The files keep their names in either place.
 */
class UserFolders
{
public:
    enum class Kind { Settings, State };

    /** Tries once whether the program can write beside the executable. */
    explicit UserFolders(const QString &executablePath);
    UserFolders(const QString &executablePath, bool besideProgram);

    QString executablePath() const { return m_executablePath; }
    /** The executable's folder, ending with the path delimiter: where the program finds what it only reads. */
    QString programFolder() const { return m_programFolder; }
    bool besideProgram() const { return m_besideProgram; }
    /** The executable's name in lower case, which names the program's folders and its running window's link. */
    QString programName() const { return m_programName; }
    /**
     * The name of the program's running window's link: the program's name and a mark of its program folder, so
     * that two copies of a program in two folders, with their own settings and lists, run as two programs.
     */
    QString instanceName() const;
    /** The folder of the kind, ending with the path delimiter. */
    QString folder(Kind kind) const;
    /**
     * Where the file that would stand beside the executable lives; outside the program folder, its folder is
     * made when it is missing. A folder that cannot be made is left to the file's writer to report.
     */
    QString place(const QString &besideExecutable, Kind kind) const;

    /**
     * Whether a file can be made in the folder. Tried rather than read from the permission bits, which tell
     * neither root's answer nor a read-only mount's.
     */
    static bool canWriteIn(const QString &folder);
    /** The folder an open dialog starts in before the user chose one: the music folder, else the home folder. */
    static QString musicFolder();

private:
    QString m_executablePath;
    QString m_programFolder;
    QString m_programName;
    bool m_besideProgram;
};
