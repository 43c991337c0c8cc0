#include "batchview.h"

#include "accessibility.h"
#include "batchtexts.h"
#include "desktopintegration.h"
#include "dialogtexts.h"
#include "filelistmodel.h"
#include "paths.h"
#include "programdescription.h"
#include "soundplayer.h"
#include "tformmain.h"
#include "tglobalvars.h"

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
    , m_status(m_program, *this)
    , m_notices(window.announcer(), this)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { flush(); });
}

void BatchView::batchStarted(qint32)
{
    // The marks of the last batch's failures go as the next one starts.
    m_window.fileListModel().clearFailures();
    m_notices.batchStarted();
    m_status.batchStarted();
    m_batchRunning = true;
    m_window.ActionListUpdate();
}

void BatchView::workingOn(const WorkingOn &files)
{
    m_status.workingOn(files);
    m_notices.workingOn(files);
}

void BatchView::progress(const BatchProgress &progress)
{
    m_status.progress(progress);
    if (const std::optional<QString> remaining = BatchTexts::remaining(progress))
        m_notices.remaining(*progress.remainingDays * 86400.0,
                            m_window.LabelRemainingLabel->text() + u' ' + *remaining);
}

void BatchView::setWorkingText(const QString &text)
{
    // The status line names a file as it starts, however short it is; the figures below it keep their pace. While
    // the batch runs, its notices tell a screen reader of each file.
    if (m_window.LabelWorking->text() != text) {
        m_window.LabelWorking->setText(text);
        if (!m_batchRunning)
            m_window.announcer().say(text);
    }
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

void BatchView::setTrayTip(const QString &text)
{
    m_desktop.setToolTip(text);
}

void BatchView::fileEnded(const FileOutcome &outcome)
{
    // A failed file's row, moved to the end, says why until the next batch starts.
    if (outcome.kind == FileVerdict::Kind::Failed && outcome.failure)
        m_window.fileListModel().markFailed(outcome.entry, outcome.failure->text());
    if (outcome.kind == FileVerdict::Kind::Failed && outcome.failure)
        m_notices.fileFailed(Paths::fileNameOf(outcome.sourcePath), outcome.failure->text());
    // The decoder brings the window's actions up to date as soon as a file has ended.
    if (m_program.refreshesActionsWhenFileEnds)
        m_window.ActionListUpdate();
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
    if (pending.batch)
        m_window.LabelBatch->setText(*pending.batch);
    if (pending.remaining) {
        m_window.LabelBatchRemaining->setText(*pending.remaining);
    }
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

void BatchView::startRefused(StartRefusal refusal, const QString &detail, const QString &reason)
{
    const QString text = BatchTexts::refusal(m_program, refusal, detail, reason);
    if (text.isEmpty())
        return;
    if (refusal == StartRefusal::SameInputAndOutput) {
        m_window.prompter().messageDialog(text, DialogTexts::InformationCaption, DialogKind::Information, {},
                                          DialogButton::Ok);
        return;
    }
    m_window.prompter().messageBox(text, DialogTexts::HintCaption,
                                   MessageBoxFlags::IconExclamation | MessageBoxFlags::Ok);
}

void BatchView::askOverwrite(const QString &outputPath, std::function<void(OverwriteAnswer)> answer)
{
    switch (m_window.prompter().messageDialog(
        DialogTexts::OverwriteQuestion.arg(outputPath), DialogTexts::OverwriteCaption, DialogKind::Confirmation, {},
        DialogButton::Yes | DialogButton::No | DialogButton::Cancel | DialogButton::YesToAll)) {
    case DialogResult::Yes:
        answer(OverwriteAnswer::Yes);
        break;
    case DialogResult::YesToAll:
        answer(OverwriteAnswer::YesToAll);
        break;
    case DialogResult::No:
        answer(OverwriteAnswer::No);
        break;
    default:
        answer(OverwriteAnswer::Cancel); // Cancel, or the box closed
        break;
    }
}

void BatchView::askStop(std::function<void(StopAnswer)> answer)
{
    // "Stop now" and "When done" stand on the Yes and No buttons; Cancel keeps its own caption.
    switch (m_window.prompter().messageDialog(m_program.cancelQuestion, DialogTexts::QuestionCaption,
                                              DialogKind::Confirmation, {DialogTexts::StopNow, DialogTexts::WhenDone},
                                              DialogButton::Yes | DialogButton::No | DialogButton::Cancel)) {
    case DialogResult::Yes:
        answer(StopAnswer::StopNow);
        break;
    case DialogResult::No:
        answer(StopAnswer::WhenDone);
        break;
    default:
        answer(StopAnswer::GoOn);
        break;
    }
}

void BatchView::offerLog(const QStringList &lines, std::function<void()> done)
{
    const auto offer = [this, lines, done = std::move(done)] {
        if (m_window.prompter().messageBox(DialogTexts::ViewLogQuestion, DialogTexts::ViewLogCaption,
                                           MessageBoxFlags::IconExclamation | MessageBoxFlags::YesNoCancel) ==
            DialogResult::Yes)
            m_window.prompter().showLog(m_program.logCaption, lines, &m_window);
        done();
    };
    // The batch's last news (the starts of the files after a failure, when they were quick) is said before the
    // question: held over it, it would come after the log was read, and said over it, it would cut the question off.
    Announcer &announcer = m_window.announcer();
    if (announcer.isQuiet() || announcer.isHeld()) {
        offer();
        return;
    }
    auto *waiting = new QObject(this);
    connect(&announcer, &Announcer::quietened, waiting, [waiting, offer] {
        delete waiting;
        offer();
    });
}

void BatchView::batchEnded(const BatchSummary &summary)
{
    if (summary.ending == BatchSummary::Ending::Finished) {
        const TGlobalVars &settings = m_window.globals();
        if (settings.PlaySound)
            playSoundSynchronously(m_window.session().folders().programFolder() + BatchTexts::CompletionSound);
        if (settings.AutoOpen)
            QDesktopServices::openUrl(QUrl::fromLocalFile(settings.OutDir));
    }
    m_notices.batchEnded();
    // What the batch reported last goes before the idle texts of the window replace it; the taskbar forgets it.
    m_batchRunning = false;
    m_status.batchEnded(summary);
    flush();
    m_desktop.clearProgress();
    if (summary.ending != BatchSummary::Ending::Finished)
        return;
    // A user who is not looking at the window needs telling: it is in the tray, minimised or behind another one.
    if (!m_desktop.windowInFront())
        m_desktop.notify(m_program.title, BatchTexts::endNotice(m_program, summary), BatchTexts::endCounts(summary));
}

void BatchView::finished(const BatchSummary &summary)
{
    m_window.batchFinished(summary);
}

void BatchView::errorRaised(std::exception_ptr error)
{
    // Later: the report is modal, and the batch's step that raised it must not run again inside it. It is open from
    // now, so that an exit when done waits for it.
    m_window.prompter().askLater(&m_window, [this, error] { m_window.AppException(error); });
}
