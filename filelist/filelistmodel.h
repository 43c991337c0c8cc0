#pragma once

#include "tfileitem.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <vector>

class QCollator;
struct ProgramDescription;

/**
 * The queue of files to convert, in conversion order: the first row is the file being converted. Holds the
 * rules of the list (what gets in, duplicates, removal, sorting) and tells whoever keeps the batch's figures
 * of the files that come and go; the window only shows it and forwards the user's commands.
 */
class FileListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, PathColumn, SizeColumn, DateColumn, ColumnCount };
    /** The reason a row's file failed in this batch, in every column; empty for any other row. */
    static constexpr int FailureRole = Qt::UserRole + 1;

    /** fileTypes: the accepted types, read whenever a file is offered, so they may be filled in later. */
    FileListModel(const ProgramDescription &program, const QStringList &fileTypes, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /** Rows can be dragged to another place in the list. */
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /** The locale of the size and date texts; texts are made when a row is added and never again. */
    void setLocale(const QLocale &locale) { m_locale = locale; }

    const TFileItem &item(int row) const { return m_rows.at(std::size_t(row)).item; }
    QStringList fullPaths() const;
    /** The folder each row came in with, by its full path, for the rows that came with one. */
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
    /** offerFile() for whom only a new row matters; returns whether one was added. */
    bool AddFile(const QString &path) { return offerFile(path) == Offer::Added; }
    /** The first row with this file name (any letter case) in exactly this folder, or -1. */
    int FindFileRow(const QString &name, const QString &folder) const;

    struct RemoveResult
    {
        /** The first selected row whose file is being converted, and so stays; empty when there is none. */
        QString refusedName;
        /** The row to select afterwards, or -1 when the list is empty. */
        int selectRow = -1;
    };
    /** The Remove command for the selected rows. */
    RemoveResult removeSelected(const QList<int> &selectedRows, const QSet<QString> &convertingPaths);
    /** The Clear command: every row goes; the batch figures stay as they are. */
    void clear();
    /** A converted file's row goes; returns false when the file has no row. */
    bool RemoveFileRow(const QString &path);
    /**
     * A failed file's row moves to the end, unselected, marked with the reason until the next batch clears the
     * marks; returns false when the file has no row.
     */
    bool MoveFileRowToEnd(const QString &path, const QString &failure = {});
    /** A new batch starts: no row is marked failed any more. */
    void clearFailures();

    /**
     * A row dragged inside the list lands just before the target row, or just after it when dropped on the
     * empty area below the rows. The sort arrow goes, and the list is saved, even when the order stays.
     * Returns where the row is now, or -1 when there was nothing to move.
     */
    int dragRowTo(int row, int target, bool belowTheRows);

    /** A header click: sorts by the column, the same column again reverses the direction. */
    void sortByColumnClick(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool sortArrowVisible() const { return m_sortArrowVisible; }
    void hideSortArrow();

    /** Opens a bulk change: rows added until the matching end reach the view in one step. */
    void beginUpdate();
    void endUpdate();

    /** A bulk change for as long as it lives, ended however its scope is left. */
    class [[nodiscard]] BulkUpdate final
    {
    public:
        explicit BulkUpdate(FileListModel &model)
            : m_model(model)
        {
            m_model.beginUpdate();
        }
        ~BulkUpdate() { m_model.endUpdate(); }
        Q_DISABLE_COPY_MOVE(BulkUpdate)

    private:
        FileListModel &m_model;
    };
    BulkUpdate bulkUpdate() { return BulkUpdate(*this); }

    /** Rows were added or removed since the batch's status line last showed the count. */
    bool FListChanged() const { return m_listChanged; }
    /** The batch's status line shows the count now. */
    void countShown() { m_listChanged = false; }
    /** The Add command ended: the status line is to name the count, whatever the dialog's answer was. */
    void addCommandEnded() { m_listChanged = true; }

signals:
    /** Once for every deleted row, whatever the cause: the saved list is to follow. */
    void rowDeleted();
    /** A row was dragged to another place: the saved list is to follow. */
    void rowMoved();
    /** A file joined the list; a running batch counts it in. */
    void fileAdded(qint64 size);
    /** The user took a file other than the one being converted off the list; a running batch counts it out. */
    void fileWithdrawn(qint64 size);
    void sortArrowChanged(bool visible);

private:
    bool m_listChanged = false;

    struct Row
    {
        TFileItem item;
        QString sizeText;
        QString dateText;
        QString failure;
    };

    static QString keyOf(const QString &name, const QString &folder);
    /** The row of a full path as offerFile() or offerTrack() listed it, or -1. */
    int rowOfPath(const QString &path) const;
    Offer addRow(Row row);
    void flushPending();
    void deleteRow(int row);
    bool lessThan(const Row &a, const Row &b, const QCollator &collator,
                  const QHash<const Row *, QDateTime> &dates) const;

    const ProgramDescription &m_program;
    const QStringList &m_fileTypes;
    QLocale m_locale;
    std::vector<Row> m_rows;
    std::vector<Row> m_pending;
    /** How many rows (listed or pending) each file name and folder has: duplicates are found without a scan. */
    QHash<QString, int> m_keys;
    int m_updateDepth = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_sortArrowVisible = false;
};
