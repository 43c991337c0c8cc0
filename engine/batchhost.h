#pragma once

#include "batchdisplay.h"
#include "batchrun.h"

#include <QStringList>

#include <exception>

/** The answers to "overwrite the existing output?". */
enum class OverwriteAnswer { Yes, YesToAll, No };
/** Why a batch could not start; the user is told in the program's words. */
enum class StartRefusal { ConverterMissing, NoFiles, SameInputAndOutput };

/**
 * What the batch needs of the window beyond its display: the questions the user answers, the log viewer and
 * window effects. The answers come back in the batch's own terms; how a question is put is the window's matter.
 */
class BatchHost : public BatchDisplay
{
public:
    /** A start check failed; detail names the converter's path where it is missing. */
    virtual void tellStartRefused(StartRefusal refusal, const QString &detail) = 0;
    virtual OverwriteAnswer askOverwrite(const QString &outputPath) = 0;
    virtual StopAnswer askStop() = 0;
    /** Asked when the window is closed during a batch: true stops it and lets the window close. */
    virtual bool askAbortAndExit() = 0;
    /** The batch went through to its end; summary is what its last label says. */
    virtual void tellBatchFinished(const QString &summary) = 0;
    /** Offered when a file failed: true shows the log. */
    virtual bool askViewLog() = 0;
    /** The log viewer, modal, filled with the run log's lines. */
    virtual void showLog(const QStringList &lines) = 0;
    /** The enabling rules of the window's actions. */
    virtual void refreshActions() = 0;
    /** Plays a sound file to its end. */
    virtual void playSound(const QString &path) = 0;
    virtual void openFolder(const QString &folder) = 0;
    /** The exit-when-done box of the window. */
    virtual bool exitWhenDoneTicked() const = 0;
    virtual void closeWindow() = 0;
    /** The error report for an error no handler caught. */
    virtual void reportError(std::exception_ptr error) = 0;
};
