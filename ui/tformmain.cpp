#include "tformmain.h"

#include "accessibility.h"
#include "apperror.h"
#include "artwork.h"
#include "batchcontroller.h"
#include "batchtexts.h"
#include "batchview.h"
#include "desktopintegration.h"
#include "dialogtexts.h"
#include "filefacts.h"
#include "fileintake.h"
#include "filelistmodel.h"
#include "filelistview.h"
#include "keyboardhabits.h"
#include "listcurrentrow.h"
#include "openfilesdialog.h"
#include "paths.h"
#include "programdescription.h"
#include "programmessages.h"
#include "skipnotice.h"
#include "startarguments.h"
#include "tapplication.h"
#include "tformoptions.h"
#include "tfrmabout.h"
#include "thelpviewer.h"
#include "uilanguage.h"
#include "userfolders.h"
#include "utilfuncs.h"
#include "windowcomeback.h"
#include "windowlook.h"
#include "windowplacer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

const QSize DesignClientSize(452, 261);
const QPoint DesignPosition(194, 107);
/** The help pages live in a folder named as the program, with this extension. */
const QString HelpFolderExtension = QStringLiteral(".help");

/** The local files of a drag from outside the program, in the order given; empty for anything else. */
QStringList localFiles(const QDropEvent *event)
{
    QStringList paths;
    if (event->source() || !event->mimeData()->hasUrls())
        return paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

TFormMain::TFormMain(std::unique_ptr<ConverterSession> session, const QStringList &arguments, Prompter &prompter,
                     QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
    , m_program(m_session->program())
    , m_arguments(arguments)
    , m_prompter(prompter)
    , m_globals(m_session->globals())
    , m_mp3(m_session->mp3Settings())
    , m_settings(m_session->settingsFile())
    , m_listFile(m_session->listFile())
    , m_fileList(&m_session->fileList())
    , m_layout(DesignClientSize)
{
    setObjectName(QStringLiteral("FormMain"));
    Accessibility::install();
    KeyboardHabits::install();
    // Handlers first, so anything the start-up raises is reported.
    if (auto *app = qobject_cast<TApplication *>(qApp))
        app->setExceptionHandler([this](std::exception_ptr error) { AppException(error); });
    // No application display name: the toolkit would append it to every dialog's caption.
    QGuiApplication::setWindowIcon(Artwork::applicationIcon());

    // The desktop entry is named as the program's folders are.
    m_desktop = new DesktopIntegration(*this, m_program.title,
                                       m_session->folders().programName() + QStringLiteral(".desktop"), HintPauseMs);
    // Before the batch's view, which tells a screen reader through it.
    m_announcer = new Announcer(this);
    m_batchView = new BatchView(*this, *m_desktop);
    m_batch = &m_session->attachHost(*m_batchView);
    // A row whose output stays is left in the list for a later batch.
    m_batch->setKeptRowsStay(true);
    m_batch->setReplacingNamed(BatchTexts::replacing());
    m_listModel = new FileListModel(*m_fileList, this);
    setupUi(*this, m_layout, m_program, *m_listModel);
    m_skipNotice = new SkipNotice(ListViewFiles->viewport(), *m_announcer);
    m_currentRow = new ListCurrentRow(*ListViewFiles, m_program.fileListName);
    m_comeback = new WindowComeback(*this, [this] { focusHome(); });
    connect(m_desktop, &DesktopIntegration::restored, m_comeback, &WindowComeback::bringBackHome);
    // Nothing is told over a question: a screen reader breaks off what it reads for a notification.
    m_prompter.setOnFirstOpening([this] {
        m_comeback->remember();
        m_announcer->setHeld(true);
    });
    // Queued: the question that closed is still on the stack. Hand-overs that waited go before an exit that
    // waited: they bring work the program was given to do.
    m_prompter.setOnAllClosed([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_comeback->bringBack();
                m_announcer->setHeld(m_prompter.isAsking());
            },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &TFormMain::takeWaitingHandOvers, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &TFormMain::exitWhenDone, Qt::QueuedConnection);
    });
    bindControls();
    bindCommands();
    WindowLook::applySkin(m_session->executablePath());

    guarded([this] { m_session->loadSettings(); });
    {
        const QSignalBlocker blocker(CheckBoxCloseApp);
        CheckBoxCloseApp->setChecked(m_globals.ExitWhenDone);
    }
    mnuStayontop->setChecked(m_globals.Stayontop);
    applyStayOnTop();

    m_openDialog = std::make_unique<OpenFilesDialog>(this, FileFacts::BuildOpenFilter(m_globals.FileTypes));
    setAcceptDrops(true);

    setWindowTitle(m_program.title);
    move(DesignPosition);
    resize(DesignClientSize);
    // Smaller, the buttons would overlap and the list vanish.
    setMinimumSize(DesignClientSize);
    m_placer = new WindowPlacer(*this);
    guarded([this] { m_placer->restore(m_settings.ini()); });

    QCoreApplication::postEvent(this, new QEvent(ProgramMessages::eventType(ProgramMessages::StartUp)));
}

