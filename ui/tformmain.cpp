#include "tformmain.h"

#include "apperror.h"
#include "artwork.h"
#include "batchcontroller.h"
#include "batchview.h"
#include "dialogtexts.h"
#include "filefacts.h"
#include "fileintake.h"
#include "filelistmodel.h"
#include "filelistview.h"
#include "paths.h"
#include "programdescription.h"
#include "programmessages.h"
#include "soundplayer.h"
#include "tapplication.h"
#include "text.h"
#include "tformlog.h"
#include "tformoptions.h"
#include "tfrmabout.h"
#include "thelpviewer.h"
#include "trayintegration.h"
#include "utilfuncs.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

/** Where the two programs' windows differ: their texts have different lengths. */
struct ProgramGeometry
{
    int closeAppWidth;
    int remainingLabelLeft;
};

ProgramGeometry programGeometry(const ProgramDescription &program)
{
    return program.isEncoder() ? ProgramGeometry{159, 104} : ProgramGeometry{151, 112};
}

const QSize DesignClientSize(452, 261);
const QPoint DesignPosition(194, 107);
constexpr int HintPauseMs = 10000;
constexpr int TimerIntervalMs = 1000;
constexpr int FadeInMs = 400;
const QString HelpFileExtension = QStringLiteral(".qch");
// The batch's labels and gauge change at most this often: a fast converter reports many times a second,
// and every change costs a paint.
const QString PlacementSection = QStringLiteral("Form");
const QString SkinFileName = QStringLiteral("skin");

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

/** "Arial" where the desktop has it, any sans-serif else, 12 pixels high. */
QFont helpLabelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &text = {})
{
    return new QLabel(text, parent);
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QString &hint)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(hint);
    button->setToolTipDuration(HintPauseMs);
    return button;
}

} // namespace

