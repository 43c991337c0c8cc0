#pragma once

#include <QString>

/** What the batch shows while it runs: the window's batch view implements it, tests record it. */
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
};
