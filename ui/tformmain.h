#pragma once

#include "anchoredlayout.h"
#include "convertersession.h"
#include "prompter.h"
#include "tformmainui.h"

#include <QStringList>
#include <QWidget>

#include <exception>
#include <memory>

class Announcer;
class FileQueue;
class BatchController;
struct BatchSummary;
class BatchView;
class OpenFilesDialog;
class QFileDialog;
class SkipNotice;
class THelpViewer;
class DesktopIntegration;
class WindowPlacer;
class WindowComeback;
class ListCurrentRow;

/**
 * The main window of both programs. It binds a program's session (settings, file list, batch) to its controls
 * and runs the commands; the rules themselves live in the session's classes.
 */
class TFormMain final : public QWidget, public TFormMainUi
{
    Q_OBJECT

public:
    /**
     * Runs the start-up sequence; arguments are the command-line arguments after the program's name. The
     * prompter shows every modal question and dialog and outlives the window.
     */
    TFormMain(std::unique_ptr<ConverterSession> session, const QStringList &arguments, Prompter &prompter,
              QWidget *parent = nullptr);
    ~TFormMain() override;
    Q_DISABLE_COPY_MOVE(TFormMain)

    const ProgramDescription &program() const { return m_program; }
    Prompter &prompter() const { return m_prompter; }
    TGlobalVars &globals() { return m_globals; }
    TMP3Settings &mp3Settings() { return m_mp3; }
    FileQueue &fileList() { return *m_fileList; }
    FileListModel &fileListModel() { return *m_listModel; }
    ConverterSession &session() { return *m_session; }
    BatchController &batch() { return *m_batch; }
    SettingsFile &settingsFile() { return m_settings; }
    QString listFileName() const { return m_listFile.fileName(); }

    /** The enabling rules and, when no converter runs, the idle status texts. */
    void ActionListUpdate();
    /** Shows the error report for an exception that no code caught; the program goes on. */
    void AppException(const std::exception_ptr &error);

    void SaveFileList();
    void LoadFileList();

    /** The Add command's open dialog. */
    QFileDialog &OpenDialog();

    /**
     * Shows a topic of the help file in the help viewer, setting the help up on first use; raises the help's
     * failure text when it cannot.
     */
    void showHelpTopic(const QString &topic);
    /** The help viewer, once a help request has made it. */
    THelpViewer *helpViewer() const { return m_helpViewer.get(); }

    /** The tray button, the tray icon and its menu, notifications and the taskbar entry. */
    DesktopIntegration &desktop() { return *m_desktop; }
    /** What the batch shows and asks through the window. */
    BatchView &batchView() { return *m_batchView; }

    /** Lists the names, reading playlists for their entries, and saves the list once at the end. */
    void AddFiles(const QStringList &names);
    /** Asks for a folder and takes it as a dropped one. */
    void ActionAddFolderExecute();
    /** How files reach the window: the start's own arguments are told of as the saved list is. */
    enum class Arrival { Later, AtStart };
    /** Files and folders dropped on the window: folders are scanned, and the list is saved once. */
    void filesDropped(const QStringList &paths, Arrival arrival = Arrival::Later);
    /**
     * A later start's arguments: its files are added as dropped ones, and join a running batch; "-C" adds the
     * clipboard's list and starts the batch when none runs. The window comes to the front. While a question or
     * dialog is open, or a batch is at its end, they wait and then join in the order they came.
     */
    void takeHandedOver(const QStringList &arguments);
    /**
     * The desktop or a terminal asks the program to end (a logout, Ctrl+C): as Exit while converting, without a
     * question. Open questions are given up, the batch stops at once, and the log, list and settings are kept.
     */
    void endBySignal();
    /**
     * Where the keyboard starts, at start and whenever a dialog has closed: the list, or while it is empty the
     * first command that can be used; never the tray button, which a Space would press to hide the window.
     */
    void focusHome();
    /** The line that says which files an intake did not take. */
    SkipNotice &skipNotice() { return *m_skipNotice; }
    /** What the status line and notices say, told to a screen reader as it changes. */
    Announcer &announcer() { return *m_announcer; }
    /** Brings the window back to the front with the keyboard where it was, after a dialog or from the tray. */
    WindowComeback &comeback() { return *m_comeback; }
    /**
     * A batch is over with its log written: the window closes when it was closed during the batch, or when the user
     * asked for that once every open question and dialog is answered; hand-overs that waited are taken.
     */
    void batchFinished(const BatchSummary &summary);

signals:
    /** The window has closed for good, by whatever path: its placement and settings are saved. */
    void closed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    /** The controls' own signals, the list's and the timer's. */
    void bindControls();
    /** The actions, their buttons and the menus' items. */
    void bindCommands();
    /** A command: the rules first, nothing when the action is disabled, the rules again afterwards. */
    void runAction(QAction *action, void (TFormMain::*handler)());
    /** Runs code whose exceptions end in the error report. */
    template<typename Function>
    void guarded(Function &&function);

    void ActionAddFilesExecute();
    void ActionRemoveExecute();
    void ActionClearListExecute();
    void ActionOptionsExecute();
    void ActionDecodeExecute();
    void ActionCancelExecute();
    void mnuStayontopClick();
    void showAbout();
    void startUp();
    /**
     * Whether the window has not started up yet, or a question or dialog is open, or a batch is being checked or
     * ended: a hand-over waits until that is over.
     */
    bool handOversWait() const;
    /** Takes the hand-overs that waited, once nothing holds them any more. */
    void takeWaitingHandOvers();
    /** Closes the window for a batch that ended with "exit when done", once nothing is open any more. */
    void exitWhenDone();
    void applyStayOnTop();
    QList<int> selectedRows() const;

    std::unique_ptr<ConverterSession> m_session;
    const ProgramDescription &m_program;
    QStringList m_arguments;
    Prompter &m_prompter;
    TGlobalVars &m_globals;
    TMP3Settings &m_mp3;
    SettingsFile &m_settings;
    FileListFile &m_listFile;
    FileQueue *m_fileList = nullptr;
    /** The table's view of the queue; a child of the window. */
    FileListModel *m_listModel = nullptr;
    BatchController *m_batch = nullptr;
    AnchoredLayout m_layout;
    std::unique_ptr<OpenFilesDialog> m_openDialog;
    /** A window of its own, not the main window's child: a dialog modal to the main window leaves it usable. */
    std::unique_ptr<THelpViewer> m_helpViewer;
    /** Children of the window. */
    DesktopIntegration *m_desktop = nullptr;
    WindowPlacer *m_placer = nullptr;
    BatchView *m_batchView = nullptr;
    SkipNotice *m_skipNotice = nullptr;
    Announcer *m_announcer = nullptr;
    WindowComeback *m_comeback = nullptr;
    ListCurrentRow *m_currentRow = nullptr;
    /** Later starts' arguments that came while something was open, oldest first. */
    QList<QStringList> m_waitingHandOvers;
    /** A batch ended with "exit when done": the window closes once the questions open at its end are answered. */
    bool m_exitDue = false;
    /** The window was closed during a batch: the program ends once the batch has stopped and written its log. */
    bool m_closeAfterBatch = false;
    bool m_endingBySignal = false;
    /** The window is up with its list: what the status line says from now on is news. */
    bool m_startedUp = false;
};