TFormMain::TFormMain(std::unique_ptr<ConverterSession> session, const QStringList &arguments, QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
    , m_program(m_session->program())
    , m_arguments(arguments)
    , m_globals(m_session->globals())
    , m_mp3(m_session->mp3Settings())
    , m_settings(m_session->settingsFile())
    , m_listFile(m_session->listFile())
    , m_fileList(&m_session->fileList())
    , m_layout(DesignClientSize)
{
    setObjectName(QStringLiteral("FormMain"));
    // Handlers first, so anything the start-up raises is reported.
    if (auto *app = qobject_cast<TApplication *>(qApp))
        app->setExceptionHandler([this](std::exception_ptr error) { AppException(error); });
    // No application display name: the toolkit would append it to every dialog's caption.
    QGuiApplication::setWindowIcon(Artwork::applicationIcon());

    m_tray = new TrayIntegration(*this, m_program.title, HintPauseMs);
    m_batchView = new BatchView(*this, *m_tray->icon());
    m_batch = &m_session->attachHost(*m_batchView);
    createControls();
    createActions();
    createMenus();
    loadSkin();

    guarded([this] { m_session->loadSettings(); });
    {
        const QSignalBlocker blocker(CheckBoxCloseApp);
        CheckBoxCloseApp->setChecked(m_globals.ExitWhenDone);
    }
    mnuStayontop->setChecked(m_globals.Stayontop);
    applyStayOnTop();

    m_openFilter = FileFacts::BuildOpenFilter(m_globals.FileTypes);
    createOpenDialog();
    setAcceptDrops(true);

    ListViewFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    setWindowTitle(m_program.title);
    move(DesignPosition);
    resize(DesignClientSize);
    guarded([this] {
        const IniFile &ini = m_settings.ini();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const WindowPlacement placement = WindowPlacement::restore(ini, PlacementSection, QRect(pos(), size()), screen);
        move(placement.geometry.topLeft());
        resize(placement.geometry.size());
        setWindowState(placement.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    });

    QCoreApplication::postEvent(this, new QEvent(ProgramMessages::eventType(ProgramMessages::StartUp)));
}

TFormMain::~TFormMain()
{
    // The batch's converters report to this window: they go while it still stands.
    m_session.reset();
}

template<typename Function>
void TFormMain::guarded(Function &&function)
{
    reportingErrors(std::forward<Function>(function), [this](std::exception_ptr error) { AppException(error); });
}

void TFormMain::createControls()
{
    createBands();
    createCommandButtons();
    createFileList();
    createStatusArea();
    createBottomControls();
    createTimers();
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    Label1->setFont(helpLabelFont()); // the window's font must not replace the label's own
}

void TFormMain::createBands()
{
    Image1 = makeLabel(this);
    m_layout.place(Image1, {0, 0, 452, 33}, AnchoredLayout::Left | AnchoredLayout::Top | AnchoredLayout::Right);
    Image2 = makeLabel(this);
    m_layout.place(Image2, {0, 33, 9, 141}, AnchoredLayout::Left | AnchoredLayout::Top | AnchoredLayout::Bottom);
    Image3 = makeLabel(this);
    m_layout.place(Image3, {443, 33, 9, 141}, AnchoredLayout::Right | AnchoredLayout::Top | AnchoredLayout::Bottom);
    Image4 = makeLabel(this);
    m_layout.place(Image4, {0, 174, 452, 87}, AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Bottom);
    for (QLabel *band : {Image1, Image2, Image3}) {
        band->setMouseTracking(true);
        band->installEventFilter(this);
    }
    m_tray->resetHighlightOver(Image4);
    Image1->setObjectName(QStringLiteral("TopBand"));
    Image4->setObjectName(QStringLiteral("BottomBand"));
}

void TFormMain::createCommandButtons()
{
    btnAdd = makeButton(this, tr("&Add"), tr("Add files to the list"));
    m_layout.place(btnAdd, {10, 6, 57, 21});
    btnRemove = makeButton(this, tr("&Remove"), tr("Remove selected files from list"));
    m_layout.place(btnRemove, {76, 6, 57, 21});
    btnClear = makeButton(this, tr("&Clear"), tr("Remove all entries from the list"));
    m_layout.place(btnClear, {142, 6, 57, 21});
    btnOptions = makeButton(this, tr("&Options"), tr("Shows options dialog"));
    m_layout.place(btnOptions, {208, 6, 57, 21});

    Label1 = makeLabel(this, tr("Help"));
    Label1->setObjectName(QStringLiteral("HelpLabel"));
    Label1->setFont(helpLabelFont());
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    m_layout.place(Label1, {417, 10, 26, 15}, AnchoredLayout::Top | AnchoredLayout::Right);
}

void TFormMain::createFileList()
{
    ListViewFiles = new FileListView(this);
    ListViewFiles->setObjectName(QStringLiteral("ListViewFiles"));
    ListViewFiles->setModel(m_fileList);
    ListViewFiles->setRootIsDecorated(false);
    ListViewFiles->setUniformRowHeights(true);
    ListViewFiles->setAllColumnsShowFocus(true);
    ListViewFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView *header = ListViewFiles->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    const int widths[] = {150, 150, 75, 100};
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        header->resizeSection(column, widths[column]);
    m_layout.place(ListViewFiles, {9, 33, 434, 141}, AnchoredLayout::All);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([&] { m_fileList->sortByColumnClick(column); }); });
    connect(m_fileList, &FileListModel::sortArrowChanged, this, [this](bool visible) {
        ListViewFiles->header()->setSortIndicator(m_fileList->sortColumn(), m_fileList->sortOrder());
        ListViewFiles->header()->setSortIndicatorShown(visible);
    });
    connect(m_fileList, &FileListModel::rowDeleted, this, [this] {
        QCoreApplication::postEvent(this, new QEvent(ProgramMessages::eventType(ProgramMessages::ListSaveRequest)));
    });
    connect(ListViewFiles, &QTreeView::clicked, this, [this] { ActionListUpdate(); });
    connect(ListViewFiles, &FileListView::rowDropped, this, [this](int row, int target, bool belowTheRows) {
        guarded([&] {
            const auto update = m_fileList->bulkUpdate();
            const int landed = m_fileList->dragRowTo(row, target, belowTheRows);
            // The row lands as a new one would: neither selected nor focused.
            if (landed >= 0) {
                QItemSelectionModel *selection = ListViewFiles->selectionModel();
                selection->select(m_fileList->index(landed, 0),
                                  QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
                selection->clearCurrentIndex();
            }
        });
    });
    // The buttons follow the list at once rather than at the next timer tick.
    connect(m_fileList, &QAbstractItemModel::rowsInserted, this, [this] { ActionListUpdate(); });
    connect(m_fileList, &QAbstractItemModel::rowsRemoved, this, [this] { ActionListUpdate(); });
    connect(ListViewFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ActionListUpdate(); });
}

