#pragma once

#include "failure.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

/**
 * A cue sheet: a disc ripped as one image (or one file per track) and where each of its tracks begins, read with
 * libcue. A track runs from its INDEX 01 to the next track's INDEX 01 in the same file, so a pregap stays with the
 * track before it; the last track of a file runs to the file's end, and what a file holds before its first INDEX 01
 * is left out.
 */
struct CueSheet
{
    /** A sheet's times count in CD frames, 75 a second. */
    static constexpr int FramesPerSecond = 75;
    /** A sheet is a few kilobytes; anything far larger is something else with that name. */
    static constexpr qint64 MaximumBytes = 1 << 20;

    struct Track
    {
        /** Its place in the sheet, from 1. */
        int number = 0;
        QString title;
        QString performer;
        QString songwriter;
        /** The audio file it lies in, as found beside the sheet. */
        QString file;
        /** Its INDEX 01, in CD frames from its file's start. */
        qint64 start = 0;
        /** The next track's INDEX 01 in the same file; none when the track runs to its file's end. */
        std::optional<qint64> end;

        /** Where the track lies in its file, in samples at the file's rate. */
        struct Samples
        {
            qint64 first = 0;
            /** Past its last sample, held to the file's end. */
            qint64 end = 0;
        };
        /** The track's samples in a file of fileFrames samples at sampleRate. */
        Samples samples(qint64 sampleRate, qint64 fileFrames) const;
    };

    /** The sheet's own path. */
    QString path;
    QString title;
    QString performer;
    QString songwriter;
    QString date;
    QString genre;
    int disc = 0;
    int totalDiscs = 0;
    std::vector<Track> tracks;

    /** The audio files the tracks lie in, each once, in the sheet's order. */
    QStringList files() const;
    /** The track's artist: its own performer, else the album's. */
    QString artistOf(const Track &track) const;
    /**
     * The name its output takes, without an extension: "03 - Title", the number in two digits and the title as a
     * file name can hold it; the number alone for a track without a title.
     */
    static QString outputStem(const Track &track);
    /** "Album.cue · 03 - Title": how the list tells a track from the others. */
    QString trackCaption(const Track &track) const;

    /** What reading a sheet gave: the sheet, or why there is none. */
    struct Reading
    {
        std::shared_ptr<const CueSheet> sheet;
        std::optional<Failure> failure;
    };
    /**
     * The sheet at path, in UTF-8 (with or without a byte-order mark) or, where its text is no valid UTF-8, in
     * Windows-1252. A file a track names that is missing is looked for with any letter case and then under the
     * same name with another extension of fileTypes' (a sheet written for the WAV image that was packed to FLAC).
     * Runs on any thread.
     */
    static Reading read(const QString &path, const QStringList &audioExtensions);

    /** A track as one line of a saved list: the sheet's path, a slash and the track's number, "…/Album.cue/3". */
    static QString trackPath(const QString &sheetPath, int number);
    /** The sheet and number of such a line; nothing for any other path. */
    static std::optional<std::pair<QString, int>> splitTrackPath(const QString &path);
    /** Whether the path names a cue sheet by its extension. */
    static bool isSheetName(const QString &path);
};

/** One track of a read sheet, as a row of the list converts it. */
struct SheetTrack
{
    std::shared_ptr<const CueSheet> sheet;
    std::size_t index = 0;

    const CueSheet::Track &track() const { return sheet->tracks.at(index); }
    /** The track as a line of a saved list. */
    QString path() const { return CueSheet::trackPath(sheet->path, track().number); }
};
