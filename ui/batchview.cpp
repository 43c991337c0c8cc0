#include "batchview.h"

#include "accessibility.h"
#include "batchtexts.h"
#include "desktopintegration.h"
#include "dialogtexts.h"
#include "programdescription.h"
#include "soundplayer.h"
#include "tformmain.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

namespace {

/** The status texts change about once a second while a batch runs, as LAME's output is handed over. */
constexpr int DisplayIntervalMs = 1000;
/**
 * Output handed over a little early is shown at once rather than by a timer of its own: the window then wakes
 * once for both.
 */
constexpr int DisplayEarlyMs = 100;

} // namespace

BatchView::BatchView(TFormMain &window, DesktopIntegration &desktop)
    : QObject(&window)
    , m_window(window)
    , m_program(window.program())
    , m_desktop(desktop)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { flush(); });
}

void BatchView::setWorkingText(const QString &text)
{
    m_pending.working = text;
    schedule();
}

void BatchView::setBatchText(const QString &text)
{
    m_pending.batch = text;
    schedule();
}

void BatchView::setRemainingText(const QString &text)
{
    m_pending.remaining = text;
    schedule();
}

void BatchView::setGauge(int value)
{
    m_pending.gauge = value;
    schedule();
}

void BatchView::schedule()
{
    if (!m_batchRunning) {
        flush();
        return;
    }
    if (m_timer->isActive())
        return;
    const qint64 since = m_lastShown.isValid() ? m_lastShown.elapsed() : DisplayIntervalMs;
    if (since >= DisplayIntervalMs - DisplayEarlyMs)
        flush();
    else
        m_timer->start(int(DisplayIntervalMs - since));
}

void BatchView::flush()
{
    m_timer->stop();
    m_lastShown.start();
    Pending pending;
    std::swap(pending, m_pending);
    if (pending.working)
        m_window.LabelWorking->setText(*pending.working);
    if (pending.batch)
        m_window.LabelBatch->setText(*pending.batch);
    if (pending.remaining)
        m_window.LabelBatchRemaining->setText(*pending.remaining);
    if (pending.gauge) {
        // A gauge repaints itself at once on a new value; held back, it paints with the labels in one pass.
        QProgressBar *gauge = m_window.ProgressBarBatch;
        gauge->setUpdatesEnabled(false);
        gauge->setValue(*pending.gauge);
        gauge->setUpdatesEnabled(true);
        if (m_batchRunning)
            m_desktop.setProgress(*pending.gauge / double(gauge->maximum()));
    }
}

void BatchView::setTrayTip(const QString &text)
{
    m_desktop.setToolTip(text);
}

void BatchView::tellStartRefused(StartRefusal refusal, const QString &detail)
{
    const int hint = MessageBoxFlags::IconExclamation | MessageBoxFlags::Ok;
    switch (refusal) {
    case StartRefusal::ConverterMissing:
        m_window.prompter().messageBox(BatchTexts::ConverterMissing.arg(detail), DialogTexts::HintCaption, hint);
        break;
    case StartRefusal::NoFiles:
        m_window.prompter().messageBox(m_program.noFilesToConvert, DialogTexts::HintCaption, hint);
        break;
    case StartRefusal::SameInputAndOutput:
        m_window.prompter().messageDialog(BatchTexts::SameInputOutput, DialogTexts::InformationCaption,
                                          DialogKind::Information, {}, DialogButton::Ok);
        break;
    }
}

OverwriteAnswer BatchView::askOverwrite(const QString &outputPath)
{
    switch (m_window.prompter().messageDialog(
        DialogTexts::OverwriteQuestion.arg(outputPath), DialogTexts::OverwriteCaption, DialogKind::Confirmation, {},
        DialogButton::Yes | DialogButton::No | DialogButton::Cancel | DialogButton::YesToAll)) {
    case DialogResult::Yes:
        return OverwriteAnswer::Yes;
    case DialogResult::YesToAll:
        return OverwriteAnswer::YesToAll;
    default:
        return OverwriteAnswer::No; // No, Cancel, or the box closed
    }
}

StopAnswer BatchView::askStop()
{
    // "Stop now" and "When done" stand on the Yes and No buttons; Cancel keeps its own caption.
    switch (m_window.prompter().messageDialog(m_program.cancelQuestion, DialogTexts::QuestionCaption,
                                              DialogKind::Confirmation, {DialogTexts::StopNow, DialogTexts::WhenDone},
                                              DialogButton::Yes | DialogButton::No | DialogButton::Cancel)) {
    case DialogResult::Yes:
        return StopAnswer::StopNow;
    case DialogResult::No:
        return StopAnswer::WhenDone;
    default:
        return StopAnswer::GoOn;
    }
}

bool BatchView::askAbortAndExit()
{
    return m_window.prompter().messageDialog(DialogTexts::AbortQuestion, DialogTexts::WarningCaption,
                                             DialogKind::Warning, {},
                                             DialogButton::Ok | DialogButton::Cancel) == DialogResult::Ok;
}

bool BatchView::askViewLog()
{
    return m_window.prompter().messageBox(DialogTexts::ViewLogQuestion, DialogTexts::ViewLogCaption,
                                          MessageBoxFlags::IconExclamation | MessageBoxFlags::YesNoCancel) ==
           DialogResult::Yes;
}

void BatchView::showLog(const QStringList &lines)
{
    m_window.prompter().showLog(m_program.logCaption, lines, &m_window);
}

void BatchView::setBatchRunning(bool running)
{
    m_batchRunning = running;
    // What the batch reported last goes before the idle texts of the window replace it; the taskbar forgets it.
    if (!running) {
        flush();
        m_desktop.clearProgress();
    }
}

void BatchView::refreshActions()
{
    m_window.ActionListUpdate();
}

void BatchView::tellBatchFinished(const QString &summary)
{
    // Only a user who sent the window away needs telling.
    if (!m_window.isVisible() || m_window.isMinimized())
        m_desktop.notify(m_program.title, summary);
}

void BatchView::playSound(const QString &path)
{
    playSoundSynchronously(path);
}

void BatchView::openFolder(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool BatchView::exitWhenDoneTicked() const
{
    return m_window.CheckBoxCloseApp->isChecked();
}

void BatchView::closeWindow()
{
    m_window.close();
}

void BatchView::reportError(std::exception_ptr error)
{
    m_window.AppException(error);
}