TFormMain::~TFormMain()
{
    // The prompter outlives the window; a report still due is dropped with it, and closes with nobody to tell.
    m_prompter.setOnAllClosed({});
    m_prompter.setOnFirstOpening({});
    // The batch's converters report to this window: they go while it still stands.
    m_session.reset();
}

template<typename Function>
void TFormMain::guarded(Function &&function)
{
    reportingErrors(std::forward<Function>(function), [this](std::exception_ptr error) { AppException(error); });
}

void TFormMain::bindControls()
{
    for (QWidget *band : {Image1, Image2, Image3}) {
        band->setMouseTracking(true);
        band->installEventFilter(this);
    }
    m_desktop->resetHighlightOver(Image4);
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    m_layout.place(m_desktop->button(), {428, 239, 15, 14}, AnchoredLayout::Right | AnchoredLayout::Bottom);
    // Made before the bands, the tray button would lie under the bottom one.
    m_desktop->button()->raise();
    chainTabOrder(m_desktop->button());
    // From the keyboard the help menu opens below its label; a click opens it at the pointer.
    connect(Label1, &QToolButton::clicked, this,
            [this] { PopupMenu2->popup(Label1->mapToGlobal(QPoint(0, Label1->height()))); });

    QHeaderView *header = ListViewFiles->header();
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { m_listModel->sortByColumnClick(column); }); });
    connect(m_listModel, &FileListModel::sortArrowChanged, this, [this](bool visible) {
        ListViewFiles->header()->setSortIndicator(m_listModel->sortColumn(), m_listModel->sortOrder());
        ListViewFiles->header()->setSortIndicatorShown(visible);
    });
    connect(ListViewFiles, &QTreeView::clicked, this, [this] { ActionListUpdate(); });
    connect(ListViewFiles, &FileListView::rowDropped, this, [this](int row, int target, bool belowTheRows) {
        guarded([&] {
            const auto update = m_fileList->bulkUpdate();
            ListViewFiles->showLanded(m_fileList->dragRowTo(row, target, belowTheRows));
        });
    });
    // The buttons follow the list at once rather than at the next timer tick.
    connect(m_listModel, &QAbstractItemModel::rowsInserted, this, [this] { ActionListUpdate(); });
    connect(m_listModel, &QAbstractItemModel::rowsRemoved, this, [this] { ActionListUpdate(); });
    connect(ListViewFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ActionListUpdate(); });

    // Mouse and keyboard both toggle the box; either way the setting follows it.
    connect(CheckBoxCloseApp, &QCheckBox::toggled, this, [this](bool checked) { m_globals.ExitWhenDone = checked; });
    connect(Timer1, &QTimer::timeout, this, [this] {
        ActionListUpdate();
        m_desktop->watch();
    });
    Timer1->start();
}

