#pragma once

#include "batchhost.h"

#include <QString>

struct ProgramDescription;

/** Where the window shows a batch's state: the status labels, the gauge and the tray's tooltip. */
class StatusDisplay
{
public:
    virtual ~StatusDisplay() = default;

    /** The status line naming the files being worked on. */
    virtual void setWorkingText(const QString &text) = 0;
    /** The hidden batch percentage label. */
    virtual void setBatchText(const QString &text) = 0;
    virtual void setRemainingText(const QString &text) = 0;
    /** The batch gauge, 0 to 1000. */
    virtual void setGauge(int value) = 0;
    virtual void setTrayTip(const QString &text) = 0;
};

/**
 * Turns what a batch reports into the window's texts, in the program's words: the status line, the batch label and
 * gauge, the remaining time and the tray's tooltip, from the batch's start to its end.
 */
class StatusPresenter final
{
public:
    StatusPresenter(const ProgramDescription &program, StatusDisplay &display);

    void batchStarted();
    void workingOn(const WorkingOn &files);
    void progress(const BatchProgress &progress);
    void batchEnded(const BatchSummary &summary);

private:
    const ProgramDescription &m_program;
    StatusDisplay &m_display;
};
