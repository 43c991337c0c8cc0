#include "filelistview.h"

#include <QDragEnterEvent>
#include <QPainter>

FileListView::FileListView(QWidget *parent)
    : QTreeView(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

bool FileListView::ownRows(const QDropEvent *event) const
{
    return event->source() == this;
}

void FileListView::showLanded(int row)
{
    if (row < 0)
        return;
    selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    selectionModel()->clearCurrentIndex();
}

void FileListView::setDropTarget(int row)
{
    if (row == m_dropTarget)
        return;
    m_dropTarget = row;
    viewport()->update();
}

void FileListView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the list's own rows are dragged here; anything else is left to the window, which takes files from
    // outside the program and refuses the rest.
    if (ownRows(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dragMoveEvent(QDragMoveEvent *event)
{
    // Over the empty area the mark stays on the last row passed.
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid())
        setDropTarget(under.row());
    // A copy as far as the drag is concerned: the model moves the row itself, the view removes nothing.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FileListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (m_dropTarget >= 0)
        m_rememberedTarget = m_dropTarget;
    setDropTarget(-1);
    QTreeView::dragLeaveEvent(event);
}

void FileListView::dropEvent(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const int target = m_dropTarget >= 0 ? m_dropTarget : m_rememberedTarget;
    const bool below = !indexAt(event->position().toPoint()).isValid();
    const int row = currentIndex().row();
    setDropTarget(-1);
    m_rememberedTarget = -1;
    if (target >= 0 && row >= 0)
        emit rowDropped(row, target, below);
}

void FileListView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (m_dropTarget < 0 || !model())
        return;
    const QRect row = visualRect(model()->index(m_dropTarget, 0));
    if (!row.isValid())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRect(0, row.top(), viewport()->width() - 1, row.height() - 1));
}
