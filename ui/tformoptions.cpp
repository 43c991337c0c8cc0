#include "tformoptions.h"

#include "paths.h"
#include "programdescription.h"
#include "text.h"
#include "tglobalvars.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace {

// One row taller than the dialogs were first drawn, for the number of files converted at once.
const QSize EncoderSize(340, 379);
const QSize DecoderSize(340, 263);
const QColor Background(239, 235, 231);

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

QLabel *label(const QString &text, QWidget *parent, const QPoint &at)
{
    auto *created = new QLabel(text, parent);
    created->move(at);
    created->adjustSize();
    return created;
}

} // namespace

const QString TFormOptions::FolderPickerTitle = QStringLiteral("Choose folder where decoded waves should be saved:");

TFormOptions::TFormOptions(const ProgramDescription &program, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_encoder(program.isEncoder())
    , m_folderPicker([](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, title, start);
    })
{
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(tr("Options"));
    // The size the dialog was drawn for, as the main window uses it.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    const QSize size = m_encoder ? EncoderSize : DecoderSize;
    setFixedSize(size);

    GroupBox1 = new QGroupBox(tr("Select out directory"), this);
    GroupBox1->setGeometry(8, 4, 324, 116);
    RadioButtonSame = new QRadioButton(tr("&Same as input file folder"), GroupBox1);
    RadioButtonSame->setGeometry(12, 18, 300, 20);
    RadioButtonNew = new QRadioButton(tr("&Choose directory"), GroupBox1);
    RadioButtonNew->setGeometry(12, 38, 300, 20);
    EditOutputDir = new QLineEdit(GroupBox1);
    EditOutputDir->setGeometry(12, 61, 268, 22);
    SpeedButtonOutputDir = new QToolButton(GroupBox1);
    SpeedButtonOutputDir->setAutoRaise(true);
    SpeedButtonOutputDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SpeedButtonOutputDir->setGeometry(286, 60, 26, 24);
    SpeedButtonOutputDir->setToolTip(tr("Browse for folder"));
    SpeedButtonOutputDir->setEnabled(false);
    CheckBoxOpen = new QCheckBox(program.openFolderCaption, GroupBox1);
    CheckBoxOpen->setGeometry(12, 88, 300, 20);

    int y = 124;
    if (m_encoder) {
        GroupBoxBitrate = new QGroupBox(tr("Bitrate"), this);
        GroupBoxBitrate->setGeometry(8, y, 324, 100);
        LabelBitrate = label(QString(), GroupBoxBitrate, {12, 18});
        LabelBitrate->setFixedWidth(300);
        TrackBarBitrate = new QSlider(Qt::Horizontal, GroupBoxBitrate);
        TrackBarBitrate->setRange(OptionsChoices::FirstPosition, OptionsChoices::LastPosition);
        TrackBarBitrate->setTickInterval(1);
        TrackBarBitrate->setTickPosition(QSlider::TicksBelow);
        TrackBarBitrate->setPageStep(1);
        TrackBarBitrate->setGeometry(12, 34, 300, 28);
        label(tr("poor quality"), GroupBoxBitrate, {12, 62});
        label(tr("small file"), GroupBoxBitrate, {12, 78});
        QLabel *high = label(tr("good quality"), GroupBoxBitrate, {0, 62});
        high->move(312 - high->width(), 62);
        QLabel *big = label(tr("big file"), GroupBoxBitrate, {0, 78});
        big->move(312 - big->width(), 78);
        y += 106;
        QLabel *modeLabel = label(tr("Channel Mode:"), this, {10, y + 3});
        ComboBoxMode = new QComboBox(this);
        ComboBoxMode->addItems({tr("Stereo"), tr("Joint Stereo"), tr("Forced Joint Stereo"), tr("Mono")});
        ComboBoxMode->setGeometry(modeLabel->geometry().right() + 10, y, 170, 24);
        y += 30;
        connect(TrackBarBitrate, &QSlider::valueChanged, this, [this] { TrackBarBitrateChange(); });
    }
    CheckBoxDeleteFileAfterProcessing = new QCheckBox(tr("&Delete source file after processing"), this);
    CheckBoxDeleteFileAfterProcessing->setGeometry(10, y, 320, 20);
    CheckBoxPlaySound = new QCheckBox(program.playSoundCaption, this);
    CheckBoxPlaySound->setGeometry(10, y + 21, 320, 20);
    LabelJobs = label(tr("&Files converted at once:"), this, {10, y + 49});
    SpinEditJobs = new QSpinBox(this);
    SpinEditJobs->setRange(1, TSettings::maxJobs());
    SpinEditJobs->setGeometry(LabelJobs->geometry().right() + 10, y + 45, 60, 24);
    LabelJobs->setBuddy(SpinEditJobs);

    const int buttonsTop = size.height() - 31;
    SpeedButton1 = flatButton(tr("OK"), this, {8, buttonsTop, 100, 25});
    SpeedButton2 = flatButton(tr("Cancel"), this, {120, buttonsTop, 100, 25});
    SpeedButton3 = flatButton(tr("&Help"), this, {232, buttonsTop, 100, 25});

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

    if (owner) {
        // Centred on the main window by their outer edges, halves truncated toward zero; the dialog's frame is
        // taken to be as wide as the main window's, since it has none before it is shown.
        const QRect main = owner->frameGeometry();
        const QSize outer = this->size() + (main.size() - owner->size());
        move(main.left() + (main.width() - outer.width()) / 2, main.top() + (main.height() - outer.height()) / 2);
    }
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
    }
    CheckBoxOpen->setChecked(choices.openFolder);
    SpinEditJobs->setValue(choices.jobs);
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
    }
    choices.openFolder = CheckBoxOpen->isChecked();
    choices.jobs = SpinEditJobs->value();
    return choices;
}

void TFormOptions::RadioButtonNewClick()
{
    EditOutputDir->setEnabled(true);
    SpeedButtonOutputDir->setEnabled(true);
    CheckBoxOpen->setEnabled(true);
    EditOutputDir->selectAll();
}

void TFormOptions::RadioButtonSameClick()
{
    EditOutputDir->setEnabled(false);
    SpeedButtonOutputDir->setEnabled(false);
    CheckBoxOpen->setEnabled(false);
}

void TFormOptions::TrackBarBitrateChange()
{
    LabelBitrate->setText(tr("Current bitrate: %1 kbit").arg(OptionsChoices::bitrateText(TrackBarBitrate->value())));
}

void TFormOptions::SpeedButtonOutputDirClick()
{
    const QString start = Text::trimmed(EditOutputDir->text()).isEmpty() ? QString() : EditOutputDir->text();
    const QString chosen = m_folderPicker(this, FolderPickerTitle, start);
    if (!chosen.isEmpty())
        EditOutputDir->setText(Paths::withDelimiter(chosen));
}
