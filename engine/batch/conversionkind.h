#pragma once

#include "batchfigures.h"
#include "fileverdict.h"
#include "mpegaudio.h"
#include "outputverification.h"
#include "tagcopy.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stop_token>

class OutputParser;
class ParserEvents;
struct ProgramDescription;
struct ProgressTableLayout;
struct TFileProgress;
struct TMP3Settings;

/** What a look at a source before its run learnt: what its output is checked against, and what LAME must be told. */
struct SourceFacts
{
    /** An encoder's source: its length in samples. */
    std::optional<OutputVerification::SourceLength> length;
    /** A decoder's source: its MPEG stream. */
    std::optional<MpegAudio::Stream> stream;
    /** Switches the source needs beyond the program's own, each beginning with a blank. */
    QString switches;
    /** The bytes the output's tag will take, to be kept free at its start; 0 for none. */
    qint64 tagBytes = 0;
    /**
     * The encoder's source is read through libsndfile, whose header may promise more than the file holds (a FLAC
     * cut short): what it holds is counted by decoding when the output falls short.
     */
    bool decodable = false;
    /** An Ogg source whose stream breaks off: cut short, whatever it decodes to. */
    bool streamBrokenOff = false;

    /**
     * What LAME gets through a pipe rather than from the file (a cue sheet's track, a source its reader does not read
     * whole): the part of the file, the integer samples it gets it in, and the factor they are brought down by.
     */
    struct Excerpt
    {
        QString file;
        qint64 firstFrame = 0;
        qint64 frames = 0;
        int bits = 16;
        int channels = 0;
        int sampleRate = 0;
        /** Samples above full scale (a lossy coding's) are brought under it; LAME's --scale brings them back. */
        double gain = 1;
        /** A track of an image, which goes on after it; otherwise the whole file. */
        bool track = false;
    };
    std::optional<Excerpt> excerpt;
    /** What the run log tells of the source beside LAME's own lines: "downmixed from 5.1 to stereo". */
    QStringList notes;

    /** The source's playing time, when its header told it. */
    std::optional<double> audioSeconds() const;
};

/**
 * One direction of conversion, WAV (and more) to MP3 or MP3 to WAV: the parser of LAME's output, the look at a
 * source before LAME sees it, LAME's switches, the tags carried over, the check of what LAME wrote and the pacing
 * of the remaining time. The batch and its jobs ask the kind and never which kind it is.
 */
class ConversionKind
{
public:
    virtual ~ConversionKind() = default;

    /** The kind the program converts. */
    static const ConversionKind &of(const ProgramDescription &program);

    /** layout: the progress table's columns, shared by every file of the program's run. */
    virtual std::unique_ptr<OutputParser> makeParser(TFileProgress &file, ParserEvents &events,
                                                     ProgressTableLayout &layout) const = 0;
    /**
     * Why the source cannot be converted, or nothing when it may go to LAME with what was learnt. Reads the file
     * only, so it runs on any thread; a long read gives up once stop is requested.
     */
    virtual std::optional<Failure> checkSource(const QString &source, SourceFacts &facts,
                                               std::stop_token stop = {}) const = 0;
    /** The program's own switches, each beginning with a blank. */
    virtual QString switches(const TMP3Settings &mp3) const = 0;
    /**
     * The switch, beginning with a blank, that has LAME leave room for a tag of this many bytes at the output's
     * start, so that the tag goes in without the file being written again; empty for none.
     */
    virtual QString tagRoomSwitch(qint64 bytes) const = 0;
    /** The source's tags and cover, and the extra values an MP3 keeps, into the output; a note for the log, or nothing.
     */
    virtual QString copyTags(const QString &source, const QString &output, const TagCopy::Values &extra) const = 0;
    /** Whether the output LAME wrote holds all of the source. */
    virtual FileVerdict verify(const SourceFacts &facts, const TFileProgress &file, const QString &written) const = 0;
    /** How often the remaining time is refreshed. */
    virtual BatchFigures::RemainingTimePacing::Rule remainingPacing() const = 0;
    /** The message that starts the next files. */
    virtual int startNextMessage() const = 0;
};
