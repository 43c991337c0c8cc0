/*
 * Keeps the ordered list of files to convert and reports each change to it through signals.
 * Accepted offers end in add(), which gives the entry its id, records its key and puts it into
 * m_entries, or into m_pending while a bulk change is open; flushPending() later appends the
 * waiting ones in one step. Indexes count m_entries alone, so removing, moving, dragging and
 * sorting flush first. m_idOfKey spans both lists and must change together with them, because
 * duplicates are found through it.
 */
#include "filequeue.h"

#include "filefacts.h"
#include "paths.h"
#include "playlistreaders.h"
#include "programdescription.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

// Both arguments are kept as references, so the program description and the type list must outlive
// the queue.
FileQueue::FileQueue(const ProgramDescription &program, const QStringList &fileTypes, QObject *parent)
    : QObject(parent)
    , m_program(program)
    , m_fileTypes(fileTypes)
{}

// Entries still waiting in m_pending are not searched, so their ids give -1 until the flush.
int FileQueue::indexOf(EntryId id) const
{
    // Ids are compared, not paths: a scan of plain numbers, and the entry a job took is the one it finds.
    const auto found =
        std::find_if(m_entries.cbegin(), m_entries.cend(), [id](const QueueEntry &entry) { return entry.id == id; });
    return found == m_entries.cend() ? -1 : int(found - m_entries.cbegin());
}

QHash<QString, QString> FileQueue::originFolders() const
{
    QHash<QString, QString> origins;
    for (const auto *entries : {&m_entries, &m_pending}) {
        for (const QueueEntry &entry : *entries) {
            if (!entry.item.OriginFolder.isEmpty())
                origins.insert(entry.item.fullPath(), entry.item.OriginFolder);
        }
    }
    return origins;
}

QStringList FileQueue::fullPaths() const
{
    QStringList paths;
    paths.reserve(qsizetype(m_entries.size() + m_pending.size()));
    for (const QueueEntry &entry : m_entries)
        paths.append(entry.item.fullPath());
    // Pending entries follow the listed ones, which is the order flushPending() gives them.
    for (const QueueEntry &entry : m_pending)
        paths.append(entry.item.fullPath());
    return paths;
}

QString FileQueue::keyOf(const QString &name, const QString &folder)
{
    // Letter case is folded in the name only: "Song.MP3" and "song.mp3" in "/m/" share a key,
    // while the same name in "/M/" has another.
    return folder + u'\n' + name.toCaseFolded();
}

FileQueue::Offer FileQueue::offerFile(const QString &path, const QString &originFolder)
{
    if (!QFileInfo(path).isFile())
        return Offer::NotFound;
    if (!accepts(path))
        return Offer::NotAccepted;
    TFileItem item;
    item.FileName = Paths::fileNameOf(path);
    item.Folder = Paths::folderOf(path);
    item.OriginFolder = originFolder;
    // Finds entries of an open bulk change too, since add() records the key at once. It stands
    // before the size and date are read, so a duplicate costs neither.
    if (m_idOfKey.contains(keyOf(item.FileName, item.Folder)))
        return Offer::AlreadyListed;
    item.Size = FileFacts::GetFileSize(path);
    item.Date = FileFacts::GetFileDate(path);
    return add(std::move(item));
}

// Neither existence nor type is tested here, and track.sheet must be set. The name made of sheet
// and track number gives each track of one sheet its own key.
FileQueue::Offer FileQueue::offerTrack(const SheetTrack &track, qint64 size, const QDateTime &date,
                                       const QString &originFolder)
{
    TFileItem item;
    item.FileName = CueSheet::trackPath(Paths::fileNameOf(track.sheet->path), track.track().number);
    item.Folder = Paths::folderOf(track.sheet->path);
    item.OriginFolder = originFolder;
    item.Track = track;
    if (m_idOfKey.contains(keyOf(item.FileName, item.Folder)))
        return Offer::AlreadyListed;
    item.Size = size;
    item.Date = date;
    return add(std::move(item));
}

bool FileQueue::accepts(const QString &path) const
{
    return FileFacts::IsAcceptedFileType(Paths::extensionOf(path), m_fileTypes, m_program.exactFileTypes);
}

bool FileQueue::acceptsSheets() const
{
    return FileFacts::IsAcceptedFileType(QStringLiteral(".cue"), m_fileTypes, m_program.exactFileTypes);
}

QStringList FileQueue::audioExtensions() const
{
    QStringList audio;
    for (const QString &extension : FileFacts::extensionsOf(m_fileTypes)) {
        if (!CueSheet::isSheetName(extension) && !PlaylistReaders::isPlaylist(extension))
            audio.append(extension);
    }
    return audio;
}

