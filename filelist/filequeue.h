#pragma once

#include "entryid.h"
#include "tfileitem.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>

#include <vector>

class QCollator;
struct ProgramDescription;

/** One listed file and its identity. */
struct QueueEntry
{
    EntryId id = 0;
    TFileItem item;
};

/**
 * The files to convert, in conversion order: the first entry is the file being converted. Holds the rules of the
 * list (what gets in, duplicates, removal, moving, dragging, sorting) and tells what changed, so that a window's
 * table can show it and a batch can take its files from it. Qt Core only: a terminal's batch runs on it alone.
 */
class FileQueue final : public QObject
{
    Q_OBJECT

public:
    /** What the list can be sorted by; a view's columns map onto these. */
    enum class SortKey { Name, Path, Size, Date };

    /** fileTypes: the accepted types, read whenever a file is offered, so they may be filled in later. */
    FileQueue(const ProgramDescription &program, const QStringList &fileTypes, QObject *parent = nullptr);

    /** The locale names and dates are sorted by. */
    void setLocale(const QLocale &locale) { m_locale = locale; }

    /** The entries listed, those of an open bulk change aside. */
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const TFileItem &item(int index) const { return m_entries.at(std::size_t(index)).item; }
    EntryId idAt(int index) const { return m_entries.at(std::size_t(index)).id; }
    /** Where the entry stands now, or -1 when it is not listed. */
    int indexOf(EntryId id) const;
    bool contains(EntryId id) const { return indexOf(id) >= 0; }
    /** Every listed path in order, those of an open bulk change included. */
    QStringList fullPaths() const;
    /** The folder each entry came in with, by its full path, for the entries that came with one. */
    QHash<QString, QString> originFolders() const;

    /** What became of a file offered to the list. */
    enum class Offer { Added, NotFound, NotAccepted, AlreadyListed };
    /** Lists an existing file of an accepted type that is not listed yet; says why any other file was not. */
    Offer offerFile(const QString &path, const QString &originFolder = {});
    /**
     * Lists a track of a read cue sheet unless it is listed already. size: the track's share of its image, which
     * weighs it in the batch's progress.
     */
    Offer offerTrack(const SheetTrack &track, qint64 size, const QDateTime &date, const QString &originFolder = {});
    const QStringList &fileTypes() const { return m_fileTypes; }
    const ProgramDescription &program() const { return m_program; }
    /** Whether a file of this name is of an accepted type, by its extension. */
    bool accepts(const QString &path) const;
    /** Whether cue sheets are among the accepted types, so that a sheet is taken as its tracks. */
    bool acceptsSheets() const;
    /** The extensions, with their dots, of the accepted types that hold sound: cue sheets and playlists aside. */
    QStringList audioExtensions() const;
    /** offerFile() for whom only a new entry matters; returns whether one was added. */
    bool AddFile(const QString &path) { return offerFile(path) == Offer::Added; }
    /** The entry with this file name (any letter case) in exactly this folder, or -1. */
    int FindFileRow(const QString &name, const QString &folder) const;

    struct RemoveResult
    {
        /** The first selected entry whose file is being converted, and so stays; empty when there is none. */
        QString refusedName;
        /** The entry to select afterwards, or -1 when the list is empty. */
        int selectRow = -1;
    };
    /** The Remove command for the selected entries; those being converted stay. */
    RemoveResult removeSelected(const QList<int> &selectedRows, const QSet<EntryId> &converting);
    /** The Clear command: every entry goes; the batch figures stay as they are. */
    void clear();
    /** The entry goes, as the user's Remove takes it; returns false when it is not listed. */
    bool remove(EntryId id);
    /** A converted file's entry goes; returns false when it is not listed. */
    bool removeConverted(EntryId id);
    /** A failed file's entry moves to the end; returns false when it is not listed. */
    bool moveToEnd(EntryId id);

    /**
     * An entry dragged inside the list lands just before the target, or just after it when dropped on the empty
     * area below the entries. The list is no longer sorted, and is saved, even when the order stays. Returns where
     * the entry is now, or -1 when there was nothing to move.
     */
    int dragRowTo(int row, int target, bool belowTheRows);

    /** Sorts by the key; the same key again reverses the direction. */
    void sortBy(SortKey key);
    SortKey sortKey() const { return m_sortKey; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    /** Whether the list is in the order of its last sort still: nothing was added or dragged since. */
    bool isSorted() const { return m_sorted; }
    void forgetSort();

    /** Opens a bulk change: entries added until the matching end are told in one step. */
    void beginUpdate();
    void endUpdate();

    /** A bulk change for as long as it lives, ended however its scope is left. */
    class [[nodiscard]] BulkUpdate final
    {
    public:
        explicit BulkUpdate(FileQueue &queue)
            : m_queue(queue)
        {
            m_queue.beginUpdate();
        }
        ~BulkUpdate() { m_queue.endUpdate(); }
        Q_DISABLE_COPY_MOVE(BulkUpdate)

    private:
        FileQueue &m_queue;
    };
    BulkUpdate bulkUpdate() { return BulkUpdate(*this); }

    /** Entries were added or removed since the batch's status line last showed the count. */
    bool FListChanged() const { return m_listChanged; }
    /** The batch's status line shows the count now. */
    void countShown() { m_listChanged = false; }
    /** The Add command ended: the status line is to name the count, whatever the dialog's answer was. */
    void addCommandEnded() { m_listChanged = true; }

signals:
    // For a view, each change between its two signals; indexes as they stand before the change.
    void aboutToInsert(int first, int last);
    void inserted();
    void aboutToErase(int index);
    void erased();
    /** destination: where the entry goes, counted before it leaves its place. */
    void aboutToDrag(int from, int destination);
    void dragged();
    void aboutToSort();
    /** newIndexOf: for each index before the sort, the entry's index after it. */
    void sortedInto(const QList<int> &newIndexOf);

    /** The entry is no longer listed. */
    void entryLeft(EntryId id);
    /**
     * Once for every entry that left its place, gone or moved to the end, a converted file's aside: the saved list
     * is to follow.
     */
    void removed();
    /** A converted file's entry went: the saved list is to lose its path. */
    void converted(const QString &path);
    /** An entry was dragged to another place: the saved list is to follow. */
    void moved();
    /** A file joined the list; a running batch counts it in. */
    void fileAdded(qint64 size);
    /** The user took a file other than the one being converted off the list; a running batch counts it out. */
    void fileWithdrawn(qint64 size);
    void sortedChanged(bool sorted);

private:
    static QString keyOf(const QString &name, const QString &folder);
    Offer add(TFileItem item);
    void flushPending();
    enum class Erasure { Removed, Converted };
    void eraseAt(int index, Erasure erasure = Erasure::Removed);
    bool lessThan(const TFileItem &a, const TFileItem &b, const QCollator &collator,
                  const QHash<const TFileItem *, QDateTime> &dates) const;

    const ProgramDescription &m_program;
    const QStringList &m_fileTypes;
    QLocale m_locale;
    std::vector<QueueEntry> m_entries;
    std::vector<QueueEntry> m_pending;
    /** The entry (listed or pending) of each file name and folder: duplicates are found without a scan. */
    QHash<QString, EntryId> m_idOfKey;
    EntryId m_lastId = 0;
    int m_updateDepth = 0;
    bool m_listChanged = false;
    SortKey m_sortKey = SortKey::Name;
    bool m_everSorted = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_sorted = false;
};
