#include "tformoptions.h"

#include "accessibility.h"
#include "batchtexts.h"
#include "paths.h"
#include "programdescription.h"
#include "text.h"
#include "tglobalvars.h"
#include "tmp3settings.h"
#include "windowplacement.h"
#include "windowplacer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

// Taller than the dialogs were first drawn (340 by 353, the decoder's 340 by 237): a row for keeping the source
// folders, one for the number of files converted at once, one for what becomes of outputs that exist and two for
// the name pattern and the name it gives; the
// encoder's also holds the choice between a constant bitrate and LAME's quality scale, and ReplayGain.
const QSize EncoderSize(340, 602);
const QSize DecoderSize(340, 370);
const QColor Background(239, 235, 231);
/** The band along the bottom that holds the buttons, 25 high, 6 above the dialog's bottom edge. */
constexpr int ButtonsBand = 31;
/** The least of the rows a dialog squeezed onto a small screen shows. */
constexpr int MinimumRowsHeight = 60;

// The caller gives the whole rectangle in the parent's coordinates; the parent owns the button.
QPushButton *flatButton(const QString &text, QWidget *parent, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    // The dialog has no default button: Enter confirms nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(place);
    return button;
}

// LAME's quality levels with the average bitrates and the uses its documentation gives for them (it gives no
// bitrate from 7 on, which it does not advise for music): the list names the level, the line under it says
// what it is for.
struct VBRLevel
{
    const char *name;
    const char *use;
};
// A row's place is its level: the constructor fills the list in this order, LoadFromSettings uses
// the stored quality as the list index, and VBRQualityChange looks up the use by that index. The
// texts are only marked for translation here; tr() translates them when they are shown.
constexpr VBRLevel VBRLevels[] = {
    {QT_TRANSLATE_NOOP("TFormOptions", "V0 \u2014 about 245 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "Best quality, largest files")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V1 \u2014 about 225 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "Very high quality, for home and quiet listening")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V2 \u2014 about 190 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "Transparent for most music; LAME's advice")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V3 \u2014 about 175 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "Very high quality, for home and quiet listening")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V4 \u2014 about 165 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "Close to transparent, for listening on the move")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V5 \u2014 about 130 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "For listening on the move")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V6 \u2014 about 115 kbit/s"),
     QT_TRANSLATE_NOOP("TFormOptions", "Acceptable quality, for listening on the move")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V7 \u2014 smaller"),
     QT_TRANSLATE_NOOP("TFormOptions", "Lower quality; LAME does not advise it for music")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V8 \u2014 smaller still"),
     QT_TRANSLATE_NOOP("TFormOptions", "Lower quality; LAME does not advise it for music")},
    {QT_TRANSLATE_NOOP("TFormOptions", "V9 \u2014 smallest"),
     QT_TRANSLATE_NOOP("TFormOptions", "Smallest files, lowest quality")},
};
// Catches a row added or dropped without changing the quality range, but not rows in the wrong
// order.
static_assert(std::size(VBRLevels) == TMP3Settings::SmallestVBRQuality - TMP3Settings::BestVBRQuality + 1);

// Sizes the label to its text at once, so callers can place neighbours by its width. A label made
// with empty text needs a fixed width from the caller, or text set later would be cut off.
QLabel *label(const QString &text, QWidget *parent, const QPoint &at)
{
    auto *created = new QLabel(text, parent);
    created->move(at);
    created->adjustSize();
    return created;
}

} // namespace

