#pragma once

#include "accessibility.h"

#include <QCoreApplication>
#include <QToolButton>

class AnchoredLayout;
class FileListModel;
class FileListView;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;
struct ProgramDescription;

/**
 * The main window's form: its controls, actions and menus, made and placed as the window was drawn, with the
 * names the window has always given them. It connects nothing; the window binds them to its commands.
 */
class TFormMainUi
{
    Q_DECLARE_TR_FUNCTIONS(TFormMainUi)

public:
    /** How long a control's hint stays up. */
    static constexpr int HintPauseMs = 10000;

    // The bands behind the controls: background only.
    QWidget *Image1 = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnOptions = nullptr;
    /** "Help": looks like a label, works as a button that opens the help menu. */
    QToolButton *Label1 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Image3 = nullptr;
    FileListView *ListViewFiles = nullptr;
    QWidget *Image4 = nullptr;
    QLabel *LabelWorking = nullptr;
    QLabel *LabelRemainingLabel = nullptr;
    QLabel *LabelBatchRemaining = nullptr;
    QLabel *LabelBatch = nullptr;
    PercentGauge *ProgressBarBatch = nullptr;
    QPushButton *btnDecode = nullptr;
    QPushButton *btnCancel = nullptr;
    QCheckBox *CheckBoxCloseApp = nullptr;

    QAction *ActionAddFiles = nullptr;
    /** Beside the Parts' commands: a folder, taken as a drop takes it. */
    QAction *ActionAddFolder = nullptr;
    QAction *ActionRemove = nullptr;
    QAction *ActionClearList = nullptr;
    QAction *ActionOptions = nullptr;
    QAction *ActionDecode = nullptr;
    QAction *ActionCancel = nullptr;
    QAction *mnuStayontop = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *Contents1 = nullptr;
    QAction *Tr1 = nullptr;
    QAction *TechnicalSupport1 = nullptr;
    QAction *mnuWebSite = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QTimer *Timer1 = nullptr;

    /** The help label's text colour: blue while the pointer is over it, as a link shows. */
    void setHelpLabelHighlighted(bool highlighted);

protected:
    /** Makes every control as a child of the form and places it in the layout. */
    void setupUi(QWidget &form, AnchoredLayout &layout, const ProgramDescription &program, FileListModel &fileList);
    /**
     * Widens what a caption would not fit, as a translation's longer words need: the top row's buttons push the
     * ones after them aside, the batch's buttons grow to the left and the texts beside them give way. Captions
     * that fit keep the window as it was drawn.
     */
    void fitCaptions(AnchoredLayout &layout);
    /** Tab goes from the list's commands through the list to the batch's commands and the tray button. */
    void chainTabOrder(QWidget *trayButton);
};
