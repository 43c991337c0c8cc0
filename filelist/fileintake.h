#pragma once

#include "audiosource.h"
#include "cuesheet.h"
#include "filequeue.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/**
 * One intake of files into the list: names chosen in the open dialog, files and folders dropped on the
 * window. Playlists are read for their entries wherever they come from, also inside other playlists, a few
 * levels deep and each one once, so a playlist that names itself ends. The caller brackets the intake with
 * the list's update and saves the list once at its end.
 */
class FileIntake
{
    Q_DECLARE_TR_FUNCTIONS(FileIntake)

public:
    /** How deep playlists inside playlists are followed. */
    static constexpr int MaximumPlaylistDepth = 8;

    explicit FileIntake(FileQueue &fileList);
    Q_DISABLE_COPY_MOVE(FileIntake)

    /** The open dialog's names, in order; raises "I/O error %d" for an M3U playlist that cannot be read. */
    void AddFiles(const QStringList &names);
    /**
     * A path of a list of paths (the saved list, the clipboard's lines): listed as it is, with the folder it once
     * came in with when the saved list remembers one.
     */
    void addListed(const QString &path, const QString &originFolder = {}) { offer(path, false, originFolder); }
    /**
     * A dropped name: a folder is scanned, a playlist read, a cue sheet taken as its tracks, a disc's image whose
     * sheet lies beside it taken as that sheet's tracks, anything else listed.
     */
    void addDropped(const QString &path);
    /**
     * Reads the cue sheets among names about to be added, so that an image one of them names is taken as the
     * sheet's tracks, never whole as well, whichever of the two comes first. AddFiles() and a folder's scan do this
     * by themselves.
     */
    void takeSheetsFirst(const QStringList &names);
    /**
     * Every file below the folder, depth first in name order as a file manager shows it (numbers in names
     * compare as numbers, letter case aside), hidden ones included; a link to a folder is not followed, so a link
     * loop cannot recurse.
     */
    void ScanFolder(const QString &folder);

    /**
     * The files directly in the folder that an intake of it lists as sound files of their own, by path, in no
     * order: of an accepted type, neither cue sheets nor playlists, and no image a readable sheet beside them names
     * (which comes in as the sheet's tracks). Links are not followed and the folders inside are not looked into.
     */
    static QStringList audioFilesIn(const QString &folder, const FileQueue &list);

    /** How many rows the intake has added so far. */
    int added() const { return m_added; }

    /** A file the intake did not list, and why. */
    struct Skipped
    {
        QString path;
        FileQueue::Offer why = FileQueue::Offer::NotFound;
    };
    /**
     * The files not listed, in the order met. Hidden files met in a folder are not among them: nobody put them
     * there to be converted.
     */
    const QList<Skipped> &skipped() const { return m_skipped; }
    /**
     * What the start of the program tells of the files it did not take: only those of a kind it does not take.
     * Entries of the saved list or the clipboard that are gone, or listed twice, go without a word.
     */
    static QList<Skipped> toldAtStart(const QList<Skipped> &skipped);
    /** "3 files not added: 2 FLAC files, 1 not found" for the files; empty when there are none. */
    static QString skippedSummary(const QList<Skipped> &skipped);
    /** Why a file was not listed, in plain words: "not found". */
    static QString skippedReason(FileQueue::Offer why);
    /** One skipped file for standard error: its path and why, in plain words. */
    static QString skippedLine(const Skipped &skipped);
    /**
     * "2 MP3 files added: coding them again as MP3 loses quality", for the files added that are coded as the
     * program's output already; empty when there are none.
     */
    QString lossySummary() const;

private:
    /** named: the user chose this very name, so an unreadable playlist is reported rather than passed over. */
    void addPath(const QString &path, int depth, bool named);
    void offer(const QString &path, bool inFolder, const QString &listedOrigin = {});
    void scan(const QString &folder);
    /** The sheet at path, read once in this intake; the files it names are taken as its tracks only. */
    const CueSheet::Reading &sheetAt(const QString &path);
    /** Keeps a sheet read at key, so that the files it names are taken as its tracks only. */
    const CueSheet::Reading &remember(const QString &key, CueSheet::Reading reading);
    /** An image named by itself whose sheet lies beside it comes in as that sheet's tracks. */
    void takeSheetBeside(const QString &image);
    /**
     * A sheet's tracks (number 0) or one of them into the list, each weighed by its share of its image. A sheet
     * that cannot be read, or names a file that is not there, is listed as it is and fails with the reason in
     * the batch, so that it is never dropped without a word.
     */
    void addSheet(const QString &path, const QString &origin, int number = 0);

    FileQueue &m_fileList;
    /** Playlists read in this intake, by their canonical path. */
    QSet<QString> m_readPlaylists;
    QHash<QString, CueSheet::Reading> m_sheets;
    /** What the images of this intake's sheets hold, by their paths. */
    QHash<QString, std::optional<AudioSource::Facts>> m_images;
    /** The audio files that sheets of this intake name: listed as tracks, not as files of their own. */
    QSet<QString> m_sheetFiles;
    /** The parent of the folder being scanned: the files below it keep their way from there. */
    QString m_origin;
    int m_added = 0;
    QList<Skipped> m_skipped;
    /** The files added that are coded as the program's output already. */
    QStringList m_lossy;
};
