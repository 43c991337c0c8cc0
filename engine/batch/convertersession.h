#pragma once

#include "filelistfile.h"
#include "outputnaming.h"
#include "settingsfile.h"
#include "tglobalvars.h"
#include "tmp3settings.h"
#include "userfolders.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BatchController;
class BatchHost;
class FileQueue;
class QObject;
struct ProgramDescription;

/**
 * One program's core: its settings and settings file, the file list and its saved file, and the batch
 * controller. A window binds it to widgets; a test can drive a whole batch through it without one.
 */
class ConverterSession
{
public:
    /** The program finds its files beside executablePath, and keeps those it writes in its user folders. */
    ConverterSession(const ProgramDescription &program, const QString &executablePath);
    ConverterSession(const ProgramDescription &program, const UserFolders &folders);
    ~ConverterSession();
    Q_DISABLE_COPY_MOVE(ConverterSession)

    const ProgramDescription &program() const { return m_program; }
    QString executablePath() const { return m_folders.executablePath(); }
    TGlobalVars &globals() { return m_globals; }
    TMP3Settings &mp3Settings() { return m_mp3; }
    SettingsFile &settingsFile() { return m_settings; }
    FileListFile &listFile() { return m_listFile; }
    const UserFolders &folders() const { return m_folders; }
    FileQueue &fileList() { return *m_fileList; }
    /** How outputs are named by the settings: the batch and the options dialog's preview ask it alike. */
    OutputNaming &naming() { return m_naming; }

    /** Whether the batch keeps the list file up to date as its files end. */
    enum class ListFileUse { Saved, Untouched };
    /**
     * Builds the batch controller, which asks and shows through host; once per session. A batch with a list of
     * its own leaves the window's list file untouched; otherwise each row that goes or moves, by the user or by
     * the batch, asks for the list to be saved, and a failed save is reported to host.
     */
    BatchController &attachHost(BatchHost &host, ListFileUse listFile = ListFileUse::Saved);
    /** The batch controller, once a host is attached. */
    BatchController &batch() { return *m_batch; }

    /** Every setting to its default, then what the settings file holds; raises what reading raises. */
    void loadSettings();
    /** As loadSettings(), without writing a settings file where there is none: for a run that changes nothing. */
    void readSettings();
    void saveSettings();
    /** Writes the list's paths to the list file, unless it holds them as they are already. */
    void saveFileList();
    /** Where the requests to save the list go, once a host is attached with the list saved. */
    QObject *listSaveReceiver() const;

private:
    const ProgramDescription &m_program;
    TGlobalVars m_globals;
    TMP3Settings m_mp3;
    OutputNaming m_naming;
    UserFolders m_folders;
    SettingsFile m_settings;
    FileListFile m_listFile;
    class ListSaver;
    std::unique_ptr<FileQueue> m_fileList;
    std::unique_ptr<ListSaver> m_listSaver;
    std::unique_ptr<BatchController> m_batch;
};