void TFormMain::createStatusArea()
{
    LabelWorking = makeLabel(this, tr("Waiting for begin:"));
    m_layout.place(LabelWorking, {10, 180, 367, 17},
                   AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Bottom);
    LabelRemainingLabel = makeLabel(this, tr("Remaining time:"));
    m_layout.place(LabelRemainingLabel, {10, 198, 0, 0}, AnchoredLayout::Left | AnchoredLayout::Bottom);
    LabelBatchRemaining = makeLabel(this);
    m_layout.place(LabelBatchRemaining, {programGeometry(m_program).remainingLabelLeft, 198, 137, 16},
                   AnchoredLayout::Left | AnchoredLayout::Bottom);
    LabelBatch = makeLabel(this);
    LabelBatch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout.place(LabelBatch, {316, 201, 0, 0});
    LabelBatch->hide();

    ProgressBarBatch = new QProgressBar(this);
    ProgressBarBatch->setObjectName(QStringLiteral("ProgressBarBatch"));
    ProgressBarBatch->setRange(0, 1000);
    ProgressBarBatch->setValue(0);
    ProgressBarBatch->setTextVisible(true);
    ProgressBarBatch->setFormat(QStringLiteral("%p%"));
    ProgressBarBatch->setAlignment(Qt::AlignCenter);
    m_layout.place(ProgressBarBatch, {10, 217, 362, 14},
                   AnchoredLayout::Left | AnchoredLayout::Right | AnchoredLayout::Bottom);
}

void TFormMain::createBottomControls()
{
    btnDecode = makeButton(this, m_program.decodeCaption, m_program.decodeHint);
    btnDecode->setObjectName(QStringLiteral("btnDecode"));
    m_layout.place(btnDecode, {382, 182, 61, 21}, AnchoredLayout::Right | AnchoredLayout::Bottom);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setEnabled(false);
    m_layout.place(btnCancel, {382, 210, 61, 21}, AnchoredLayout::Right | AnchoredLayout::Bottom);

    CheckBoxCloseApp = new QCheckBox(m_program.closeAppCaption, this);
    // The caption is never cut where the desktop's font is wider than the one the window was drawn for.
    const int closeAppWidth = std::max(programGeometry(m_program).closeAppWidth, CheckBoxCloseApp->sizeHint().width());
    m_layout.place(CheckBoxCloseApp, {10, 238, closeAppWidth, 17}, AnchoredLayout::Left | AnchoredLayout::Bottom);
    // Mouse and keyboard both toggle the box; either way the setting follows it.
    connect(CheckBoxCloseApp, &QCheckBox::toggled, this, [this](bool checked) { m_globals.ExitWhenDone = checked; });

    m_layout.place(m_tray->button(), {428, 239, 15, 14}, AnchoredLayout::Right | AnchoredLayout::Bottom);
}

void TFormMain::createTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerIntervalMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        ActionListUpdate();
        m_tray->watch();
    });
    Timer1->start();
}

void TFormMain::createActions()
{
    const auto action = [this](const QString &text, const QKeySequence &shortcut, void (TFormMain::*handler)()) {
        auto *created = new QAction(text, this);
        created->setShortcut(shortcut);
        addAction(created);
        connect(created, &QAction::triggered, this, [this, created, handler] { runAction(created, handler); });
        return created;
    };
    ActionAddFiles = action(tr("&Add"), QKeySequence(Qt::CTRL | Qt::Key_O), &TFormMain::ActionAddFilesExecute);
    ActionRemove = action(tr("&Remove"), QKeySequence(Qt::Key_Delete), &TFormMain::ActionRemoveExecute);
    ActionClearList = action(tr("&Clear"), QKeySequence(Qt::CTRL | Qt::Key_Delete), &TFormMain::ActionClearListExecute);
    ActionOptions = action(tr("&Options"), {}, &TFormMain::ActionOptionsExecute);
    ActionDecode = action(m_program.decodeCaption, QKeySequence(Qt::CTRL | Qt::Key_D), &TFormMain::ActionDecodeExecute);
    ActionCancel = action(tr("&Cancel"), {}, &TFormMain::ActionCancelExecute);
    ActionCancel->setEnabled(false);

    const auto bind = [this](QPushButton *button, QAction *target, void (TFormMain::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, target, handler] { runAction(target, handler); });
    };
    bind(btnAdd, ActionAddFiles, &TFormMain::ActionAddFilesExecute);
    bind(btnRemove, ActionRemove, &TFormMain::ActionRemoveExecute);
    bind(btnClear, ActionClearList, &TFormMain::ActionClearListExecute);
    bind(btnOptions, ActionOptions, &TFormMain::ActionOptionsExecute);
    bind(btnDecode, ActionDecode, &TFormMain::ActionDecodeExecute);
    bind(btnCancel, ActionCancel, &TFormMain::ActionCancelExecute);
}

