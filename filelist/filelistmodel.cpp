/*
 * Keeps the rows of a Qt table in conversion order and answers the view from them. An offered file
 * or track is checked, given its texts, counted by name and folder, and put either straight into
 * the list or, during a bulk update, into a waiting list that the outermost end appends in one
 * step. Deleting, moving and sorting bring the waiting rows in first, so row numbers then cover
 * them too. Signals tell listeners which rows came and went, and the sort arrow is hidden as soon
 * as an added or dragged row may break the sorted order.
 */
#include "filelistmodel.h"

#include "filefacts.h"
#include "paths.h"
#include "playlistreaders.h"
#include "programdescription.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace {

/** What a failed row says to a screen reader: "%1" takes the reason the run log gives. */
const QString FailedRowText = QStringLiteral("failed: %1");

} // namespace

FileListModel::FileListModel(const ProgramDescription &program, const QStringList &fileTypes, QObject *parent)
    : QAbstractTableModel(parent)
    , m_program(program)
    , m_fileTypes(fileTypes)
{}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // Rows form a flat table, so a valid parent has no children. Pending rows are not counted: the
    // view may not ask for them before beginInsertRows() has announced them.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows.at(std::size_t(index.row()));
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return row.item.caption();
        case PathColumn:
            return row.item.Folder;
        case SizeColumn:
            return row.sizeText;
        case DateColumn:
            return row.dateText;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == SizeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role == FailureRole || (role == Qt::ToolTipRole && !row.failure.isEmpty()))
        return row.failure;
    // A screen reader tells a failed row by its words, not by its icon; the name says the reason, so its own
    // description does not say it twice.
    if (role == Qt::AccessibleDescriptionRole && !row.failure.isEmpty() && index.column() != NameColumn)
        return FailedRowText.arg(row.failure);
    // "41.00K" is read as a bare number.
    if (role == Qt::AccessibleTextRole && index.column() == SizeColumn)
        return FileFacts::spokenSize(row.item.Size, m_locale);
    // Columns that fall through to the empty answer are read by their display text, which Qt takes
    // when there is no accessible text.
    if (role == Qt::AccessibleTextRole && !row.failure.isEmpty() && index.column() == NameColumn)
        return row.item.caption() + QStringLiteral(", ") + FailedRowText.arg(row.failure);
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only dragging is added, no drop flag: dragRowTo() works out the new place from a target row.
    if (index.isValid())
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((section == SizeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return m_program.fileColumnCaption;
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

// Pending rows are included, as in fullPaths(), so a list saved in the middle of a bulk update
// loses neither a row nor its folder.
QHash<QString, QString> FileListModel::originFolders() const
{
    QHash<QString, QString> origins;
    for (const auto *rows : {&m_rows, &m_pending}) {
        for (const Row &row : *rows) {
            if (!row.item.OriginFolder.isEmpty())
                origins.insert(row.item.fullPath(), row.item.OriginFolder);
        }
    }
    return origins;
}

QStringList FileListModel::fullPaths() const
{
    QStringList paths;
    paths.reserve(qsizetype(m_rows.size() + m_pending.size()));
    // Listed rows first, then pending ones: the order they will have once flushPending() has run.
    for (const Row &row : m_rows)
        paths.append(row.item.fullPath());
    for (const Row &row : m_pending)
        paths.append(row.item.fullPath());
    return paths;
}

// The name is case-folded but the folder is kept as it is, so "A.wav" and "a.WAV" in one folder
// share a key, while folders differing in case do not. FindFileRow() has to compare by the same
// rule, or the counts and the scan would disagree.
QString FileListModel::keyOf(const QString &name, const QString &folder)
{
    return folder + u'\n' + name.toCaseFolded();
}

FileListModel::Offer FileListModel::offerFile(const QString &path, const QString &originFolder)
{
    if (!QFileInfo(path).isFile())
        return Offer::NotFound;
    if (!accepts(path))
        return Offer::NotAccepted;
    Row row;
    row.item.FileName = Paths::fileNameOf(path);
    row.item.Folder = Paths::folderOf(path);
    row.item.OriginFolder = originFolder;
    // value() gives 0 for an unknown key without adding it, which operator[] would do. The keys
    // count pending rows too, so a file offered twice within one bulk update is caught here,
    // before its size and date are read.
    if (m_keys.value(keyOf(row.item.FileName, row.item.Folder)) > 0)
        return Offer::AlreadyListed;
    row.item.Size = FileFacts::GetFileSize(path);
    row.item.Date = FileFacts::GetFileDate(path);
    return addRow(std::move(row));
}

// Neither the disk nor the accepted types are consulted here, unlike in offerFile(); the caller
// supplies size and date. The sheet pointer is followed at once, so it must be set. The track
// number is part of the name, which keeps tracks of one sheet apart as duplicates are looked for.
FileListModel::Offer FileListModel::offerTrack(const SheetTrack &track, qint64 size, const QDateTime &date,
                                               const QString &originFolder)
{
    Row row;
    row.item.FileName = CueSheet::trackPath(Paths::fileNameOf(track.sheet->path), track.track().number);
    row.item.Folder = Paths::folderOf(track.sheet->path);
    row.item.OriginFolder = originFolder;
    row.item.Track = track;
    if (m_keys.value(keyOf(row.item.FileName, row.item.Folder)) > 0)
        return Offer::AlreadyListed;
    row.item.Size = size;
    row.item.Date = date;
    return addRow(std::move(row));
}

bool FileListModel::accepts(const QString &path) const
{
    return FileFacts::IsAcceptedFileType(Paths::extensionOf(path), m_fileTypes, m_program.exactFileTypes);
}

bool FileListModel::acceptsSheets() const
{
    return FileFacts::IsAcceptedFileType(QStringLiteral(".cue"), m_fileTypes, m_program.exactFileTypes);
}

QStringList FileListModel::audioExtensions() const
{
    QStringList audio;
    for (const QString &extension : FileFacts::extensionsOf(m_fileTypes)) {
        if (!CueSheet::isSheetName(extension) && !PlaylistReaders::isPlaylist(extension))
            audio.append(extension);
    }
    return audio;
}

FileListModel::Offer FileListModel::addRow(Row row)
{
    row.sizeText = FileFacts::sizeText(row.item.Size, m_locale);
    row.dateText = FileFacts::dateText(row.item.Date, m_locale);
    ++m_keys[keyOf(row.item.FileName, row.item.Folder)];
    // The size is copied now because the row is moved away before the signal needs it.
    const qint64 size = row.item.Size;
    m_listChanged = true;

    // fileAdded goes out at once even for a pending row, so a listener can hear of a file that
    // rowCount() does not include yet.
    if (m_updateDepth > 0) {
        m_pending.push_back(std::move(row));
    } else {
        const int at = rowCount();
        beginInsertRows({}, at, at);
        m_rows.push_back(std::move(row));
        endInsertRows();
    }
    hideSortArrow();
    emit fileAdded(size);
    return Offer::Added;
}

int FileListModel::rowOfPath(const QString &path) const
{
    // A track's path ends in its number below the sheet's name; its row is filed under the sheet's folder.
    if (const auto track = CueSheet::splitTrackPath(path))
        return FindFileRow(CueSheet::trackPath(Paths::fileNameOf(track->first), track->second),
                           Paths::folderOf(track->first));
    return FindFileRow(Paths::fileNameOf(path), Paths::folderOf(path));
}

int FileListModel::FindFileRow(const QString &name, const QString &folder) const
{
    // The count spares the scan for a file that is not listed. A pending row has a count but no
    // place in m_rows, so it still ends in -1; callers that need it found flush first.
    if (m_keys.value(keyOf(name, folder)) == 0)
        return -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TFileItem &item = m_rows[i].item;
        if (item.Folder == folder && QString::compare(item.FileName, name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void FileListModel::beginUpdate()
{
    ++m_updateDepth;
}

void FileListModel::endUpdate()
{
    // Only the outermost end flushes, and an end without a beginning does nothing, so the depth
    // cannot fall below zero.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        flushPending();
}

void FileListModel::flushPending()
{
    if (m_pending.empty())
        return;
    const int first = rowCount();
    // The last row number is inclusive: 3 pending rows behind 10 listed ones are announced as 10
    // to 12.
    beginInsertRows({}, first, first + int(m_pending.size()) - 1);
    std::move(m_pending.begin(), m_pending.end(), std::back_inserter(m_rows));
    m_pending.clear();
    endInsertRows();
}

// The row must exist. The flush comes before the reference into m_rows is taken, since growing the
// vector could leave it dangling. A count that reaches zero is removed, and rowDeleted follows
// endRemoveRows(), so listeners already see the shorter list.
void FileListModel::deleteRow(int row)
{
    flushPending();
    const TFileItem &item = m_rows.at(std::size_t(row)).item;
    const QString key = keyOf(item.FileName, item.Folder);
    if (--m_keys[key] <= 0)
        m_keys.remove(key);
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    emit rowDeleted();
}

FileListModel::RemoveResult FileListModel::removeSelected(const QList<int> &selectedRows,
                                                          const QSet<QString> &convertingPaths)
{
    RemoveResult result;
    if (selectedRows.isEmpty())
        return result;
    const QSet<int> selected(selectedRows.cbegin(), selectedRows.cend());
    int mark = 0;
    // From the bottom up, so that a deletion does not shift the selected rows still to come. The
    // mark ends at the topmost selected row: with rows 1 and 3 of five selected, 3 goes, then 1,
    // the mark is 1 and row 1 of the remaining three is selected.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!selected.contains(row))
            continue;
        mark = row;
        // A file in a converter's hands keeps its row while it is there.
        if (convertingPaths.contains(item(row).fullPath())) {
            result.refusedName = item(row).caption();
            continue;
        }
        // The first row goes without fileWithdrawn and without setting m_listChanged; only rows
        // below it are counted out.
        if (row == 0) {
            deleteRow(0);
            continue;
        }
        // Read before the deletion, after which this row number belongs to another file or to
        // none.
        const qint64 size = item(row).Size;
        deleteRow(row);
        emit fileWithdrawn(size);
        m_listChanged = true;
    }
    if (rowCount() > 0)
        result.selectRow = std::min(mark, rowCount() - 1);
    return result;
}

void FileListModel::clear()
{
    flushPending();
    for (int row = rowCount() - 1; row >= 0; --row)
        deleteRow(row);
}

bool FileListModel::RemoveFileRow(const QString &path)
{
    flushPending();
    const int row = rowOfPath(path);
    if (row < 0)
        return false;
    deleteRow(row);
    return true;
}

bool FileListModel::MoveFileRowToEnd(const QString &path, const QString &failure)
{
    flushPending();
    const int row = rowOfPath(path);
    if (row < 0)
        return false;
    // The copy is appended before the old row goes, so the key's count passes through 2 and never
    // drops to zero. For the view this is an insertion and a removal, not a move, so a selection
    // does not follow the row.
    const int end = rowCount();
    beginInsertRows({}, end, end);
    m_rows.push_back(m_rows.at(std::size_t(row)));
    m_rows.back().failure = failure;
    endInsertRows();
    ++m_keys[keyOf(m_rows.back().item.FileName, m_rows.back().item.Folder)];
    deleteRow(row);
    return true;
}

void FileListModel::clearFailures()
{
    for (int row = 0; row < int(m_rows.size()); ++row) {
        if (m_rows[std::size_t(row)].failure.isEmpty())
            continue;
        m_rows[std::size_t(row)].failure.clear();
        // All columns are reported because each of them answers FailureRole.
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

int FileListModel::dragRowTo(int row, int target, bool belowTheRows)
{
    flushPending();
    if (row < 0 || row >= rowCount() || target < 0 || target >= rowCount())
        return -1;
    // Position counts with the dragged row still in place, as beginMoveRows() wants it; landed
    // counts with it taken out. Row 1 dragged onto row 3 has position 3 and lands at 2, just
    // before the old row 3. Qt refuses a move to position row or row + 1, and both give landed
    // equal to row.
    const int position = target + (belowTheRows ? 1 : 0);
    const int landed = position > row ? position - 1 : position;
    // Onto itself or just below itself the order stays; anything else is a move of one row.
    if (landed != row) {
        beginMoveRows({}, row, row, {}, position);
        Row moved = std::move(m_rows[std::size_t(row)]);
        m_rows.erase(m_rows.begin() + row);
        m_rows.insert(m_rows.begin() + landed, std::move(moved));
        endMoveRows();
        emit rowMoved();
    }
    hideSortArrow();
    return landed;
}

void FileListModel::hideSortArrow()
{
    if (!m_sortArrowVisible)
        return;
    m_sortArrowVisible = false;
    emit sortArrowChanged(false);
}

bool FileListModel::lessThan(const Row &a, const Row &b, const QCollator &collator,
                             const QHash<const Row *, QDateTime> &dates) const
{
    switch (m_sortColumn) {
    case NameColumn:
        return collator.compare(a.item.FileName, b.item.FileName) < 0;
    case PathColumn: {
        const int folders = collator.compare(a.item.Folder, b.item.Folder);
        return folders != 0 ? folders < 0 : collator.compare(a.item.FileName, b.item.FileName) < 0;
    }
    case SizeColumn:
        return a.item.Size < b.item.Size;
    case DateColumn: {
        // A date text that does not read back counts as zero, the earliest of all.
        const QDateTime da = dates.value(&a);
        const QDateTime db = dates.value(&b);
        // An unreadable date comes before a readable one, and two unreadable ones are equal, which
        // keeps the order consistent as std::stable_sort requires.
        if (!da.isValid() || !db.isValid())
            return !da.isValid() && db.isValid();
        return da < db;
    }
    default:
        return false;
    }
}

void FileListModel::sortByColumnClick(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    flushPending();
    // The direction is worked out while m_sortColumn still holds the previous column; lessThan()
    // then reads the new one.
    m_sortOrder =
        (column == m_sortColumn && m_sortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;

    // Each text is parsed once instead of at every comparison, in m_locale, which must still be
    // the locale it was made with. The keys are addresses inside m_rows, so the sort below orders
    // row numbers and leaves the rows where they are.
    QHash<const Row *, QDateTime> dates;
    if (column == DateColumn) {
        for (const Row &row : m_rows)
            dates.insert(&row, FileFacts::parseDateText(row.dateText, m_locale));
    }
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    QCollator collator(m_locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const Row &a = m_rows[std::size_t(x)];
        const Row &b = m_rows[std::size_t(y)];
        // Descending swaps the operands rather than negating the result, so equal rows stay equal
        // and keep their present order.
        return descending ? lessThan(b, a, collator, dates) : lessThan(a, b, collator, dates);
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(m_rows[std::size_t(order[i])]);
        // The inverse of order: with order 2, 0, 1, old row 2 is now row 0, old row 0 is row 1 and
        // old row 1 is row 2. Persistent indexes are moved by it, so selection and current row
        // stay with their files.
        newRowOf[std::size_t(order[i])] = int(i);
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newRowOf[std::size_t(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);

    m_sortArrowVisible = true;
    emit sortArrowChanged(true);
}
