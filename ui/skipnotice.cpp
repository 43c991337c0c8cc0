/*
 * Shows a passing label over the bottom of the list, outside any layout, so an event filter on the
 * list has to move it when the list is resized. tell fills, announces and places the label, then
 * starts the timer; the timeout and dismiss both end in the same hiding step.
 */
#include "skipnotice.h"

#include "accessibility.h"

#include <QEvent>

#include <cstdio>

SkipNotice::SkipNotice(QWidget *list, Announcer &announcer)
    : QLabel(list)
    , m_list(list)
    , m_announcer(announcer)
{
    setObjectName(QStringLiteral("SkipNotice"));
    setAccessibleName(tr("Files not added"));
    setWordWrap(true);
    setMargin(4);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::StyledPanel);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(ShowMs);
    connect(&m_timer, &QTimer::timeout, this, &SkipNotice::dismiss);
    list->installEventFilter(this);
}

void SkipNotice::tell(const QList<FileIntake::Skipped> &skipped, const QString &lossy)
{
    // With nothing to report, a notice already showing keeps its text and its remaining time.
    if (skipped.isEmpty() && lossy.isEmpty())
        return;
    for (const FileIntake::Skipped &file : skipped)
        std::fprintf(stderr, "%s\n", FileIntake::skippedLine(file).toLocal8Bit().constData());
    std::fflush(stderr);
    QStringList lines;
    if (!skipped.isEmpty())
        lines.append(FileIntake::skippedSummary(skipped));
    if (!lossy.isEmpty())
        lines.append(lossy);
    setText(lines.join(u'\n'));
    m_announcer.say(text());
    // Placed after the text is set, because the height depends on how that text wraps.
    place();
    show();
    raise();
    // Starting a running timer restarts it, so a second notice gets its full time.
    m_timer.start();
}

void SkipNotice::dismiss()
{
    m_timer.stop();
    hide();
}

bool SkipNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::Resize && isVisible())
        place();
    return QLabel::eventFilter(watched, event);
}

void SkipNotice::place()
{
    // In a list 300 wide and 200 high, a text needing 40 lies at (4, 156), 292 wide.
    const int width = m_list->width() - 8;
    const int height = heightForWidth(width);
    setGeometry(4, m_list->height() - height - 4, width, height);
}