FileQueue::Offer FileQueue::add(TFileItem item)
{
    // The counter is raised first, so ids start at 1 and the default 0 never names a listed entry.
    // Removal does not give an id back.
    QueueEntry entry{++m_lastId, std::move(item)};
    m_idOfKey.insert(keyOf(entry.item.FileName, entry.item.Folder), entry.id);
    // Taken now because the entry is moved from below, while fileAdded still needs its size.
    const qint64 size = entry.item.Size;
    m_listChanged = true;

    if (m_updateDepth > 0) {
        m_pending.push_back(std::move(entry));
    } else {
        const int at = count();
        emit aboutToInsert(at, at);
        m_entries.push_back(std::move(entry));
        emit inserted();
    }
    forgetSort();
    emit fileAdded(size);
    return Offer::Added;
}

// A pending file also gives -1: its key is known, but it has no row yet.
int FileQueue::FindFileRow(const QString &name, const QString &folder) const
{
    const auto id = m_idOfKey.constFind(keyOf(name, folder));
    return id == m_idOfKey.cend() ? -1 : indexOf(*id);
}

void FileQueue::beginUpdate()
{
    ++m_updateDepth;
}

void FileQueue::endUpdate()
{
    // Only the outermost end flushes: with two updates open, the first end takes the depth from 2
    // to 1 and tells nothing. An end without a beginning is ignored.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        flushPending();
}

void FileQueue::flushPending()
{
    if (m_pending.empty())
        return;
    const int first = count();
    // The last index is inclusive: 3 pending entries behind 5 listed ones are announced as 5 to 7.
    emit aboutToInsert(first, first + int(m_pending.size()) - 1);
    std::move(m_pending.begin(), m_pending.end(), std::back_inserter(m_entries));
    m_pending.clear();
    emit inserted();
}

// Every entry that leaves the list goes through here, so key, view signals and the closing signal
// stay in step. The flush only appends, which keeps the caller's index valid.
void FileQueue::eraseAt(int index, Erasure erasure)
{
    flushPending();
    const QueueEntry &entry = m_entries.at(std::size_t(index));
    // Id and path are copied because the reference into m_entries no longer names this entry after
    // the erase, and the later signals need both.
    const EntryId id = entry.id;
    const QString path = entry.item.fullPath();
    m_idOfKey.remove(keyOf(entry.item.FileName, entry.item.Folder));
    emit aboutToErase(index);
    m_entries.erase(m_entries.begin() + index);
    emit erased();
    emit entryLeft(id);
    if (erasure == Erasure::Converted)
        emit converted(path);
    else
        emit removed();
}

FileQueue::RemoveResult FileQueue::removeSelected(const QList<int> &selectedRows, const QSet<EntryId> &converting)
{
    RemoveResult result;
    if (selectedRows.isEmpty())
        return result;
    const QSet<int> selected(selectedRows.cbegin(), selectedRows.cend());
    int mark = 0;
    // Walking from the bottom keeps the smaller selected indexes valid after each erase. It also
    // leaves mark, and refusedName if any entry is refused, at the topmost such row.
    for (int index = count() - 1; index >= 0; --index) {
        if (!selected.contains(index))
            continue;
        mark = index;
        // A file in a converter's hands keeps its entry while it is there.
        if (converting.contains(idAt(index))) {
            result.refusedName = item(index).caption();
            continue;
        }
        if (index == 0) {
            eraseAt(0);
            continue;
        }
        const qint64 size = item(index).Size;
        eraseAt(index);
        emit fileWithdrawn(size);
        m_listChanged = true;
    }
    if (count() > 0)
        result.selectRow = std::min(mark, count() - 1);
    return result;
}

void FileQueue::clear()
{
    flushPending();
    for (int index = count() - 1; index >= 0; --index)
        eraseAt(index);
}

bool FileQueue::remove(EntryId id)
{
    // Without the flush, indexOf() would miss an entry that is still pending.
    flushPending();
    const int index = indexOf(id);
    if (index < 0)
        return false;
    eraseAt(index);
    return true;
}

bool FileQueue::removeConverted(EntryId id)
{
    flushPending();
    const int index = indexOf(id);
    if (index < 0)
        return false;
    eraseAt(index, Erasure::Converted);
    return true;
}

