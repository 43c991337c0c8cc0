#pragma once

#include <QList>
#include <QTreeView>

/**
 * The file list's view. Rows dragged inside it are reported as a move onto a target row, marked while the
 * drag passes over it; the window decides what the move does. Files dragged from a file manager are left to
 * the window, which takes them wherever they are dropped. A file that failed in this batch shows the desktop's
 * warning icon and its reason as a tooltip; a name or folder cut off by its column shows whole as a tooltip.
 */
class FileListView final : public QTreeView
{
    Q_OBJECT

public:
    explicit FileListView(QWidget *parent = nullptr);

    /** The row marked as the drop target of a drag of the list's own rows, or -1. */
    int dropTarget() const { return m_dropTarget; }
    /** A row moved by a drag lands as a new one would: neither selected nor focused. -1 changes nothing. */
    void showLanded(int row);
    /**
     * The columns that share the width the list gains when its window grows, and give it back as it shrinks,
     * never below the widths they have now.
     */
    void setStretchingColumns(const QList<int> &columns);
    /**
     * Rows that come and go in quick succession (a batch of short files ends a hundred of them a second) are shown
     * together: the list repaints at most once within this many milliseconds of a change of rows.
     */
    static constexpr int RowChangePaceMs = 100;
    void setModel(QAbstractItemModel *model) override;

signals:
    /** The focused row was dropped on the target row, or below the rows after passing it. */
    void rowDropped(int row, int target, bool belowTheRows);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool ownRows(const QDropEvent *event) const;
    /** Rows changed: the list waits a moment for more before it paints them. */
    void rowsChanging();
    void setDropTarget(int row);

    QList<int> m_stretching;
    QList<int> m_leastWidths;
    int m_dropTarget = -1;
    /** The target when the pointer left the list, used when the drop comes without one. */
    int m_rememberedTarget = -1;
};
