#include "listcurrentrow.h"

#include <QAbstractItemView>
#include <QAccessible>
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
    return rows == 1 ? tr("1 file") : tr("%n files", nullptr, rows);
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

void ListCurrentRow::tellCurrent()
{
    const QModelIndex current = m_view.currentIndex();
    if (!QAccessible::isActive() || !current.isValid() || !m_view.hasFocus())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&m_view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(&m_view, QAccessible::Focus);
    focus.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

bool ListCurrentRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_view)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Before the view takes the focus: a list entered with no current row would make its first one current
        // and tell it, a list with one tells only itself. After the list itself is told, its row is.
        keep();
        QTimer::singleShot(0, this, &ListCurrentRow::tellCurrent);
    }
    return QObject::eventFilter(watched, event);
}
