#include "filelistview.h"

#include "filelistmodel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

/**
 * Marks a file that failed in this batch with the desktop's warning icon, and shows a cell's whole text as its
 * tooltip where the column cuts it off; a failed row's tooltip is its reason.
 */
class FileRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid() ||
            !index.data(FileListModel::FailureRole).toString().isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle *style = view->style();
        const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        // The item's own margins, as the style pads the text inside its area.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        if (item.fontMetrics.horizontalAdvance(item.text) > textArea.width() - 2 * margin) {
            QToolTip::showText(event->globalPos(), item.text, view->viewport(), option.rect);
        } else {
            QToolTip::hideText();
        }
        return true;
    }

    /** The row's height without a mark: a failed row is no taller than the others. */
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain(option);
        QStyledItemDelegate::initStyleOption(&plain, index);
        return styleOf(option.widget)->sizeFromContents(QStyle::CT_ItemViewItem, &plain, QSize(), option.widget);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != FileListModel::NameColumn || index.data(FileListModel::FailureRole).toString().isEmpty())
            return;
        const QStyle *style = styleOf(option->widget);
        const int rowHeight = sizeHint(*option, index).height();
        const int side = std::min(style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, option->widget), rowHeight - 2);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, option->widget);
        option->decorationSize = QSize(side, side);
    }

private:
    static const QStyle *styleOf(const QWidget *widget) { return widget ? widget->style() : QApplication::style(); }
};

} // namespace

FileListView::FileListView(QWidget *parent)
    : QTreeView(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setItemDelegate(new FileRowDelegate(this));
}

void FileListView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FileListView::rowsChanging);
    connect(model, &QAbstractItemModel::rowsInserted, this, &FileListView::rowsChanging);
}

void FileListView::rowsChanging()
{
    // Painting the rows again, their texts shaped anew, costs more than a short file's whole conversion; a list
    // held still for a tenth of a second is painted once for all the changes within it.
    if (!updatesEnabled())
        return;
    setUpdatesEnabled(false);
    QTimer::singleShot(RowChangePaceMs, this, [this] { setUpdatesEnabled(true); });
}

void FileListView::setStretchingColumns(const QList<int> &columns)
{
    m_stretching = columns;
    m_leastWidths.clear();
    for (int column : columns)
        m_leastWidths.append(header()->sectionSize(column));
}

void FileListView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    if (m_stretching.isEmpty() || event->oldSize().width() < 0)
        return;
    int change = event->size().width() - event->oldSize().width();
    // Shared out in turn, the first columns taking the odd pixels; a shrinking column stops at its least width.
    for (qsizetype i = 0; i < m_stretching.size() && change != 0; ++i) {
        const qsizetype left = m_stretching.size() - i;
        const int share = change > 0 ? int((change + left - 1) / left) : int(change / left);
        const int column = m_stretching.at(i);
        const int width = std::max(m_leastWidths.at(i), header()->sectionSize(column) + share);
        change -= width - header()->sectionSize(column);
        header()->resizeSection(column, width);
    }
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