TFormOptions::TFormOptions(const ProgramDescription &program, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_encoder(program.isEncoder())
    , m_folderPicker([](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, title, start);
    })
{
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(tr("Options"));
    // The font the dialog was drawn in, the main window's 8 points: the fixed size and places below fit it.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    QSize size = m_encoder ? EncoderSize : DecoderSize;

    // The rows scroll where the screen is too small for them, the buttons stay below them in sight.
    auto *rows = new QWidget(this);
    rows->setObjectName(QStringLiteral("OptionRows"));
    GroupBox1 = new QGroupBox(tr("Select out directory"), rows);
    GroupBox1->setGeometry(8, 4, 324, 138);
    RadioButtonSame = new QRadioButton(tr("&Same as input file folder"), GroupBox1);
    RadioButtonSame->setGeometry(12, 18, 300, 20);
    RadioButtonNew = new QRadioButton(tr("&Choose directory"), GroupBox1);
    RadioButtonNew->setGeometry(12, 38, 300, 20);
    EditOutputDir = new QLineEdit(GroupBox1);
    EditOutputDir->setAccessibleName(tr("Output folder"));
    EditOutputDir->setGeometry(12, 61, 268, 22);
    SpeedButtonOutputDir = new QToolButton(GroupBox1);
    SpeedButtonOutputDir->setAutoRaise(true);
    SpeedButtonOutputDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SpeedButtonOutputDir->setGeometry(286, 60, 26, 24);
    SpeedButtonOutputDir->setToolTip(tr("Browse for folder"));
    SpeedButtonOutputDir->setAccessibleName(SpeedButtonOutputDir->toolTip());
    SpeedButtonOutputDir->setEnabled(false);
    CheckBoxOpen = new QCheckBox(program.openFolderCaption, GroupBox1);
    CheckBoxOpen->setGeometry(12, 88, 300, 20);
    CheckBoxKeepFolders = new QCheckBox(tr("&Keep the source folders"), GroupBox1);
    CheckBoxKeepFolders->setGeometry(12, 110, 300, 20);
    CheckBoxKeepFolders->setToolTip(tr("A dropped or added folder is copied into the output folder with its "
                                       "subfolders; files added on their own go straight into it"));

    int y = 146;
    if (m_encoder) {
        GroupBoxBitrate = new QGroupBox(tr("Bitrate"), rows);
        GroupBoxBitrate->setGeometry(8, y, 324, 194);
        RadioButtonConstant = new QRadioButton(tr("Constant &bitrate"), GroupBoxBitrate);
        RadioButtonConstant->setGeometry(12, 18, 300, 20);
        LabelBitrate = label(QString(), GroupBoxBitrate, {30, 40});
        LabelBitrate->setFixedWidth(282);
        TrackBarBitrate = new BitrateSlider(Qt::Horizontal, GroupBoxBitrate);
        TrackBarBitrate->setRange(OptionsChoices::FirstPosition, OptionsChoices::LastPosition);
        TrackBarBitrate->setTickInterval(1);
        TrackBarBitrate->setTickPosition(QSlider::TicksBelow);
        TrackBarBitrate->setPageStep(1);
        TrackBarBitrate->setGeometry(30, 56, 282, 28);
        // The unit goes with the name: a screen reader speaks the value as a bare number.
        TrackBarBitrate->setAccessibleName(tr("Bitrate in kbit/s"));
        m_constantControls = {LabelBitrate, TrackBarBitrate, label(tr("poor quality"), GroupBoxBitrate, {30, 84}),
                              label(tr("small file"), GroupBoxBitrate, {30, 100})};
        m_goodQuality = label(tr("good quality"), GroupBoxBitrate, {0, 84});
        m_bigFile = label(tr("big file"), GroupBoxBitrate, {0, 100});
        m_constantControls << m_goodQuality << m_bigFile;
        RadioButtonVariable = new QRadioButton(tr("&Variable bitrate (quality)"), GroupBoxBitrate);
        RadioButtonVariable->setGeometry(12, 122, 300, 20);
        ComboBoxVBRQuality = new QComboBox(GroupBoxBitrate);
        for (const VBRLevel &level : VBRLevels)
            ComboBoxVBRQuality->addItem(tr(level.name));
        // A label of its own, as Channel Mode has: a screen reader names the list by it, not by its choice.
        LabelVBRQuality = label(tr("&Quality:"), GroupBoxBitrate, {30, 148});
        LabelVBRQuality->setBuddy(ComboBoxVBRQuality);
        ComboBoxVBRQuality->setGeometry(0, 144, 0, 24); // beside its label, once the label is measured
        LabelVBRUse = label(QString(), GroupBoxBitrate, {30, 172});
        LabelVBRUse->setFixedWidth(282);
        y += 200;
        LabelMode = label(tr("Channel Mode:"), rows, {10, y + 3});
        ComboBoxMode = new QComboBox(rows);
        ComboBoxMode->addItems({tr("Stereo"), tr("Joint Stereo"), tr("Forced Joint Stereo"), tr("Mono")});
        ComboBoxMode->setGeometry(0, y, 170, 24);
        LabelMode->setBuddy(ComboBoxMode);
        // A screen reader names the list by its label and says nothing of its value: the description says it.
        connect(ComboBoxMode, &QComboBox::currentTextChanged, ComboBoxMode,
                [this](const QString &mode) { ComboBoxMode->setAccessibleDescription(mode); });
        y += 30;
        connect(TrackBarBitrate, &QSlider::valueChanged, this, [this] { TrackBarBitrateChange(); });
        connect(RadioButtonConstant, &QRadioButton::toggled, this, [this] { BitrateKindChange(); });
        connect(ComboBoxVBRQuality, &QComboBox::currentIndexChanged, this, [this] { VBRQualityChange(); });
    }
    CheckBoxDeleteFileAfterProcessing = new QCheckBox(tr("&Delete source file after processing"), rows);
    CheckBoxDeleteFileAfterProcessing->setGeometry(10, y, 320, 20);
    CheckBoxPlaySound = new QCheckBox(program.playSoundCaption, rows);
    CheckBoxPlaySound->setGeometry(10, y + 21, 320, 20);
    LabelJobs = label(tr("&Files converted at once:"), rows, {10, y + 49});
    SpinEditJobs = new QSpinBox(rows);
    SpinEditJobs->setRange(1, TSettings::maxJobs());
    SpinEditJobs->setGeometry(0, y + 45, 60, 24);
    LabelJobs->setBuddy(SpinEditJobs);
    LabelExisting = label(tr("When an &output exists:"), rows, {10, y + 79});
    ComboBoxExisting = new QComboBox(rows);
    ComboBoxExisting->addItems(BatchTexts::existingChoices());
    const QString existingUse = tr("Skip keeps the file there and leaves its source out of the run; Replace writes "
                                   "over it without asking");
    ComboBoxExisting->setToolTip(existingUse);
    // As the channel mode's list: a screen reader says the label and the description, not the choice.
    connect(ComboBoxExisting, &QComboBox::currentTextChanged, ComboBoxExisting,
            [this, existingUse](const QString &choice) {
                ComboBoxExisting->setAccessibleDescription(choice + QStringLiteral(". ") + existingUse);
            });
    ComboBoxExisting->setAccessibleDescription(ComboBoxExisting->currentText() + QStringLiteral(". ") + existingUse);
    ComboBoxExisting->setGeometry(0, y + 75, 110, 24);
    LabelExisting->setBuddy(ComboBoxExisting);
    y += 30;
    LabelNamePattern = label(tr("&Names:"), rows, {10, y + 81});
    EditNamePattern = new QLineEdit(rows);
    EditNamePattern->setPlaceholderText(QStringLiteral("%artist%/%album%/%track% - %title%"));
    EditNamePattern->setToolTip(tr("Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, "
                                   "%track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each "
                                   "file keeps its own name"));
    EditNamePattern->setAccessibleName(tr("Name pattern"));
    EditNamePattern->setGeometry(0, y + 77, 0, 24);
    LabelNamePattern->setBuddy(EditNamePattern);
    LabelNamePreview = label(QString(), rows, {10, y + 105});
    LabelNamePreview->setFixedWidth(320);
    // The name box's description says it to a screen reader, as the box is reached.
    Accessibility::leaveToSight(LabelNamePreview);
    connect(EditNamePattern, &QLineEdit::textChanged, this, [this] { NamePatternChange(); });
    if (m_encoder) {
        CheckBoxReplayGain = new QCheckBox(tr("Write &ReplayGain tags"), rows);
        CheckBoxReplayGain->setToolTip(
            tr("Each MP3 gets its track's loudness gain and peak, and its album's: the files "
               "of one folder that share an album tag, or the tracks of a cue sheet"));
        CheckBoxReplayGain->setGeometry(10, y + 127, 320, 20);
    }

    ScrollBoxRows = new QScrollArea(this);
    ScrollBoxRows->setFrameShape(QFrame::NoFrame);
    ScrollBoxRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxRows->setWidget(rows);
    SpeedButton1 = flatButton(tr("OK"), this, {8, 0, 100, 25});
    SpeedButton2 = flatButton(tr("Cancel"), this, {120, 0, 100, 25});
    SpeedButton3 = flatButton(tr("&Help"), this, {232, 0, 100, 25});
    const int wider = fitTexts(*rows, small);
    size.rwidth() += wider;
    // The buttons keep their spread across a wider dialog.
    SpeedButton2->move(SpeedButton2->x() + wider / 2, 0);
    SpeedButton3->move(SpeedButton3->x() + wider, 0);
    rows->setFixedSize(size.width(), size.height() - ButtonsBand);
    // The dialog's own colour behind the rows, as when they stood on it.
    ScrollBoxRows->viewport()->setAutoFillBackground(false);
    rows->setAutoFillBackground(false);
    connect(RadioButtonNew, &QRadioButton::clicked, this, [this] { RadioButtonNewClick(); });
    connect(RadioButtonSame, &QRadioButton::clicked, this, [this] { RadioButtonSameClick(); });
    connect(SpeedButtonOutputDir, &QToolButton::clicked, this, [this] { SpeedButtonOutputDirClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton3, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help();
    });

    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Background);
    setPalette(colours);

    // The dialog's frame is taken to be as wide as the main window's, since it has none before it is shown.
    const QSize frame = owner ? WindowPlacer::frameOf(*owner) : QSize(0, 0);
    const QRect area = WindowPlacer::areaFor(owner ? owner->frameGeometry() : QRect(pos(), size));
    fitRows(fittedSize(size, frame, area, ScrollBoxRows->verticalScrollBar()->sizeHint().width()));
    if (owner) {
        // Centred on the main window by their outer edges, halves truncated toward zero, then kept on its screen.
        const QRect main = owner->frameGeometry();
        const QSize outer = this->size() + frame;
        const QPoint centred(main.left() + (main.width() - outer.width()) / 2,
                             main.top() + (main.height() - outer.height()) / 2);
        move(WindowPlacement::fitInside(QRect(centred, this->size()), frame, area).topLeft());
    }
}

