/*
 * Turns the queue's announcements into the signals Qt views need, and answers their questions from
 * the queue itself. Each change of rows comes as a pair, one signal before the queue changes and
 * one after, and the handlers open and close the matching model operation around it. Names and
 * folders are read from the queue at each call, while size texts, date texts and failure reasons
 * are kept here by entry id, so moves and sorts need not touch them. Once the queue is destroyed
 * the model stays usable as an empty table.
 */
#include "filelistmodel.h"

#include "filefacts.h"
#include "programdescription.h"

namespace {

/** What a failed row says to a screen reader, with the reason the run log gives. */
QString failedRowText(const QString &failure)
{
    //: What a screen reader adds to a failed row; %1 is the reason
    return FileListModel::tr("failed: %1").arg(failure);
}

} // namespace

FileListModel::FileListModel(FileQueue &queue, QObject *parent)
    : QAbstractTableModel(parent)
    , m_queue(&queue)
{
    // The pointer is dropped inside the reset, so a view that asks again when the reset ends gets
    // zero rows instead of reaching into a destroyed queue.
    connect(&queue, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_queue = nullptr;
        m_texts.clear();
        m_failures.clear();
        endResetModel();
    });
    // The range is kept because the handler of inserted takes no arguments and needs it to find
    // the new rows.
    connect(&queue, &FileQueue::aboutToInsert, this, [this](int first, int last) {
        m_insertFirst = first;
        m_insertLast = last;
        beginInsertRows({}, first, last);
    });
    connect(&queue, &FileQueue::inserted, this, [this] {
        // The texts can be made only now that the entries are in the queue, and must be there
        // before endInsertRows, which lets views ask for the new rows.
        textsFrom(m_insertFirst, m_insertLast);
        endInsertRows();
    });
    connect(&queue, &FileQueue::aboutToErase, this, [this](int index) { beginRemoveRows({}, index, index); });
    connect(&queue, &FileQueue::erased, this, [this] { endRemoveRows(); });
    // Qt counts the destination while the dragged row is still in its place: row 1 landing after
    // row 3 has destination 4. It refuses from and from + 1 as no move at all.
    connect(&queue, &FileQueue::aboutToDrag, this,
            [this](int from, int destination) { beginMoveRows({}, from, from, {}, destination); });
    connect(&queue, &FileQueue::dragged, this, [this] { endMoveRows(); });
    connect(&queue, &FileQueue::aboutToSort, this,
            [this] { emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint); });
    // The list is looked up by old row and gives the new one: with {2, 0, 1}, an index kept on row
    // 0 moves to row 2. This keeps selection and current row on their entries through a sort.
    connect(&queue, &FileQueue::sortedInto, this, [this](const QList<int> &newIndexOf) {
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &index : before)
            after.append(this->index(newIndexOf.at(index.row()), index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    });
    // Kept apart from erased, which leaves texts and marks alone, so an entry erased and inserted
    // again under its id still finds them.
    connect(&queue, &FileQueue::entryLeft, this, [this](EntryId id) {
        m_texts.remove(id);
        m_failures.remove(id);
    });
    connect(&queue, &FileQueue::sortedChanged, this, &FileListModel::sortArrowChanged);
}

void FileListModel::textsFrom(int first, int last)
{
    for (int index = first; index <= last; ++index) {
        const TFileItem &item = m_queue->item(index);
        // A failed entry moved to the end keeps the texts it was listed with.
        if (!m_texts.contains(m_queue->idAt(index)))
            m_texts.insert(m_queue->idAt(index),
                           {FileFacts::sizeText(item.Size, m_locale), FileFacts::dateText(item.Date, m_locale)});
    }
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_queue ? 0 : m_queue->count();
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!m_queue || !index.isValid() || index.row() >= rowCount())
        return {};
    const TFileItem &item = m_queue->item(index.row());
    const EntryId id = m_queue->idAt(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return item.caption();
        case PathColumn:
            return item.Folder;
        case SizeColumn:
            return m_texts.value(id).size;
        case DateColumn:
            return m_texts.value(id).date;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == SizeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // An empty reason counts as no failure, so a row marked with one looks like any other.
    const QString failure = m_failures.value(id);
    if (role == FailureRole || (role == Qt::ToolTipRole && !failure.isEmpty()))
        return failure;
    // A screen reader tells a failed row by its words, not by its icon; the name says the reason, so its own
    // description does not say it twice.
    if (role == Qt::AccessibleDescriptionRole && !failure.isEmpty() && index.column() != NameColumn)
        return failedRowText(failure);
    // "41.00K" is read as a bare number.
    if (role == Qt::AccessibleTextRole && index.column() == SizeColumn)
        return FileFacts::spokenSize(item.Size, m_locale);
    // Heard as "a.wav, failed: reason". A row without a failure falls through to the empty value,
    // and Qt's accessibility then reads the display text.
    if (role == Qt::AccessibleTextRole && !failure.isEmpty() && index.column() == NameColumn)
        return item.caption() + QStringLiteral(", ") + failedRowText(failure);
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Rows are not made drop targets here; the view handles the drop itself.
    if (index.isValid())
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !m_queue)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((section == SizeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return m_queue->program().fileColumnCaption.text();
    case PathColumn:
        return tr("Path");
    case SizeColumn:
        return tr("Size");
    case DateColumn:
        return tr("Date");
    default:
        return {};
    }
}

void FileListModel::markFailed(EntryId id, const QString &reason)
{
    // An id no longer in the queue gives a negative row and leaves no mark behind.
    const int row = m_queue ? m_queue->indexOf(id) : -1;
    if (row < 0)
        return;
    m_failures.insert(id, reason);
    // The whole row is announced because the failure roles answer in its other columns too.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void FileListModel::clearFailures()
{
    // The marks are emptied before any row is announced, so views reading back find none, and the
    // loop runs over its own copy whatever a listener does to m_failures.
    const QHash<EntryId, QString> marked = std::exchange(m_failures, {});
    if (!m_queue)
        return;
    for (auto mark = marked.cbegin(); mark != marked.cend(); ++mark) {
        if (const int row = m_queue->indexOf(mark.key()); row >= 0)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

void FileListModel::sortByColumnClick(int column)
{
    // In the order of Column, which indexes it: a new column needs its key at the same place.
    static constexpr FileQueue::SortKey keys[ColumnCount] = {FileQueue::SortKey::Name, FileQueue::SortKey::Path,
                                                             FileQueue::SortKey::Size, FileQueue::SortKey::Date};
    if (!m_queue || column < 0 || column >= ColumnCount)
        return;
    m_queue->sortBy(keys[column]);
}

int FileListModel::sortColumn() const
{
    if (!m_queue)
        return -1;
    // Gives the key's column even while the list is unsorted; sortArrowVisible tells whether the
    // arrow shows.
    switch (m_queue->sortKey()) {
    case FileQueue::SortKey::Name:
        return NameColumn;
    case FileQueue::SortKey::Path:
        return PathColumn;
    case FileQueue::SortKey::Size:
        return SizeColumn;
    case FileQueue::SortKey::Date:
        return DateColumn;
    }
    return -1;
}
