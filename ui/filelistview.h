#pragma once

#include <QStringList>
#include <QTreeView>

/**
 * The file list's view. Rows dragged inside it are reported as a move onto a target row, marked while the
 * drag passes over it; files dropped from a file manager are reported as their local paths. The window
 * decides what either does.
 */
class FileListView final : public QTreeView
{
    Q_OBJECT

public:
    explicit FileListView(QWidget *parent = nullptr);

    /** The row marked as the drop target of a drag of the list's own rows, or -1. */
    int dropTarget() const { return m_dropTarget; }

    /** The local files of a drag from outside the program, in the order given; empty for anything else. */
    static QStringList localFiles(const QMimeData *mimeData);

signals:
    /** The focused row was dropped on the target row, or below the rows after passing it. */
    void rowDropped(int row, int target, bool belowTheRows);
    void filesDropped(const QStringList &paths);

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
