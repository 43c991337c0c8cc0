#pragma once

#include "filequeue.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLocale>

/**
 * The window's table of the file queue: one row per entry, in the queue's order. It holds what only the table
 * needs (the size and date texts, the failed rows' marks, the sort arrow's column, drag flags, what a screen reader
 * hears) and no rule of the list: the queue decides, the table follows its signals.
 */
class FileListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, PathColumn, SizeColumn, DateColumn, ColumnCount };
    /** The reason a row's file failed in this batch, in every column; empty for any other row. */
    static constexpr int FailureRole = Qt::UserRole + 1;

    explicit FileListModel(FileQueue &queue, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /** Rows can be dragged to another place in the list. */
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /** The locale of the size and date texts; texts are made when a row is added and never again. */
    void setLocale(const QLocale &locale) { m_locale = locale; }

    /** The entry's file failed in this batch: its row is marked with the reason until the marks are cleared. */
    void markFailed(EntryId id, const QString &reason);
    /** A new batch starts: no row is marked failed any more. */
    void clearFailures();

    /** A header click: sorts by the column, the same column again reverses the direction. */
    void sortByColumnClick(int column);
    int sortColumn() const;
    Qt::SortOrder sortOrder() const { return m_queue ? m_queue->sortOrder() : Qt::AscendingOrder; }
    bool sortArrowVisible() const { return m_queue && m_queue->isSorted(); }

signals:
    void sortArrowChanged(bool visible);

private:
    struct RowTexts
    {
        QString size;
        QString date;
    };
    void textsFrom(int first, int last);

    /** None once the queue is gone: the window's table outlives its session by a little while it closes. */
    FileQueue *m_queue = nullptr;
    QLocale m_locale;
    /** Made as an entry joins, by its id: an entry keeps its texts wherever it moves. */
    QHash<EntryId, RowTexts> m_texts;
    QHash<EntryId, QString> m_failures;
    int m_insertFirst = 0;
    int m_insertLast = -1;
};
