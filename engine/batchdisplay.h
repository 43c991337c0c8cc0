#pragma once

#include <QString>

struct FileOutcome;

/** What the batch shows while it runs. */
class BatchDisplay
{
public:
    virtual ~BatchDisplay() = default;

    /** The status line naming the file being worked on. */
    virtual void setWorkingText(const QString &text) = 0;
    /** The hidden batch percentage label. */
    virtual void setBatchText(const QString &text) = 0;
    virtual void setRemainingText(const QString &text) = 0;
    /** The batch gauge, 0 to 1000. */
    virtual void setGauge(int value) = 0;
    virtual void setTrayTip(const QString &text) = 0;
    /** A batch started or ended: the batch's progress is shown on the desktop only in between. */
    virtual void setBatchRunning(bool running) = 0;
    /** A file of the batch ended. The window tells it by the file's row, which goes or moves to the end. */
    virtual void showFileEnded(const FileOutcome &) {}
};
