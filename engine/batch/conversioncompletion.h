#pragma once

#include "albumgain.h"
#include "failure.h"
#include "fileoutcome.h"
#include "fileverdict.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class BatchHost;
class ConversionJob;
struct FileSummary;
class FileQueue;
struct TFileItem;
struct ProgramDescription;
class BatchRun;
struct TSettings;

/**
 * Judges a file when its job has ended: it says what becomes of the file's entry (it goes when the file is done,
 * moves to the end when the file failed), the source is deleted when the settings say so and the file is done,
 * and the file's lines join the run log. Also writes the batch's closing lines. It reads the list, for the albums
 * listed whole, and never changes it: the controller applies the entry's fate.
 *
 * A file is done only when its job ran cleanly and its output holds all of its source; only then does its
 * output take its place and may its source go. Every other ending fails it, with its reason in the log: what a
 * cut-short or misread run wrote goes, and an older output in its place stays as it was. A stopped run's output
 * goes the same way. An output that holds all of a source cut short of its own header is kept, yet the file
 * fails and its source stays.
 */
class ConversionCompletion final
{
public:
    ConversionCompletion(const ProgramDescription &program, const TSettings &settings, BatchRun &run,
                         const FileQueue &fileList, BatchHost &host);
    ~ConversionCompletion() = default;
    Q_DISABLE_COPY_MOVE(ConversionCompletion)

    /** A new batch: its log starts empty. */
    void batchStarted()
    {
        m_filesLogged = 0;
        m_verifiedTracks.clear();
        m_albums.clear();
    }
    /** What becomes of a file's entry in the list once its job has ended. */
    enum class EntryFate {
        /** Listed where it is: the batch was stopped while it converted. */
        Stays,
        /** The file is converted: its entry goes, and the saved list loses its path. */
        Converted,
        /** The file failed: its entry moves to the end, behind the files still to convert. */
        MovesToEnd,
    };
    /** The completion's judgement of one file: what becomes of its entry, and what its host is told. */
    struct Judgement
    {
        EntryFate fate = EntryFate::Stays;
        FileOutcome outcome;
    };
    /**
     * The file's lines go to the run log, kept together and apart from the file before; then the verdict with its
     * counts. An error in one of its steps goes to the error report and the rest still follows. The entry's fate
     * is applied, and the host told, by the caller.
     */
    Judgement fileEnded(ConversionJob &job);
    /** A listed file this batch neither converts nor counts, its output kept: its album is not converted whole. */
    void fileLeftOut(const TFileItem &item);
    /** How the host's user has outputs that exist replaced, in the host's words, for the run log's advice. */
    void setReplacingNamed(const QString &replacing) { m_replacing = replacing; }
    /** The batch went through to its end: its albums' gain, its state, and the log's closing lines, returned. */
    QStringList finishBatch();
    /**
     * The gain of the albums converted whole goes into their files, and the others are told: at the end of a batch,
     * also of one stopped at once. Once a batch: the albums are forgotten then.
     */
    void finishAlbums();
    /** The closing line of a batch stopped at once, also in the run log: how many of its files converted. */
    QStringList stopBatch();
    /** The log's last line when files failed: one or how many; empty when none did. */
    QString failureSummary() const;

    /** "Encoded %s samples in %s (CPU: %s) (%s x)" from a file's summary. */
    static QString summaryLine(const FileSummary &summary);

private:
    /** Runs one step of the completion; what it raises is reported and the completion goes on. */
    void attempt(const std::function<void()> &step);
    void logLines(const ConversionJob &job);
    /** A verified output takes its place, with the source's tags; why it could not, or nothing. */
    std::optional<Failure> keepOutput(ConversionJob &job);
    Judgement judgeDone(const ConversionJob &job);
    /**
     * The source goes, once its output was verified: a plain file at once, a disc's image and its sheet once every
     * track of the sheet was verified in this batch. Why a source could not go, for the log, or nothing.
     */
    QString deleteSource(const ConversionJob &job);
    /** A file converted well: its summary line, when the converter printed one. */
    void fileDone(const ConversionJob &job);
    Judgement judgeFailed(const ConversionJob &job, const Failure &failure);
    /** What the host hears of how the file ended. */
    static FileOutcome outcomeOf(const ConversionJob &job, FileVerdict::Kind kind,
                                 const std::optional<Failure> &failure, const QString &note = {});

    const ProgramDescription &m_program;
    const TSettings &m_settings;
    BatchRun &m_run;
    const FileQueue &m_queue;
    BatchHost &m_host;
    /** Files whose lines are in the run log of this batch. */
    qint32 m_filesLogged = 0;
    /** The tracks verified in this batch, by their sheet. */
    QHash<QString, QSet<int>> m_verifiedTracks;
    /** The albums of the batch whose gain goes into their files at its end. */
    AlbumGain m_albums;
    QString m_replacing = FileNotes::ReplacingOutputs;
};
