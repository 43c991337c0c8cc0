#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;

/**
 * Keeps a list's current row while it has rows: a screen reader reads the current row when the keyboard enters the
 * list and as the arrows move it, and a list without one is met with silence, as after a batch that took every row
 * but a failed one. The list's accessible name carries its count, which a reader says once as the keyboard enters
 * the list, not at every row. The view itself tells a reader of its current row only when the row changes, not as
 * the keyboard enters the list with one already current: that is told here.
 */
class ListCurrentRow final : public QObject
{
    Q_OBJECT

public:
    /** name: the list's accessible name, to which the count is added. */
    ListCurrentRow(QAbstractItemView &view, const QString &name);

    /** Makes a row current when none is: the one nearest to the last current row. */
    void keep();
    /** "5 files", "1 file". */
    static QString countText(int rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rowsChanged();
    /** Tells a screen reader of the current row, as the view does when the row changes. */
    void tellCurrent();

    QAbstractItemView &m_view;
    QString m_name;
    int m_lastRow = 0;
    bool m_due = false;
};
