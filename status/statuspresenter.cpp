/*
 * Hands the display the texts and gauge value for each stage of a batch, worded by BatchTexts and
 * scaled by BatchFigures. Both references are kept rather than copied, so the program description
 * and the display have to outlive the presenter.
 */
#include "statuspresenter.h"

#include "batchfigures.h"
#include "batchtexts.h"
#include "programdescription.h"

StatusPresenter::StatusPresenter(const ProgramDescription &program, StatusDisplay &display)
    : m_program(program)
    , m_display(display)
{}

void StatusPresenter::batchStarted()
{
    m_display.setTrayTip(BatchTexts::Starting);
}

void StatusPresenter::workingOn(const WorkingOn &files)
{
    m_display.setWorkingText(BatchTexts::workingOn(files));
}

void StatusPresenter::progress(const BatchProgress &progress)
{
    m_display.setBatchText(BatchTexts::percent(progress.percent));
    m_display.setGauge(BatchFigures::gaugeValue(progress.percent));
    // An empty optional leaves the last tooltip standing, and likewise the remaining time below.
    if (const auto tip = BatchTexts::trayTip(m_program, progress))
        m_display.setTrayTip(*tip);
    if (const auto remaining = BatchTexts::remaining(progress))
        m_display.setRemainingText(*remaining);
}

void StatusPresenter::batchEnded(const BatchSummary &summary)
{
    // Every file converted: the gauge empties and the remaining time makes way for the finished label.
    if (summary.allConverted) {
        m_display.setBatchText(BatchTexts::percent(100));
        m_display.setGauge(0);
        m_display.setRemainingText(m_program.finishedLabel);
    }
    // Checked apart from allConverted: the two conditions are independent of each other.
    if (summary.ending == BatchSummary::Ending::Finished)
        m_display.setTrayTip(m_program.finishedTip);
}
