#pragma once

#include "fileintake.h"

#include <QLabel>

class Announcer;
#include <QTimer>

/**
 * Says, without a modal box and without stopping anything, which files an intake did not take, and which it took
 * that lose quality by converting: a line over the bottom of the file list for a few seconds or until the next
 * command, and every name not taken on standard error.
 */
class SkipNotice final : public QLabel
{
    Q_OBJECT

public:
    /** How long the line stays when nothing else happens. */
    static constexpr int ShowMs = 8000;

    /** list: the list view's viewport, which the line lies over. */
    explicit SkipNotice(QWidget *list, Announcer &announcer);

    /**
     * The intake's skipped files, and its line on the files added that lose quality by converting: nothing happens
     * when there is neither.
     */
    void tell(const QList<FileIntake::Skipped> &skipped, const QString &lossy = {});
    /** The line goes: the user has moved on. */
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_list;
    Announcer &m_announcer;
    QTimer m_timer;
};