int TFormOptions::fitTexts(QWidget &rows, const QFont &font)
{
    // The skin is a style sheet, and under one a control takes the application's font instead of its parent's
    // once a box above it has been polished, and again when the rows move into their scroll area: measured in
    // the dialog's font, it would be drawn in a larger one and cut. Each control is given the font itself, once
    // all stand where they stay, and only then measured.
    for (QWidget *control : findChildren<QWidget *>())
        control->setFont(font);
    for (QLabel *text : findChildren<QLabel *>())
        text->adjustSize(); // those of a fixed width keep it

    // The rows' controls end 8 short of their box's right edge, or of the rows' own.
    const auto rightOf = [&rows](const QWidget *control) {
        return control->parentWidget() == &rows ? 330 : 312;
    };
    int wider = 0;
    const auto needs = [&wider, &rightOf](const QWidget *control, int left, int width) {
        wider = std::max(wider, left + width - rightOf(control));
    };
    for (QAbstractButton *choice : rows.findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(choice) || qobject_cast<QRadioButton *>(choice))
            needs(choice, choice->x(), choice->sizeHint().width());
    }
    // A list beside its label is as wide as its longest choice, and no narrower than it was drawn.
    const auto beside = [&needs](QLabel *label, QWidget *control, int gap) {
        const int left = label->geometry().right() + gap;
        control->move(left, control->y());
        if (qobject_cast<QComboBox *>(control))
            control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
        needs(control, left, control->width());
    };
    if (m_encoder) {
        for (int position = OptionsChoices::FirstPosition; position <= OptionsChoices::LastPosition; ++position)
            needs(LabelBitrate, LabelBitrate->x(),
                  LabelBitrate->fontMetrics().horizontalAdvance(
                      tr("Current bitrate: %1 kbit").arg(OptionsChoices::bitrateText(position))));
        for (const VBRLevel &level : VBRLevels)
            needs(LabelVBRUse, LabelVBRUse->x(), LabelVBRUse->fontMetrics().horizontalAdvance(tr(level.use)));
        beside(LabelVBRQuality, ComboBoxVBRQuality, 8);
        ComboBoxVBRQuality->resize(std::max(ComboBoxVBRQuality->sizeHint().width(), 312 - ComboBoxVBRQuality->x()),
                                   ComboBoxVBRQuality->height());
        needs(ComboBoxVBRQuality, ComboBoxVBRQuality->x(), ComboBoxVBRQuality->width());
        beside(LabelMode, ComboBoxMode, 10);
    }
    beside(LabelJobs, SpinEditJobs, 10);
    beside(LabelExisting, ComboBoxExisting, 10);
    const int patternLeft = LabelNamePattern->geometry().right() + 10;
    EditNamePattern->setGeometry(patternLeft, EditNamePattern->y(), 330 - patternLeft, EditNamePattern->height());

    // What reaches the right edge grows with the rows; what stands at it moves along.
    const auto widen = [wider](QWidget *control) {
        if (control->minimumWidth() == control->maximumWidth())
            control->setFixedWidth(control->width() + wider);
        else
            control->resize(control->width() + wider, control->height());
    };
    const auto atRight = [wider](QWidget *control) {
        control->move(control->x() + wider, control->y());
    };
    for (QAbstractButton *choice : rows.findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(choice) || qobject_cast<QRadioButton *>(choice))
            widen(choice);
    }
    for (QWidget *control : {static_cast<QWidget *>(GroupBox1), static_cast<QWidget *>(EditOutputDir),
                             static_cast<QWidget *>(EditNamePattern), static_cast<QWidget *>(LabelNamePreview)})
        widen(control);
    atRight(SpeedButtonOutputDir);
    if (m_encoder) {
        for (QWidget *control : {static_cast<QWidget *>(GroupBoxBitrate), static_cast<QWidget *>(LabelBitrate),
                                 static_cast<QWidget *>(TrackBarBitrate), static_cast<QWidget *>(LabelVBRUse)})
            widen(control);
        ComboBoxVBRQuality->resize(312 + wider - ComboBoxVBRQuality->x(), ComboBoxVBRQuality->height());
        m_goodQuality->move(312 + wider - m_goodQuality->width(), m_goodQuality->y());
        m_bigFile->move(312 + wider - m_bigFile->width(), m_bigFile->y());
    }
    return wider;
}

