#pragma once

#include <QCoreApplication>

class AnchoredLayout;
class FileListModel;
class FileListView;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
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

    QLabel *Image1 = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnOptions = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    FileListView *ListViewFiles = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *LabelWorking = nullptr;
    QLabel *LabelRemainingLabel = nullptr;
    QLabel *LabelBatchRemaining = nullptr;
    QLabel *LabelBatch = nullptr;
    QProgressBar *ProgressBarBatch = nullptr;
    QPushButton *btnDecode = nullptr;
    QPushButton *btnCancel = nullptr;
    QCheckBox *CheckBoxCloseApp = nullptr;

    QAction *ActionAddFiles = nullptr;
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

protected:
    /** Makes every control as a child of the form and places it in the layout. */
    void setupUi(QWidget &form, AnchoredLayout &layout, const ProgramDescription &program, FileListModel &fileList);
};