void TFormMain::bindCommands()
{
    const auto bind = [this](QAction *action, QPushButton *button, void (TFormMain::*handler)()) {
        connect(action, &QAction::triggered, this, [this, action, handler] { runAction(action, handler); });
        if (button)
            connect(button, &QPushButton::clicked, this, [this, action, handler] { runAction(action, handler); });
    };
    bind(ActionAddFiles, btnAdd, &TFormMain::ActionAddFilesExecute);
    bind(ActionAddFolder, nullptr, &TFormMain::ActionAddFolderExecute);
    bind(ActionRemove, btnRemove, &TFormMain::ActionRemoveExecute);
    bind(ActionClearList, btnClear, &TFormMain::ActionClearListExecute);
    bind(ActionOptions, btnOptions, &TFormMain::ActionOptionsExecute);
    bind(ActionDecode, btnDecode, &TFormMain::ActionDecodeExecute);
    bind(ActionCancel, btnCancel, &TFormMain::ActionCancelExecute);
    connect(mnuStayontop, &QAction::triggered, this, [this] { guarded([this] { mnuStayontopClick(); }); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ActionListUpdate(); });
    connect(ListViewFiles, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(ListViewFiles->viewport()->mapToGlobal(at)); });

    // The help menu's items show nothing when they fail; only the options dialog reports a help failure.
    const auto quietly = [this](const std::function<void()> &step) {
        try {
            step();
        } catch (const AppError &) {
        }
    };
    connect(Contents1, &QAction::triggered, this,
            [this, quietly] { quietly([this] { showHelpTopic(HelpTopics::Contents); }); });
    // The desktop's help key opens the contents from anywhere in the window; the menu shows it beside them.
    Contents1->setShortcut(QKeySequence::HelpContents);
    Contents1->setShortcutContext(Qt::WindowShortcut);
    addAction(Contents1);
    connect(Tr1, &QAction::triggered, this,
            [this, quietly] { quietly([this] { showHelpTopic(HelpTopics::Questions); }); });
    // The program has no support pages on the web: both lead to the help installed with it, where answers are.
    connect(TechnicalSupport1, &QAction::triggered, this,
            [this] { guarded([this] { showHelpTopic(HelpTopics::Questions); }); });
    connect(mnuWebSite, &QAction::triggered, this,
            [this] { guarded([this] { showHelpTopic(HelpTopics::Contents); }); });
    connect(mnuAbout, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
}

void TFormMain::runAction(QAction *action, void (TFormMain::*handler)())
{
    m_skipNotice->dismiss();
    guarded([&] {
        ActionListUpdate();
        if (action->isEnabled())
            (this->*handler)();
    });
    ActionListUpdate();
}

void TFormMain::ActionListUpdate()
{
    // Between two files no converter runs, yet the batch does; no converter runs outside a batch.
    const bool running = m_batch->isRunning();
    const int rows = m_fileList->count();
    const qsizetype selected = selectedRows().size();

    const bool canStart = rows > 0 && !running;
    ActionClearList->setEnabled(canStart);
    btnClear->setEnabled(canStart);
    ActionDecode->setEnabled(canStart);
    btnDecode->setEnabled(canStart);
    ActionRemove->setEnabled(selected > 0);
    btnRemove->setEnabled(selected > 0);
    ActionCancel->setEnabled(running);
    btnCancel->setEnabled(running);
    // During a conversion the status line belongs to the engine.
    if (running)
        return;
    if (rows == 0)
        LabelWorking->setText(m_program.idleNoFiles);
    else if (rows == 1)
        LabelWorking->setText(m_program.idleOneFile);
    else
        LabelWorking->setText(m_program.idleFiles.count(rows));
    // Said when it changes, once the window is up: a listener hears the list emptied, or grow, without looking for
    // the line.
    if (m_startedUp)
        m_announcer->say(LabelWorking->text());
    LabelBatchRemaining->clear();
    ProgressBarBatch->setValue(0);
}

QList<int> TFormMain::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : ListViewFiles->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

