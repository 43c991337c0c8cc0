#pragma once

#include "optionschoices.h"
#include "translatedtext.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class BitrateSlider;
class QSpinBox;
class QToolButton;
struct ProgramDescription;

/**
 * The options dialog: where the files go, what happens at the end of a batch and, in the encoder, the bitrate
 * (constant, or LAME's quality scale) and channel mode. It shows OptionsChoices and hands them back; the caller stores
 * them only after OK.
 */
class TFormOptions final : public QDialog
{
    Q_OBJECT

public:
    /** Picks a folder: the dialog's window, the picker's title and the folder to start in (none when empty). */
    using FolderPicker = std::function<QString(QWidget *, const QString &, const QString &)>;

    TFormOptions(const ProgramDescription &program, QWidget *owner);

    void LoadFromSettings(const OptionsChoices &choices);
    OptionsChoices StoreToSettings() const;

    /** Replaces the folder picker (tests pick in a person's place). */
    void setFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }
    /** What "&Help" does; an error it raises reaches the error report. */
    void setHelp(std::function<void()> help) { m_help = std::move(help); }
    /** The name a pattern gives the first listed file, for the line under the pattern; empty when none is listed. */
    void setNamePreview(std::function<QString(const QString &)> preview);

    static constexpr TranslatedText FolderPickerTitle{
        "TFormOptions", QT_TRANSLATE_NOOP("TFormOptions", "Choose folder where decoded waves should be saved:")};

    /**
     * The dialog's size for a screen's free area: the full size where it fits with its frame, else as high as
     * the area allows and wider by the scroll bar the rows then need.
     */
    static QSize fittedSize(const QSize &full, const QSize &frame, const QRect &area, int scrollBarWidth);

    /** Holds every row above the buttons; scrolls only where the screen is too small for them. */
    QScrollArea *ScrollBoxRows = nullptr;

    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButtonSame = nullptr;
    QRadioButton *RadioButtonNew = nullptr;
    QLineEdit *EditOutputDir = nullptr;
    QToolButton *SpeedButtonOutputDir = nullptr;
    QCheckBox *CheckBoxOpen = nullptr;
    QCheckBox *CheckBoxKeepFolders = nullptr;
    QGroupBox *GroupBoxBitrate = nullptr;
    QRadioButton *RadioButtonConstant = nullptr;
    QLabel *LabelBitrate = nullptr;
    BitrateSlider *TrackBarBitrate = nullptr;
    QRadioButton *RadioButtonVariable = nullptr;
    QComboBox *ComboBoxVBRQuality = nullptr;
    QLabel *LabelVBRQuality = nullptr;
    /** What the chosen quality level is for. */
    QLabel *LabelVBRUse = nullptr;
    QLabel *LabelMode = nullptr;
    QComboBox *ComboBoxMode = nullptr;
    QCheckBox *CheckBoxDeleteFileAfterProcessing = nullptr;
    QCheckBox *CheckBoxPlaySound = nullptr;
    QLabel *LabelJobs = nullptr;
    QSpinBox *SpinEditJobs = nullptr;
    QLabel *LabelExisting = nullptr;
    /** Ask, Skip, Replace: TSettings::Existing. */
    QComboBox *ComboBoxExisting = nullptr;
    QLabel *LabelNamePattern = nullptr;
    QLineEdit *EditNamePattern = nullptr;
    /** The name the pattern gives the first listed file. */
    QLabel *LabelNamePreview = nullptr;
    /** The encoder's only. */
    QCheckBox *CheckBoxReplayGain = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *SpeedButton3 = nullptr;

private:
    /** Gives every control the dialog's font and room for its whole text; says how much wider the rows became. */
    int fitTexts(QWidget &rows, const QFont &font);
    void fitRows(const QSize &size);
    void RadioButtonNewClick();
    void RadioButtonSameClick();
    void TrackBarBitrateChange();
    /** The slider and its labels serve the constant bitrate, the quality list the variable one. */
    void BitrateKindChange();
    void VBRQualityChange();
    void SpeedButtonOutputDirClick();
    void NamePatternChange();

    bool m_encoder;
    QList<QWidget *> m_constantControls;
    /** The constant bitrate's scale ends, kept at the right edge. */
    QLabel *m_goodQuality = nullptr;
    QLabel *m_bigFile = nullptr;
    FolderPicker m_folderPicker;
    std::function<void()> m_help;
    std::function<QString(const QString &)> m_namePreview;
};
