#pragma once

#include "batchhost.h"

#include <QElapsedTimer>
#include <QObject>

#include <optional>

class DesktopIntegration;
class QTimer;
class TFormMain;
struct ProgramDescription;

/**
 * The batch's side of the main window: it shows what the batch reports in the status controls and on the desktop
 * (tray tooltip, taskbar progress, the notification at the end), asks the batch's questions over the window, and
 * passes the batch's requests on to it. While a batch runs the status texts are paced, so a fast converter does
 * not cost a paint per line; outside a batch they show at once, in the order they come.
 */
class BatchView final : public QObject, public BatchHost
{
    Q_OBJECT

public:
    BatchView(TFormMain &window, DesktopIntegration &desktop);

    void setWorkingText(const QString &text) override;
    void setBatchText(const QString &text) override;
    void setRemainingText(const QString &text) override;
    void setGauge(int value) override;
    void setTrayTip(const QString &text) override;
    void setBatchRunning(bool running) override;
    void tellStartRefused(StartRefusal refusal, const QString &detail) override;
    OverwriteAnswer askOverwrite(const QString &outputPath) override;
    StopAnswer askStop() override;
    bool askAbortAndExit() override;
    void tellBatchFinished(const QString &summary) override;
    bool askViewLog() override;
    void showLog(const QStringList &lines) override;
    void refreshActions() override;
    void playSound(const QString &path) override;
    void openFolder(const QString &folder) override;
    bool exitWhenDoneTicked() const override;
    void closeWindow() override;
    void reportError(std::exception_ptr error) override;

private:
    void schedule();
    /** Shows pending texts now. */
    void flush();

    TFormMain &m_window;
    const ProgramDescription &m_program;
    DesktopIntegration &m_desktop;
    struct Pending
    {
        std::optional<QString> working;
        std::optional<QString> batch;
        std::optional<QString> remaining;
        std::optional<int> gauge;
    };
    Pending m_pending;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_lastShown;
    bool m_batchRunning = false;
};
