#pragma once

#include "dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

/** A question the program is about to ask, as a test sees it. */
struct MessageRequest
{
    enum class Type { AppMessageBox, CustomDialog, LogViewer };
    Type type = Type::AppMessageBox;
    QString text;
    QString caption;
    int flags = 0;
    DialogKind kind = DialogKind::Custom;
    QStringList buttonTexts;
    int buttons = 0;
};

/**
 * Replaces every message box and dialog of the programs by a function that answers it; tests install one so
 * that no modal box ever waits for a person. An empty function restores the real boxes.
 */
void setMessageAnswerer(std::function<int(const MessageRequest &)> answerer);

/** Shows a modal window unless a test answers in its place; returns the answer or the window's result. */
int showModal(const MessageRequest &request, const std::function<int()> &show);

/** The system message box: flags choose icon and buttons; returns the system's button id. */
int ShowAppMessageBox(const QString &text, const QString &caption, int flags);

/**
 * The standard dialog of the kind with the given buttons, its first buttons relabelled with the non-empty
 * texts, after the beep that matches the kind; returns the button result, Cancel when closed otherwise.
 */
int ShowCustomMessageDlg(const QString &message, const QString &caption, DialogKind kind,
                         const QStringList &buttonTexts, int buttons);

/** The hourglass while files are taken in; pairs nest, and the last EndBusy brings the pointer back. */
void BeginBusy();
void EndBusy();

/**
 * Replaces the open dialog's showing by a function that chooses in a person's place (tests); it sees the dialog
 * as the program prepared it and returns the chosen names. An empty function restores the real dialog.
 */
void setOpenDialogAnswerer(std::function<QStringList(QFileDialog &)> answerer);

/** Shows the open dialog modally; returns the chosen names, none when it was cancelled. */
QStringList runOpenDialog(QFileDialog &dialog);