QSize TFormOptions::fittedSize(const QSize &full, const QSize &frame, const QRect &area, int scrollBarWidth)
{
    const int room = area.height() - frame.height();
    if (full.height() <= room)
        return full;
    // Never lower than the buttons and a row above them.
    return {full.width() + scrollBarWidth, std::max(room, ButtonsBand + MinimumRowsHeight)};
}

void TFormOptions::fitRows(const QSize &size)
{
    setFixedSize(size);
    ScrollBoxRows->setGeometry(0, 0, size.width(), size.height() - ButtonsBand);
    const int buttonsTop = size.height() - ButtonsBand;
    for (QPushButton *button : {SpeedButton1, SpeedButton2, SpeedButton3})
        button->move(button->x(), buttonsTop);
}

void TFormOptions::LoadFromSettings(const OptionsChoices &choices)
{
    EditOutputDir->setText(choices.folderText);
    if (choices.chooseFolder) {
        RadioButtonNew->setChecked(true);
        RadioButtonNewClick();
    } else {
        RadioButtonSame->setChecked(true);
        RadioButtonSameClick();
    }
    CheckBoxDeleteFileAfterProcessing->setChecked(choices.deleteSources);
    CheckBoxPlaySound->setChecked(choices.playSound);
    if (m_encoder) {
        TrackBarBitrate->setValue(choices.bitratePosition);
        TrackBarBitrateChange(); // also when the position did not change
        ComboBoxMode->setCurrentIndex(choices.modeIndex);
        (choices.variableBitrate ? RadioButtonVariable : RadioButtonConstant)->setChecked(true);
        ComboBoxVBRQuality->setCurrentIndex(choices.vbrQuality);
        VBRQualityChange(); // also when the level did not change
        BitrateKindChange();
    }
    CheckBoxOpen->setChecked(choices.openFolder);
    CheckBoxKeepFolders->setChecked(choices.keepFolders);
    SpinEditJobs->setValue(choices.jobs);
    ComboBoxExisting->setCurrentIndex(choices.existing);
    EditNamePattern->setText(choices.namePattern);
    NamePatternChange(); // also when the text did not change
    if (CheckBoxReplayGain)
        CheckBoxReplayGain->setChecked(choices.replayGain);
}

