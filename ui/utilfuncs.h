#pragma once

#include "dialogs.h"

#include <QString>
#include <QStringList>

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
