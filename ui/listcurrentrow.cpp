#include "listcurrentrow.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

#include <algorithm>

ListCurrentRow::ListCurrentRow(QAbstractItemView &view, const QString &name)
    : QObject(&view)
    , m_view(view)
    , m_name(name)
{
    QAbstractItemModel *model = view.model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListCurrentRow::rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListCurrentRow::rowsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ListCurrentRow::rowsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &ListCurrentRow::rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ListCurrentRow::rowsChanged);
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            m_lastRow = current.row();
    });
    view.installEventFilter(this);
    rowsChanged();
}

QString ListCurrentRow::countText(int rows)
{
    return rows == 1 ? tr("1 file") : tr("%1 files").arg(rows);
}

void ListCurrentRow::rowsChanged()
{
    m_view.setAccessibleName(m_name + QStringLiteral(", ") + countText(m_view.model()->rowCount()));
    // Once the rows have settled: a batch removes and moves many of them in one step.
    if (m_due)
        return;
    m_due = true;
    QTimer::singleShot(0, this, [this] {
        m_due = false;
        keep();
    });
}

void ListCurrentRow::keep()
{
    const int rows = m_view.model()->rowCount();
    if (rows == 0 || m_view.currentIndex().isValid())
        return;
    // Current without being selected: the rows a user chose stay as they were.
    const QModelIndex row = m_view.model()->index(std::clamp(m_lastRow, 0, rows - 1), 0);
    m_view.selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
}

bool ListCurrentRow::eventFilter(QObject *watched, QEvent *event)
{
    // Before the view gives the focus to its current row, which a screen reader then reads.
    if (watched == &m_view && event->type() == QEvent::FocusIn)
        keep();
    return QObject::eventFilter(watched, event);
}
