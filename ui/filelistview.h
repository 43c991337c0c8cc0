#pragma once

#include <QTreeView>

/**
 * The file list's view. Rows dragged inside it are reported as a move onto a target row, marked while the
 * drag passes over it; the window decides what the move does. Files dragged from a file manager are left to
 * the window, which takes them wherever they are dropped.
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

signals:
    /** The focused row was dropped on the target row, or below the rows after passing it. */
    void rowDropped(int row, int target, bool belowTheRows);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool ownRows(const QDropEvent *event) const;
    void setDropTarget(int row);

    int m_dropTarget = -1;
    /** The target when the pointer left the list, used when the drop comes without one. */
    int m_rememberedTarget = -1;
};
