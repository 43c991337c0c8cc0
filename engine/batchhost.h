#pragma once

#include "batchdisplay.h"
#include "dialogs.h"

#include <QStringList>

#include <exception>

/** What the batch needs of the window beyond its display: questions, the log viewer and window effects. */
class BatchHost : public BatchDisplay
{
public:
    virtual int showAppMessageBox(const QString &text, const QString &caption, int flags) = 0;
    virtual int showCustomMessageDlg(const QString &message, const QString &caption, DialogKind kind,
                                     const QStringList &buttonTexts, int buttons) = 0;
    /** The log viewer, modal, filled with the run log's lines. */
    virtual void showLog(const QStringList &lines) = 0;
    /** The enabling rules of the window's actions. */
    virtual void refreshActions() = 0;
    virtual void saveFileList() = 0;
    /** Posts the window message that starts the next file once the current handlers have returned. */
    virtual void postStartNext(int message) = 0;
    /** Plays a sound file to its end. */
    virtual void playSound(const QString &path) = 0;
    virtual void openFolder(const QString &folder) = 0;
    /** The exit-when-done box of the window. */
    virtual bool exitWhenDoneTicked() const = 0;
    virtual void closeWindow() = 0;
    /** The error report for an error no handler caught. */
    virtual void reportError(std::exception_ptr error) = 0;
};