bool FileQueue::moveToEnd(EntryId id)
{
    flushPending();
    const int index = indexOf(id);
    if (index < 0)
        return false;
    // Told as a new entry at the end and the old place gone, so that a view's selection stays behind.
    const int end = count();
    emit aboutToInsert(end, end);
    // The entry is copied with its id, so m_idOfKey needs no change and entryLeft is not sent.
    // Until the erase both copies are listed, and the old index stays right because the copy goes
    // behind it.
    m_entries.push_back(m_entries.at(std::size_t(index)));
    emit inserted();
    emit aboutToErase(index);
    m_entries.erase(m_entries.begin() + index);
    emit erased();
    emit removed();
    return true;
}

int FileQueue::dragRowTo(int row, int target, bool belowTheRows)
{
    flushPending();
    if (row < 0 || row >= count() || target < 0 || target >= count())
        return -1;
    const int position = target + (belowTheRows ? 1 : 0);
    // Taking the entry out shifts everything after it up by one. Row 1 dropped before row 3 has
    // position 3 and lands at 2; row 3 dropped before row 1 lands at 1.
    const int landed = position > row ? position - 1 : position;
    // Onto itself or just below itself the order stays; anything else is a move of one entry.
    if (landed != row) {
        emit aboutToDrag(row, position);
        QueueEntry entry = std::move(m_entries[std::size_t(row)]);
        m_entries.erase(m_entries.begin() + row);
        m_entries.insert(m_entries.begin() + landed, std::move(entry));
        emit dragged();
        emit moved();
    }
    forgetSort();
    return landed;
}

// Signals only when the flag really changes, so a bulk change of many files sends sortedChanged
// once at most.
void FileQueue::forgetSort()
{
    if (!m_sorted)
        return;
    m_sorted = false;
    emit sortedChanged(false);
}

// Dates are looked up by the item's address, so a and b must be the very items in m_entries that
// sortBy() entered, not copies.
bool FileQueue::lessThan(const TFileItem &a, const TFileItem &b, const QCollator &collator,
                         const QHash<const TFileItem *, QDateTime> &dates) const
{
    switch (m_sortKey) {
    case SortKey::Name:
        return collator.compare(a.FileName, b.FileName) < 0;
    case SortKey::Path: {
        const int folders = collator.compare(a.Folder, b.Folder);
        return folders != 0 ? folders < 0 : collator.compare(a.FileName, b.FileName) < 0;
    }
    case SortKey::Size:
        return a.Size < b.Size;
    case SortKey::Date: {
        // A date text that does not read back counts as zero, the earliest of all.
        const QDateTime da = dates.value(&a);
        const QDateTime db = dates.value(&b);
        // Two unreadable dates count as equal, which the sort needs for a consistent order.
        if (!da.isValid() || !db.isValid())
            return !da.isValid() && db.isValid();
        return da < db;
    }
    }
    return false;
}

void FileQueue::sortBy(SortKey key)
{
    flushPending();
    // The first sort ascends even by the default key. forgetSort() leaves key and direction alone,
    // so sorting by the same key after an addition still reverses.
    m_sortOrder = (m_everSorted && key == m_sortKey && m_sortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                                          : Qt::AscendingOrder;
    m_sortKey = key;
    m_everSorted = true;

    // Dates sort as the list shows them, to the minute its text tells.
    QHash<const TFileItem *, QDateTime> dates;
    if (key == SortKey::Date) {
        for (const QueueEntry &entry : m_entries)
            dates.insert(&entry.item,
                         FileFacts::parseDateText(FileFacts::dateText(entry.item.Date, m_locale), m_locale));
    }
    // Indexes are sorted instead of entries: the items stay where they are, and the addresses used
    // as keys in dates stay valid.
    std::vector<int> order(m_entries.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    QCollator collator(m_locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const TFileItem &a = m_entries[std::size_t(x)].item;
        const TFileItem &b = m_entries[std::size_t(y)].item;
        // Descending swaps the operands instead of reversing the result, so equal entries keep
        // their present order in both directions.
        return descending ? lessThan(b, a, collator, dates) : lessThan(a, b, collator, dates);
    });

    emit aboutToSort();
    std::vector<QueueEntry> sorted;
    sorted.reserve(m_entries.size());
    QList<int> newIndexOf(qsizetype(m_entries.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(m_entries[std::size_t(order[i])]);
        // The inverse of order: for order 2, 0, 1 the new indexes are 1, 2, 0, as the entry once
        // at 0 now stands at 1.
        newIndexOf[order[i]] = int(i);
    }
    m_entries = std::move(sorted);
    emit sortedInto(newIndexOf);

    m_sorted = true;
    emit sortedChanged(true);
}
