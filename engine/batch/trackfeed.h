#pragma once

#include "conversionkind.h"
#include "cuesheet.h"

#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

/**
 * Hands LAME one track of a disc's image: a named pipe in a folder of its own, which LAME opens as a WAV file of
 * exactly the track's samples, with their number in its header, while a thread decodes that part of the image into
 * it. LAME shows its progress and ends as for any file, no slice of the image is written to disk first, and the
 * decoding runs beside LAME's encoding rather than before it.
 */
class PendingLoudness;

class TrackFeed final
{
public:
    explicit TrackFeed(SheetTrack track);
    /** Stops the thread and takes the pipe and its folder away. */
    ~TrackFeed();
    Q_DISABLE_COPY_MOVE(TrackFeed)

    /**
     * The track's part of its image as LAME will get it, into facts; why it cannot be converted, or nothing. Reads
     * the image only, so it runs on any thread.
     */
    static std::optional<Failure> inspect(const SheetTrack &track, SourceFacts &facts);

    /** Makes the pipe; why it could not, or nothing. */
    std::optional<Failure> prepare();
    /** What LAME is told to read. */
    QString pipePath() const { return m_pipePath; }
    /**
     * Starts writing the excerpt the inspection found; the thread waits until LAME opens the pipe. loudness, when
     * given, is measured on what LAME gets and finished when the thread ends, however it ends.
     */
    void start(const SourceFacts::Excerpt &excerpt, std::shared_ptr<PendingLoudness> loudness = nullptr);
    /** Why the image could not be read to the track's end; nothing as long as all went well. */
    std::optional<Failure> failure() const;

private:
    struct Shared;

    SheetTrack m_track;
    QString m_folder;
    QString m_pipePath;
    std::shared_ptr<Shared> m_shared;
};
