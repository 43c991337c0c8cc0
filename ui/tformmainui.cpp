/*
 * Builds the main window's controls, actions and menus and works out where they stand. Places are
 * given as rectangles in a drawn window 452 by 261 pixels, handed to the AnchoredLayout together
 * with the edges each control keeps its distance to. setupUi creates everything, sets the fonts
 * last and then has fitCaptions correct the drawn rectangles for captions wider than they allow.
 * No signal is connected here, so the controls and actions do nothing until the window binds them.
 * setupUi has to run before the other methods, as they use the controls it creates.
 */
#include "tformmainui.h"

#include "accessibility.h"
#include "anchoredlayout.h"
#include "filelistmodel.h"
#include "filelistview.h"
#include "programdescription.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int TimerIntervalMs = 1000;

/** Where the two programs' windows differ: their texts have different lengths. */
struct ProgramGeometry
{
    // Only a lower limit: setupUi widens the check box when its size hint is larger.
    int closeAppWidth;
    // The drawn left edge of the remaining time; fitCaptions moves it right when the caption
    // before it needs the room.
    int remainingLabelLeft;
};

ProgramGeometry programGeometry(const ProgramDescription &program)
{
    return program.isEncoder() ? ProgramGeometry{159, 104} : ProgramGeometry{151, 112};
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

/** A band behind the controls: a background and nothing a screen reader needs to be told of. */
QWidget *makeBand(QWidget *parent)
{
    auto *band = new QWidget(parent);
    // Makes the widget paint a background that comes from a style sheet.
    band->setAttribute(Qt::WA_StyledBackground);
    return band;
}

/** The width a push button needs to show its caption whole in its current font. */
int captionWidth(const QPushButton *button)
{
    const QStyle *style = button->style();
    // Both sides of the frame together, and the sum below doubles it again. With a frame of 2 and
    // a margin of 6 this gives 4, and the caption's width grows by 2 * (6 + 4) = 20 pixels.
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) * 2;
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // The style keeps a margin inside the frame on either side of the caption.
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 2 * (margin + frame);
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QString &hint)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(hint);
    button->setToolTipDuration(TFormMainUi::HintPauseMs);
    return button;
}

} // namespace