void TFormMain::AppException(const std::exception_ptr &error)
{
    m_prompter.messageBox(errorReportText(exceptionMessage(error), m_program.supportAddress), tr("Error Report"),
                          MessageBoxFlags::IconError | MessageBoxFlags::Ok);
}

QFileDialog &TFormMain::OpenDialog()
{
    return m_openDialog->dialog();
}

void TFormMain::ActionAddFilesExecute()
{
    // Set whatever the dialog's answer: the status line then names the new count.
    const auto listChanged = qScopeGuard([this] { m_fileList->addCommandEnded(); });
    const QStringList names = m_openDialog->choose(m_prompter, m_globals.LastOpenDir);
    if (names.isEmpty())
        return;
    BeginBusy();
    const auto endBusy = qScopeGuard([] { EndBusy(); });
    AddFiles(names);
    m_globals.LastOpenDir = Paths::folderOf(names.first());
    m_settings.WriteSettingValue(SettingsFile::SystemSection, SettingsFile::LastOpenDirKey, m_globals.LastOpenDir);
}

void TFormMain::ActionAddFolderExecute()
{
    const QString start = m_globals.LastOpenDir.isEmpty() ? UserFolders::musicFolder() : m_globals.LastOpenDir;
    const QString folder = m_prompter.chooseFolder(this, tr("Add a folder"), start);
    if (folder.isEmpty())
        return;
    // Every file below it, in the order a file manager shows them, with its folders kept where that is wanted.
    filesDropped({folder});
    m_globals.LastOpenDir = Paths::withDelimiter(folder);
    m_settings.WriteSettingValue(SettingsFile::SystemSection, SettingsFile::LastOpenDirKey, m_globals.LastOpenDir);
}

void TFormMain::AddFiles(const QStringList &names)
{
    FileIntake intake(*m_fileList);
    {
        const auto update = m_fileList->bulkUpdate();
        // What was taken before a playlist failed is still saved, and what was not is still told.
        const auto told = qScopeGuard([&] { m_skipNotice->tell(intake.skipped(), intake.lossySummary()); });
        intake.AddFiles(names);
    }
    SaveFileList();
}