OptionsChoices TFormOptions::StoreToSettings() const
{
    OptionsChoices choices;
    choices.folderText = EditOutputDir->text();
    choices.chooseFolder = RadioButtonNew->isChecked();
    choices.deleteSources = CheckBoxDeleteFileAfterProcessing->isChecked();
    choices.playSound = CheckBoxPlaySound->isChecked();
    if (m_encoder) {
        choices.bitratePosition = TrackBarBitrate->value();
        choices.modeIndex = ComboBoxMode->currentIndex();
        choices.variableBitrate = RadioButtonVariable->isChecked();
        choices.vbrQuality = ComboBoxVBRQuality->currentIndex();
    }
    choices.openFolder = CheckBoxOpen->isChecked();
    choices.keepFolders = CheckBoxKeepFolders->isChecked();
    choices.jobs = SpinEditJobs->value();
    choices.existing = ComboBoxExisting->currentIndex();
    choices.namePattern = EditNamePattern->text();
    choices.replayGain = CheckBoxReplayGain && CheckBoxReplayGain->isChecked();
    return choices;
}

void TFormOptions::setNamePreview(std::function<QString(const QString &)> preview)
{
    m_namePreview = std::move(preview);
    NamePatternChange();
}

void TFormOptions::NamePatternChange()
{
    const QString pattern = Text::trimmed(EditNamePattern->text());
    QString text;
    if (pattern.isEmpty())
        text = tr("Each file keeps its own name.");
    else if (const QString name = m_namePreview ? m_namePreview(pattern) : QString(); !name.isEmpty())
        text = tr("The first file: %1").arg(name);
    else
        text = tr("The names are made when files are listed.");
    LabelNamePreview->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, LabelNamePreview->width()));
    LabelNamePreview->setToolTip(text);
    EditNamePattern->setAccessibleDescription(text);
}