// The form becomes the parent of the controls, actions, menus and timer, and so deletes them. The
// model is only shown by the list, not taken over.
void TFormMainUi::setupUi(QWidget &form, AnchoredLayout &layout, const ProgramDescription &program,
                          FileListModel &fileList)
{
    using A = AnchoredLayout;
    QWidget *const parent = &form;
    const ProgramGeometry geometry = programGeometry(program);

    // The four bands form a frame around the list: 33 + 141 = 174 is where the bottom band starts,
    // and 9 + 434 = 443 where the right one does. They are created first because later siblings
    // are stacked above earlier ones; created after the buttons, they would cover them.
    Image1 = makeBand(parent);
    layout.place(Image1, {0, 0, 452, 33}, A::Left | A::Top | A::Right);
    Image2 = makeBand(parent);
    layout.place(Image2, {0, 33, 9, 141}, A::Left | A::Top | A::Bottom);
    Image3 = makeBand(parent);
    layout.place(Image3, {443, 33, 9, 141}, A::Right | A::Top | A::Bottom);
    Image4 = makeBand(parent);
    layout.place(Image4, {0, 174, 452, 87}, A::Left | A::Right | A::Bottom);
    Image1->setObjectName(QStringLiteral("TopBand"));
    Image4->setObjectName(QStringLiteral("BottomBand"));

    btnAdd = makeButton(parent, tr("&Add"), tr("Add files to the list"));
    layout.place(btnAdd, {10, 6, 57, 21});
    btnRemove = makeButton(parent, tr("&Remove"), tr("Remove selected files from list"));
    layout.place(btnRemove, {76, 6, 57, 21});
    btnClear = makeButton(parent, tr("&Clear"), tr("Remove all entries from the list"));
    layout.place(btnClear, {142, 6, 57, 21});
    btnOptions = makeButton(parent, tr("&Options"), tr("Shows options dialog"));
    layout.place(btnOptions, {208, 6, 57, 21});
    Label1 = new QToolButton(parent);
    Label1->setText(tr("Help"));
    Label1->setObjectName(QStringLiteral("HelpLabel"));
    Label1->setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a click opens its menu and leaves the focus where it was.
    Label1->setFocusPolicy(Qt::TabFocus);
    Label1->setAccessibleDescription(tr("Opens the help menu"));
    setHelpLabelHighlighted(false);
    // Its right edge stays where it was drawn; a longer word than "Help", or a wider font, grows it to the left.
    const int helpWidth = qMax(26, QFontMetrics(helpLabelFont()).horizontalAdvance(Label1->text()));
    layout.place(Label1, {443 - helpWidth, 10, helpWidth, 15}, A::Top | A::Right);

    ListViewFiles = new FileListView(parent);
    ListViewFiles->setObjectName(QStringLiteral("ListViewFiles"));
    ListViewFiles->setAccessibleName(program.fileListName);
    // Set before the column widths below, as the header has no sections to resize until there is a
    // model.
    ListViewFiles->setModel(&fileList);
    ListViewFiles->setRootIsDecorated(false);
    ListViewFiles->setUniformRowHeights(true);
    ListViewFiles->setAllColumnsShowFocus(true);
    ListViewFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A right click only emits customContextMenuRequested; the menu has to be opened by whoever
    // handles that signal.
    ListViewFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView *header = ListViewFiles->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    // Indexed by column number in the loop below, so a new column in FileListModel needs a width
    // here too, or the loop reads past the end.
    const int widths[] = {150, 150, 75, 100};
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        header->resizeSection(column, widths[column]);
    ListViewFiles->setStretchingColumns({FileListModel::NameColumn, FileListModel::PathColumn});
    layout.place(ListViewFiles, {9, 33, 434, 141}, A::All);

    LabelWorking = makeLabel(parent, tr("Waiting for begin:"));
    layout.place(LabelWorking, {10, 180, 367, 17}, A::Left | A::Right | A::Bottom);
    LabelRemainingLabel = makeLabel(parent, tr("Remaining time:"));
    layout.place(LabelRemainingLabel, {10, 198, 0, 0}, A::Left | A::Bottom);
    LabelBatchRemaining = makeLabel(parent);
    layout.place(LabelBatchRemaining, {geometry.remainingLabelLeft, 198, 137, 16}, A::Left | A::Bottom);
    LabelBatch = makeLabel(parent);
    LabelBatch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.place(LabelBatch, {316, 201, 0, 0});
    LabelBatch->hide();
    // The caption and the time are separate labels; this ties them together for a screen reader,
    // which would otherwise meet a bare time.
    LabelBatchRemaining->setAccessibleDescription(LabelRemainingLabel->text());
    ProgressBarBatch = new PercentGauge(parent);
    ProgressBarBatch->setObjectName(QStringLiteral("ProgressBarBatch"));
    ProgressBarBatch->setAccessibleName(tr("Batch progress"));
    // A thousand steps let the bar move in tenths of a percent: 455 is 45.5 percent of its length.
    ProgressBarBatch->setRange(0, 1000);
    ProgressBarBatch->setValue(0);
    ProgressBarBatch->setTextVisible(true);
    ProgressBarBatch->setFormat(QStringLiteral("%p%"));
    ProgressBarBatch->setAlignment(Qt::AlignCenter);
    layout.place(ProgressBarBatch, {10, 217, 362, 14}, A::Left | A::Right | A::Bottom);

    btnDecode = makeButton(parent, program.decodeCaption, program.decodeHint);
    btnDecode->setObjectName(QStringLiteral("btnDecode"));
    layout.place(btnDecode, {382, 182, 61, 21}, A::Right | A::Bottom);
    btnCancel = new QPushButton(tr("&Cancel"), parent);
    // Button and action are not linked here, so each is disabled on its own; ActionCancel follows
    // below.
    btnCancel->setEnabled(false);
    layout.place(btnCancel, {382, 210, 61, 21}, A::Right | A::Bottom);
    CheckBoxCloseApp = new QCheckBox(program.closeAppCaption, parent);
    // The caption is never cut where the desktop's font is wider than the one the window was drawn for.
    const int closeAppWidth = std::max(geometry.closeAppWidth, CheckBoxCloseApp->sizeHint().width());
    layout.place(CheckBoxCloseApp, {10, 238, closeAppWidth, 17}, A::Left | A::Bottom);

    // Only the interval is set; the timer does not tick until it is started.
    Timer1 = new QTimer(parent);
    Timer1->setInterval(TimerIntervalMs);

    const auto action = [parent](const QString &text, const QKeySequence &shortcut) {
        auto *created = new QAction(text, parent);
        created->setShortcut(shortcut);
        // Adding the action to the window makes its shortcut work there even while no menu is
        // open. An empty key sequence leaves the action without a shortcut.
        parent->addAction(created);
        return created;
    };
    ActionAddFiles = action(tr("&Add"), QKeySequence(Qt::CTRL | Qt::Key_O));
    ActionAddFolder = action(tr("Add &Folder..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    ActionRemove = action(tr("&Remove"), QKeySequence(Qt::Key_Delete));
    ActionClearList = action(tr("&Clear"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ActionOptions = action(tr("&Options"), {});
    ActionDecode = action(program.decodeCaption, QKeySequence(Qt::CTRL | Qt::Key_D));
    ActionCancel = action(tr("&Cancel"), {});
    ActionCancel->setEnabled(false);
    mnuStayontop = new QAction(tr("Stay on &top"), parent);
    mnuStayontop->setCheckable(true);

    // Holds the same action objects as the window, so enabling, disabling or checking one shows in
    // the menu as well.
    PopupMenu1 = new QMenu(parent);
    PopupMenu1->addAction(ActionRemove);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActionAddFiles);
    PopupMenu1->addAction(ActionAddFolder);
    PopupMenu1->addAction(ActionClearList);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActionOptions);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(mnuStayontop);

    PopupMenu2 = new QMenu(parent);
    Contents1 = PopupMenu2->addAction(tr("Contents..."));
    PopupMenu2->addSeparator();
    Tr1 = PopupMenu2->addAction(tr("Frequently Asked Questions (FAQ)"));
    PopupMenu2->addSeparator();
    TechnicalSupport1 = PopupMenu2->addAction(tr("Technical Support"));
    mnuWebSite = PopupMenu2->addAction(program.makerName + tr(" on the web"));
    mnuAbout = PopupMenu2->addAction(tr("About..."));

    // Controls without a font of their own inherit this one. It has to be set before fitCaptions,
    // which measures the captions in the fonts the controls then have.
    QFont font = form.font();
    font.setPointSize(8);
    form.setFont(font);
    Label1->setFont(helpLabelFont()); // the window's font must not replace the label's own
    fitCaptions(layout);
}

// Widens controls in the drawn layout, never narrows them, so a second call with unchanged fonts
// and captions changes nothing. If Add needs 70 pixels instead of 57, it grows by 13 and Remove
// moves from 76 to 89, which keeps the gap of 9.
void TFormMainUi::fitCaptions(AnchoredLayout &layout)
{
    int pushed = 0; // each button moves by what the ones before it grew, so the gaps stay as drawn
    for (QPushButton *button : {btnAdd, btnRemove, btnClear, btnOptions}) {
        QRect rect = layout.designRect(button).translated(pushed, 0);
        const int grown = std::max(rect.width(), captionWidth(button)) - rect.width();
        rect.setWidth(rect.width() + grown);
        pushed += grown;
        layout.setDesignRect(button, rect);
    }

    // Both buttons take the width of the wider caption, so that they stay aligned one above the
    // other.
    const int batchWidth =
        std::max({layout.designRect(btnDecode).width(), captionWidth(btnDecode), captionWidth(btnCancel)});
    // Worked out before the loop below stores the new width; after it, the difference would be 0.
    const int batchGrown = batchWidth - layout.designRect(btnDecode).width();
    for (QPushButton *button : {btnDecode, btnCancel}) {
        QRect rect = layout.designRect(button);
        // The right edge stays and the button grows to the left. QRect's right() is the last pixel
        // inside, hence the + 1: with right() at 442 and a width of 70, the left edge becomes 373.
        rect.setLeft(rect.right() + 1 - batchWidth);
        layout.setDesignRect(button, rect);
    }
    // The status line and the progress bar give up on their right what the buttons gained, so the
    // gaps between them remain.
    for (QWidget *beside : {static_cast<QWidget *>(LabelWorking), static_cast<QWidget *>(ProgressBarBatch)}) {
        QRect rect = layout.designRect(beside);
        rect.setRight(rect.right() - batchGrown);
        layout.setDesignRect(beside, rect);
    }

    // The time stands after its caption, however long the caption's words are.
    const QRect caption = layout.designRect(LabelRemainingLabel);
    QRect time = layout.designRect(LabelBatchRemaining);
    // Measured from the text, because the caption was placed with a width of 0 and its rectangle
    // does not tell where the words end.
    const int captionRight =
        caption.left() + LabelRemainingLabel->fontMetrics().horizontalAdvance(LabelRemainingLabel->text());
    // Keeps at least 4 pixels between them. A caption 110 wide from 10 ends at 120, so a time
    // drawn at 104 moves to 124; one 80 wide leaves it in place.
    if (time.left() < captionRight + 4)
        time.moveLeft(captionRight + 4);
    layout.setDesignRect(LabelBatchRemaining, time);
}

// Each call replaces the label's whole style sheet, so both rules have to be in the string even
// though only the colour changes.
void TFormMainUi::setHelpLabelHighlighted(bool highlighted)
{
    // Drawn as the label it always was; the keyboard's focus underlines it (only Tab gives it the focus).
    Label1->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; color: %1; }"
                                         "QToolButton:focus { text-decoration: underline; }")
                              .arg(highlighted ? QStringLiteral("blue") : QStringLiteral("black")));
}

// The tray button is passed in because setupUi does not create it. The pairs are linked from front
// to back, each starting from the widget the previous one placed; in another order, later calls
// could undo earlier ones.
void TFormMainUi::chainTabOrder(QWidget *trayButton)
{
    const QWidget *const chain[] = {btnAdd,        btnRemove, btnClear,  btnOptions,       Label1,
                                    ListViewFiles, btnDecode, btnCancel, CheckBoxCloseApp, trayButton};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(chain[i - 1]), const_cast<QWidget *>(chain[i]));
}