void TFormMain::filesDropped(const QStringList &paths, Arrival arrival)
{
    BeginBusy();
    std::exception_ptr failure;
    FileIntake intake(*m_fileList);
    try {
        intake.takeSheetsFirst(paths);
        for (const QString &path : paths) {
            const auto update = m_fileList->bulkUpdate();
            intake.addDropped(path);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever was taken before a failure is kept and saved before the report.
    guarded([this] { SaveFileList(); });
    EndBusy();
    m_skipNotice->tell(arrival == Arrival::AtStart ? FileIntake::toldAtStart(intake.skipped()) : intake.skipped(),
                       intake.lossySummary());
    if (failure)
        AppException(failure);
    ActionListUpdate();
}

bool TFormMain::handOversWait() const
{
    return !m_startedUp || m_prompter.isAsking() || (m_batch->isBusy() && !m_batch->isRunning());
}

void TFormMain::takeHandedOver(const QStringList &arguments)
{
    m_desktop->restore();
    m_waitingHandOvers.append(arguments);
    takeWaitingHandOvers();
}

void TFormMain::takeWaitingHandOvers()
{
    // Inside a question or a batch's checks or end, a batch started now would start within it: the hand-over
    // waits for its end, which takes it. Before the start-up step, the list saved then would replace the saved
    // list before it was loaded: the step takes it once the list is in.
    if (handOversWait())
        return;
    const auto clipboard = [] {
        return QGuiApplication::clipboard()->text();
    };
    while (!m_waitingHandOvers.isEmpty()) {
        // The program was handed more to do: it stays, and a batch this starts decides anew at its end.
        m_exitDue = false;
        const QStringList arguments = m_waitingHandOvers.takeFirst();
        filesDropped(StartArguments::handedOverPaths(arguments, clipboard));
        if (StartArguments::startsAtOnce(arguments) && !m_batch->isBusy())
            runAction(ActionDecode, &TFormMain::ActionDecodeExecute);
    }
}

void TFormMain::batchFinished(const BatchSummary &summary)
{
    ActionListUpdate();
    if (m_closeAfterBatch) {
        m_closeAfterBatch = false;
        emit closed();
        return;
    }
    m_exitDue = summary.ending == BatchSummary::Ending::Finished && summary.failCount == 0 && m_globals.ExitWhenDone;
    // Queued, behind the list saves the batch's end left posted: a report one of them raises holds the exit too.
    if (m_exitDue)
        QMetaObject::invokeMethod(this, &TFormMain::exitWhenDone, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(this, &TFormMain::takeWaitingHandOvers, Qt::QueuedConnection);
}

void TFormMain::exitWhenDone()
{
    // Every box the batch or the window showed is answered first; the last answer brings this back.
    if (!m_exitDue || m_prompter.isAsking())
        return;
    m_exitDue = false;
    // The box is read now: unticked meanwhile, the program stays. A batch started meanwhile decides at its own end.
    if (m_globals.ExitWhenDone && !m_batch->isBusy())
        close();
}

void TFormMain::focusHome()
{
    // Nothing modal is open any more when this runs; one that opened since keeps its own focus.
    if (QApplication::activeModalWidget() || !isVisible())
        return;
    QWidget *home = nullptr;
    if (m_fileList->count() > 0) {
        home = ListViewFiles;
    } else {
        for (QWidget *command :
             {static_cast<QWidget *>(btnAdd), static_cast<QWidget *>(btnDecode), static_cast<QWidget *>(btnOptions)}) {
            if (command->isEnabled()) {
                home = command;
                break;
            }
        }
    }
    // As a window coming back gives the focus: no focus cue until a key moves it.
    if (home)
        home->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormMain::endBySignal()
{
    if (m_endingBySignal)
        return;
    m_endingBySignal = true;
    // Nobody is left to answer: every open dialog is cancelled, its question answered as such.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    // Once those dialogs have returned from their own loops.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TFormMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFormMain::dropEvent(QDropEvent *event)
{
    const QStringList paths = localFiles(event);
    event->acceptProposedAction();
    if (!paths.isEmpty())
        filesDropped(paths);
}

void TFormMain::ActionRemoveExecute()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const auto update = m_fileList->bulkUpdate();
    const FileQueue::RemoveResult result = m_fileList->removeSelected(rows, m_batch->convertingEntries());
    if (!result.refusedName.isEmpty())
        m_prompter.messageBox(m_program.busyRemovingFirst.arg(result.refusedName), m_program.title,
                              MessageBoxFlags::Ok);
    if (result.selectRow >= 0) {
        const QModelIndex index = m_listModel->index(result.selectRow, 0);
        ListViewFiles->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                    QItemSelectionModel::Rows);
    }
}

void TFormMain::ActionClearListExecute()
{
    const auto update = m_fileList->bulkUpdate();
    m_fileList->clear();
}

void TFormMain::ActionOptionsExecute()
{
    TFormOptions dialog(m_program, this);
    // Modal to the main window only, so the help it opens can be read and scrolled beside it.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.LoadFromSettings(OptionsChoices::LoadFromSettings(m_globals, m_mp3));
    dialog.setHelp([this] { guarded([this] { showHelpTopic(HelpTopics::Options); }); });
    dialog.setNamePreview([this](const QString &pattern) { return m_session->naming().preview(*m_fileList, pattern); });
    if (m_prompter.runDialog(dialog) != QDialog::Accepted)
        return;
    dialog.StoreToSettings().StoreToSettings(m_globals, m_mp3, m_program.isEncoder());
    m_session->saveSettings();
}

void TFormMain::ActionDecodeExecute()
{
    // The window asks as ever unless the options say to skip or replace.
    m_batch->setOverwriteRule(BatchController::ruleFor(m_globals.ExistingOutputs, BatchController::OverwriteRule::Ask));
    m_batch->start();
}

void TFormMain::ActionCancelExecute()
{
    m_batch->stop();
}

void TFormMain::mnuStayontopClick()
{
    m_globals.Stayontop = mnuStayontop->isChecked();
    applyStayOnTop();
}

void TFormMain::applyStayOnTop()
{
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_globals.Stayontop);
    // Changing a window flag hides a shown window.
    if (wasVisible)
        show();
}

void TFormMain::showHelpTopic(const QString &topic)
{
    if (!m_helpViewer)
        // The help in the language the window speaks, where it is written in it.
        m_helpViewer = std::make_unique<THelpViewer>(UiLanguage::localizedFolder(
            Paths::besideExecutable(m_session->executablePath(), HelpFolderExtension, false)));
    m_helpViewer->ShowHtmlHelp(topic);
}

void TFormMain::showAbout()
{
    TfrmAbout about(m_program, this);
    m_prompter.runDialog(about);
}

void TFormMain::SaveFileList()
{
    m_session->saveFileList();
}

void TFormMain::LoadFileList()
{
    FileIntake intake(*m_fileList);
    {
        const auto update = m_fileList->bulkUpdate();
        const auto clipboard = [] {
            return QGuiApplication::clipboard()->text();
        };
        const QHash<QString, QString> origins = StartArguments::listOrigins(m_arguments, m_session->listFile());
        for (const QString &path : StartArguments::listPaths(m_arguments, m_session->listFile(), clipboard))
            intake.addListed(path, origins.value(path));
    }
    m_skipNotice->tell(FileIntake::toldAtStart(intake.skipped()));
}

void TFormMain::startUp()
{
    WindowLook::fadeIn(*this);
    guarded([this] {
        LoadFileList();
        m_fileList->forgetSort();
        // Named at the first start or handed over later, a folder or a file is taken the same way.
        if (const QStringList paths = StartArguments::fileArguments(m_arguments); !paths.isEmpty())
            filesDropped(paths, Arrival::AtStart);
        if (StartArguments::startsAtOnce(m_arguments))
            runAction(ActionDecode, &TFormMain::ActionDecodeExecute);
    });
    focusHome();
    // A window manager may not make the new window active at once.
    m_comeback->bringToFront();
    // What the status line says as the window opens is read with it; only what changes later is news.
    ActionListUpdate();
    m_announcer->know(LabelWorking->text());
    m_startedUp = true;
    ActionListUpdate();
    // Files handed over before the saved list was loaded join after it and the files named at this start.
    takeWaitingHandOvers();
}

bool TFormMain::event(QEvent *event)
{
    switch (int(event->type())) {
    case ProgramMessages::StartUp:
        startUp();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label1)
            setHelpLabelHighlighted(true);
        else if (watched == Image1)
            setHelpLabelHighlighted(false);
    } else if (event->type() == QEvent::MouseButtonPress && watched == Label1) {
        PopupMenu2->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layout.apply(size());
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // Converters run only inside a batch: then the user is asked first, and the batch stops.
    if (m_batch->isRunning()) {
        if (!m_endingBySignal &&
            m_prompter.messageDialog(DialogTexts::AbortQuestion, DialogTexts::WarningCaption, DialogKind::Warning, {},
                                     DialogButton::Ok | DialogButton::Cancel) != DialogResult::Ok) {
            event->ignore();
            return;
        }
        m_closeAfterBatch = true;
        guarded([this] { m_batch->stopForExit(); });
    }
    // The window closes even when its settings cannot be written; the report says why they were not saved.
    guarded([this] {
        m_placer->save(m_settings.ini());
        m_session->saveSettings();
    });
    // Nothing of the program may stay on screen, or keep it running, once its window has gone.
    m_desktop->windowClosing();
    if (m_helpViewer)
        m_helpViewer->close();
    event->accept();
    // Closed by other means, the window has no exit left to wait for.
    m_exitDue = false;
    // A batch that was stopped ends the program once its log is written.
    if (!m_closeAfterBatch)
        emit closed();
}
