#include "filelistview.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

FileListView::FileListView(QWidget *parent)
    : QTreeView(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QStringList FileListView::localFiles(const QMimeData *mimeData)
{
    QStringList paths;
    if (!mimeData || !mimeData->hasUrls())
        return paths;
    for (const QUrl &url : mimeData->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

bool FileListView::ownRows(const QDropEvent *event) const
{
    return event->source() == this;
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
    // Drags from anywhere else inside the program are refused; files from outside are taken.
    if (ownRows(event) || (!event->source() && !localFiles(event->mimeData()).isEmpty()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (ownRows(event)) {
        // Over the empty area the mark stays on the last row passed.
        const QModelIndex under = indexAt(event->position().toPoint());
        if (under.isValid())
            setDropTarget(under.row());
        // A copy as far as the drag is concerned: the model moves the row itself, the view removes nothing.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->acceptProposedAction();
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
    if (!ownRows(event)) {
        const QStringList paths = localFiles(event->mimeData());
        event->acceptProposedAction();
        if (!paths.isEmpty())
            emit filesDropped(paths);
        return;
    }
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