void TFormMain::createMenus()
{
    mnuStayontop = new QAction(tr("Stay on &top"), this);
    mnuStayontop->setCheckable(true);
    connect(mnuStayontop, &QAction::triggered, this, [this] { guarded([this] { mnuStayontopClick(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(ActionRemove);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActionAddFiles);
    PopupMenu1->addAction(ActionClearList);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActionOptions);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(mnuStayontop);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ActionListUpdate(); });
    connect(ListViewFiles, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(ListViewFiles->viewport()->mapToGlobal(at)); });

    PopupMenu2 = new QMenu(this);
    Contents1 = PopupMenu2->addAction(tr("Contents..."));
    PopupMenu2->addSeparator();
    Tr1 = PopupMenu2->addAction(tr("Frequently Asked Questions (FAQ)"));
    PopupMenu2->addSeparator();
    TechnicalSupport1 = PopupMenu2->addAction(tr("Technical Support"));
    mnuWebSite = PopupMenu2->addAction(m_program.makerName + tr(" on the web"));
    mnuAbout = PopupMenu2->addAction(tr("About..."));
    // The help menu's items show nothing when they fail; only the options dialog reports a help failure.
    const auto quietly = [this](const std::function<void()> &step) {
        try {
            step();
        } catch (const AppError &) {
        }
    };
    connect(Contents1, &QAction::triggered, this,
            [this, quietly] { quietly([this] { showHelpTopic(HelpTopics::Contents); }); });
    connect(Tr1, &QAction::triggered, this,
            [this, quietly] { quietly([this] { showHelpTopic(HelpTopics::Questions); }); });
    connect(TechnicalSupport1, &QAction::triggered, this,
            [this] { QDesktopServices::openUrl(QUrl(m_program.supportPage)); });
    connect(mnuWebSite, &QAction::triggered, this, [this] { QDesktopServices::openUrl(QUrl(m_program.homePage)); });
    connect(mnuAbout, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
}

void TFormMain::runAction(QAction *action, void (TFormMain::*handler)())
{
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
    const int rows = m_fileList->rowCount();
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
    // What the batch last reported goes first, so that the idle texts below replace it, never the reverse.
    m_batchView->flush();
    if (rows == 0)
        LabelWorking->setText(m_program.idleNoFiles);
    else if (rows == 1)
        LabelWorking->setText(m_program.idleOneFile);
    else
        LabelWorking->setText(m_program.idleFiles.arg(rows));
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
    ShowAppMessageBox(errorReportText(exceptionMessage(error), m_program.supportAddress), tr("Error Report"),
                      MessageBoxFlags::IconError | MessageBoxFlags::Ok);
}

void TFormMain::createOpenDialog()
{
    OpenDialog = new QFileDialog(this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setFileMode(QFileDialog::ExistingFiles);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = FileFacts::dialogNameFilters(m_openFilter);
    OpenDialog->setNameFilters(filters);
    if (!filters.isEmpty())
        OpenDialog->selectNameFilter(filters.first());
}

void TFormMain::ActionAddFilesExecute()
{
    // Set whatever the dialog's answer: the status line then names the new count.
    const auto listChanged = qScopeGuard([this] { m_fileList->FListChanged = true; });
    if (!m_globals.LastOpenDir.isEmpty())
        OpenDialog->setDirectory(m_globals.LastOpenDir);
    const QStringList names = runOpenDialog(*OpenDialog);
    if (names.isEmpty())
        return;
    BeginBusy();
    const auto endBusy = qScopeGuard([] { EndBusy(); });
    AddFiles(names);
    m_globals.LastOpenDir = Paths::folderOf(names.first());
    // A long list of names would stand in the dialog's name box at its next opening; a new dialog has none,
    // and it is given the filter the user chose.
    if (names.size() > 1) {
        const QString filter = OpenDialog->selectedNameFilter();
        OpenDialog->deleteLater();
        createOpenDialog();
        OpenDialog->selectNameFilter(filter);
    }
    m_settings.WriteSettingValue(SettingsFile::SystemSection, SettingsFile::LastOpenDirKey, m_globals.LastOpenDir);
}

void TFormMain::AddFiles(const QStringList &names)
{
    {
        const auto update = m_fileList->bulkUpdate();
        FileIntake(*m_fileList).AddFiles(names);
    }
    SaveFileList();
}

void TFormMain::filesDropped(const QStringList &paths)
{
    BeginBusy();
    std::exception_ptr failure;
    try {
        FileIntake intake(*m_fileList);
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
    if (failure)
        AppException(failure);
    ActionListUpdate();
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
    const FileListModel::RemoveResult result = m_fileList->removeSelected(rows, m_batch->convertingPaths());
    if (!result.refusedName.isEmpty())
        ShowAppMessageBox(m_program.busyRemovingFirst.arg(result.refusedName), m_program.title, MessageBoxFlags::Ok);
    if (result.selectRow >= 0) {
        const QModelIndex index = m_fileList->index(result.selectRow, 0);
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
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.StoreToSettings().StoreToSettings(m_globals, m_mp3, m_program.isEncoder());
    m_session->saveSettings();
}

void TFormMain::ActionDecodeExecute()
{
    m_batch->ActionDecodeExecute();
}

void TFormMain::ActionCancelExecute()
{
    m_batch->ActionCancelExecute();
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
        m_helpViewer = std::make_unique<THelpViewer>(
            Paths::besideExecutable(m_session->executablePath(), HelpFileExtension, false));
    m_helpViewer->ShowHtmlHelp(topic);
}

void TFormMain::showAbout()
{
    TfrmAbout about(m_program, this);
    about.exec();
}

void TFormMain::loadSkin()
{
    for (const QString &folder :
         {Paths::withDelimiter(QDir::currentPath()), Paths::folderOf(m_session->executablePath())}) {
        QFile skin(folder + SkinFileName);
        if (skin.open(QIODevice::ReadOnly)) {
            qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
            return;
        }
    }
}

void TFormMain::SaveFileList()
{
    m_session->saveFileList();
}

void TFormMain::LoadFileList()
{
    const auto update = m_fileList->bulkUpdate();
    const auto clipboard = [] {
        return QGuiApplication::clipboard()->text();
    };
    for (const QString &path : m_session->startListPaths(m_arguments, clipboard))
        m_fileList->AddFile(path);
}

void TFormMain::startUp()
{
    fadeIn();
    guarded([this] {
        LoadFileList();
        m_fileList->hideSortArrow();
        if (const QStringList paths = ConverterSession::fileArguments(m_arguments); !paths.isEmpty())
            AddFiles(paths);
        if (ConverterSession::startsAtOnce(m_arguments))
            runAction(ActionDecode, &TFormMain::ActionDecodeExecute);
    });
    ActionListUpdate();
}

void TFormMain::fadeIn()
{
    // Headless platforms cannot make a window translucent and would warn at every step: the window simply
    // appears there, as it does under a window system without a compositor.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal") {
        show();
        return;
    }
    setWindowOpacity(0.0);
    show();
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(FadeInMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool TFormMain::event(QEvent *event)
{
    switch (int(event->type())) {
    case ProgramMessages::ListSaveRequest:
        guarded([this] { SaveFileList(); });
        return true;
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
        if (watched == Label1) {
            Label1->setStyleSheet(QStringLiteral("color: blue"));
        } else if (watched == Image1) {
            Label1->setStyleSheet(QStringLiteral("color: black"));
        }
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
    bool mayClose = true;
    guarded([&] { mayClose = m_batch->FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The window closes even when its settings cannot be written; the report says why they were not saved.
    guarded([this] {
        const bool maximized = windowState() & Qt::WindowMaximized;
        WindowPlacement{QRect(pos(), size()), maximized}.save(m_settings.ini(), PlacementSection);
        m_session->saveSettings();
    });
    // Nothing of the program may stay on screen, or keep it running, once its window has gone.
    m_tray->windowClosing();
    if (m_helpViewer)
        m_helpViewer->close();
    event->accept();
    emit closed();
}
