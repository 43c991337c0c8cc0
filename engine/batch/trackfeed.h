#pragma once

#include "conversionkind.h"
#include "cuesheet.h"

#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

class PendingLoudness;

/**
 * Hands LAME what its own reader cannot take as it is: one track of a disc's image, or a whole source in a format
 * or layout it does not read whole. A named pipe in a folder of its own, which LAME opens as a WAV file of exactly
 * the samples it is to encode, with their number in its header, while a thread decodes them with FFmpeg into it.
 * LAME shows its progress and ends as for any file, nothing decoded is written to disk first, and the decoding
 * runs beside LAME's encoding rather than before it.
 */
class TrackFeed final
{
public:
    /** stem: the pipe's name without its extension, so that LAME's lines in the log tell which file it read. */
    explicit TrackFeed(QString stem);
    /** Stops the thread and takes the pipe and its folder away. */
    ~TrackFeed();
    Q_DISABLE_COPY_MOVE(TrackFeed)

    /**
     * The track's part of its image as LAME will get it, into facts; why it cannot be converted, or nothing. Reads
     * the image only, so it runs on any thread.
     */
    static std::optional<Failure> inspect(const SheetTrack &track, SourceFacts &facts);

    /** What a look at a whole source found. */
    struct Look
    {
        /** Whether FFmpeg decodes it at all; when it does not, the source is for other rules to judge. */
        bool decodes = false;
        std::optional<Failure> failure;
        /** Why FFmpeg does not decode it, in its words. */
        QString why;
    };
    /**
     * The whole source as LAME will get it, into facts: its length (counted by decoding where its container does
     * not state it to the sample), its level, its channels mixed to two where it has more. Reads the source only,
     * so it runs on any thread; a decode gives up once stop is requested.
     */
    static Look inspect(const QString &source, SourceFacts &facts, std::stop_token stop = {});

    /** Makes the pipe; why it could not, or nothing. */
    std::optional<Failure> prepare();
    /** What LAME is told to read. */
    QString pipePath() const { return m_pipePath; }
    /**
     * Starts writing the excerpt the inspection found; the thread waits until LAME opens the pipe. loudness, when
     * given, is measured on what LAME gets and finished when the thread ends, however it ends.
     */
    void start(const SourceFacts::Excerpt &excerpt, std::shared_ptr<PendingLoudness> loudness = nullptr);

    /** How the feed went, as far as it has gone. */
    struct Outcome
    {
        /** Why LAME did not get all the excerpt; nothing as long as all went well. */
        std::optional<Failure> failure;
        qint64 framesFed = 0;
        /**
         * What was fed breaks off before the excerpt's end (a source cut short or damaged): an output that holds all
         * of it is kept, though the file fails.
         */
        bool brokeOff = false;
    };
    Outcome outcome() const;

private:
    struct Shared;

    QString m_stem;
    QString m_folder;
    QString m_pipePath;
    std::shared_ptr<Shared> m_shared;
};