void TFormOptions::RadioButtonNewClick()
{
    EditOutputDir->setEnabled(true);
    SpeedButtonOutputDir->setEnabled(true);
    CheckBoxOpen->setEnabled(true);
    CheckBoxKeepFolders->setEnabled(true);
    EditOutputDir->selectAll();
}

// Only disables: the path and the ticks stay, so they are there again when the user goes back to
// choosing a directory.
void TFormOptions::RadioButtonSameClick()
{
    EditOutputDir->setEnabled(false);
    SpeedButtonOutputDir->setEnabled(false);
    CheckBoxOpen->setEnabled(false);
    // Beside each source there is no folder of its own to copy.
    CheckBoxKeepFolders->setEnabled(false);
}

void TFormOptions::TrackBarBitrateChange()
{
    LabelBitrate->setText(tr("Current bitrate: %1 kbit").arg(OptionsChoices::bitrateText(TrackBarBitrate->value())));
    // The slider's position is no bitrate: a screen reader reads the bitrate it stands for.
    TrackBarBitrate->setAccessibleDescription(LabelBitrate->text());
}

void TFormOptions::BitrateKindChange()
{
    const bool constant = RadioButtonConstant->isChecked();
    for (QWidget *control : std::as_const(m_constantControls))
        control->setEnabled(constant);
    ComboBoxVBRQuality->setEnabled(!constant);
    LabelVBRQuality->setEnabled(!constant);
    LabelVBRUse->setEnabled(!constant);
}

void TFormOptions::VBRQualityChange()
{
    const int level = ComboBoxVBRQuality->currentIndex();
    LabelVBRUse->setText(level >= 0 && level < int(std::size(VBRLevels)) ? tr(VBRLevels[level].use) : QString());
    // A screen reader says the list's label, not its choice: the description says both the choice and its use.
    ComboBoxVBRQuality->setAccessibleDescription(
        LabelVBRUse->text().isEmpty() ? ComboBoxVBRQuality->currentText()
                                      : ComboBoxVBRQuality->currentText() + QStringLiteral(": ") + LabelVBRUse->text());
}

void TFormOptions::SpeedButtonOutputDirClick()
{
    // A field holding only blanks counts as empty, so the picker gets no starting folder.
    const QString start = Text::trimmed(EditOutputDir->text()).isEmpty() ? QString() : EditOutputDir->text();
    const QString chosen = m_folderPicker(this, FolderPickerTitle, start);
    // A cancelled picker leaves the path as it was. A chosen one only changes the field; it
    // reaches the caller through StoreToSettings.
    if (!chosen.isEmpty())
        EditOutputDir->setText(Paths::withDelimiter(chosen));
}
