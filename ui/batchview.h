#pragma once

#include "batchhost.h"
#include "batchnotices.h"
#include "statuspresenter.h"

#include <QElapsedTimer>
#include <QObject>

#include <optional>

class DesktopIntegration;
class QTimer;
class TFormMain;
struct ProgramDescription;

/**
 * The window's presenter of the batch: it turns what the batch reports into the status controls' texts and the
 * desktop's (tray tooltip, taskbar progress, the notification, sound and folder at the end), and puts the batch's
 * questions to the user over the window. While a batch runs the status texts are paced, so a fast converter does
 * not cost a paint per line; outside a batch they show at once, in the order they come.
 */
class BatchView final : public QObject, public BatchHost, private StatusDisplay
{
    Q_OBJECT

public:
    BatchView(TFormMain &window, DesktopIntegration &desktop);

    void startRefused(StartRefusal refusal, const QString &detail, const QString &reason) override;
    void outputKept(const QString &, const QString &) override {}
    /** The run log tells it; the window's own texts stay on the files. */
    void folderMade(const MadeFolder &) override {}
    void batchStarted(qint32 totalFiles) override;
    void workingOn(const WorkingOn &files) override;
    void progress(const BatchProgress &progress) override;
    void fileEnded(const FileOutcome &outcome) override;
    /** The run log tells it, in the window's words. */
    void albumGainNotWritten(const QString &) override {}
    void batchEnded(const BatchSummary &summary) override;
    void finished(const BatchSummary &summary) override;
    void errorRaised(std::exception_ptr error) override;
    void askOverwrite(const QString &outputPath, std::function<void(OverwriteAnswer)> answer) override;
    void askStop(std::function<void(StopAnswer)> answer) override;
    void offerLog(const QStringList &lines, std::function<void()> done) override;

private:
    // The status controls, paced while a batch runs.
    void setWorkingText(const QString &text) override;
    void setBatchText(const QString &text) override;
    void setRemainingText(const QString &text) override;
    void setGauge(int value) override;
    void setTrayTip(const QString &text) override;
    void schedule();
    /** Shows pending texts now. */
    void flush();

    TFormMain &m_window;
    const ProgramDescription &m_program;
    DesktopIntegration &m_desktop;
    StatusPresenter m_status;
    /** What a screen reader is told of the batch. */
    BatchNotices m_notices;
    struct Pending
    {
        std::optional<QString> batch;
        std::optional<QString> remaining;
        std::optional<int> gauge;
    };
    Pending m_pending;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_lastShown;
    bool m_batchRunning = false;
};
