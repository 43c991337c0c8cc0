#pragma once

#include "batchhost.h"
#include "batchoptions.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <functional>
#include <optional>

struct FileOutcome;
struct ProgramDescription;

/** Where a batch in a terminal writes, and what it may do there. */
struct TerminalStreams
{
    /** Results: one line per file that ended well, and what the batch made or skipped. */
    FILE *out = stdout;
    /** Failures, questions and the live progress line. */
    FILE *err = stderr;
    /** Standard error is a terminal: the batch's progress is shown on one line, redrawn in place. */
    bool liveLine = false;
    /** Standard output is that terminal too: the progress line is cleared before a result is printed. */
    bool outOnTerminal = false;
    /** Questions can be put and answered: standard input and standard error are terminals. */
    bool canAsk = false;
    /** One answer line; nothing at the input's end. */
    std::function<std::optional<QString>()> readAnswer;
    /** The terminal's width in columns; 0 when unknown. */
    std::function<int()> columns;

    /** The process's own standard streams, judged by what they are connected to. */
    static TerminalStreams standard();
};

/**
 * The batch's presenter in a terminal: a line for each file that ends, a progress line while the batch runs, the
 * answers the options give in place of the window's questions. Nothing is asked that a script cannot answer.
 */
class TerminalHost final : public BatchHost
{
public:
    TerminalHost(const ProgramDescription &program, const BatchOptions &options, TerminalStreams streams);
    ~TerminalHost() override;
    Q_DISABLE_COPY_MOVE(TerminalHost)

    /** Runs when a start brought no batch, or the batch is finished. */
    void onOver(std::function<void()> handler) { m_onOver = std::move(handler); }
    /** Tells whether the user interrupted the program: a question it cut short starts nothing. */
    void setInterrupted(std::function<bool()> interrupted) { m_interrupted = std::move(interrupted); }

    /** A file not taken into the batch; named: the user named it, so it counts as failed. */
    void tellNotTaken(const QString &line, bool named);
    /** Something went wrong outside any file, in one line. */
    void tellError(const QString &line);
    /** A file failed, or a named one was not taken, or the batch could not start. */
    bool anyFailed() const { return m_failed; }

    /** "3:12", "1:02:03": a playing time as a player shows it. */
    static QString playingTime(double seconds);
    /** A path as short as it can be told: below the working folder, from there. */
    static QString shown(const QString &path);
    /** The line of a file that ended, or nothing for a file that was stopped and stays. */
    static QString outcomeLine(const FileOutcome &outcome);
    /** How a user of the terminal has the outputs that exist replaced: "with --overwrite=yes". */
    static QString replacing();
    /** " 42% [########------------]  5/12 files  0:01:23 left", fitted to width columns. */
    static QString progressLine(qint32 percent, qint32 filesEnded, qint32 totalFiles, const QString &remaining,
                                int width);

    void startRefused(StartRefusal refusal, const QString &detail, const QString &reason) override;
    void outputKept(const QString &sourcePath, const QString &outputPath) override;
    void folderMade(const MadeFolder &folder) override;
    void batchStarted(qint32 totalFiles) override;
    void workingOn(const WorkingOn &files) override;
    void progress(const BatchProgress &progress) override;
    void fileEnded(const FileOutcome &outcome) override;
    void albumGainNotWritten(const QString &album) override;
    void batchEnded(const BatchSummary &summary) override;
    void finished(const BatchSummary &summary) override;
    void errorRaised(std::exception_ptr error) override;
    void askOverwrite(const QString &outputPath, std::function<void(OverwriteAnswer)> answer) override;
    void askStop(std::function<void(StopAnswer)> answer) override { answer(StopAnswer::StopNow); }
    void offerLog(const QStringList &, std::function<void()> done) override { done(); }

private:
    OverwriteAnswer overwriteAnswer(const QString &outputPath);
    /** endLine: false for a question, whose answer is typed on its line. */
    void write(FILE *stream, const QString &line, bool endLine = true);
    void clearLiveLine();
    void drawLiveLine(bool now);
    void over();

    const ProgramDescription &m_program;
    bool m_quiet;
    TerminalStreams m_streams;
    std::function<void()> m_onOver;
    std::function<bool()> m_interrupted;
    bool m_failed = false;
    /** "None" was the answer: every existing output stays. */
    bool m_keepingAll = false;
    bool m_running = false;
    bool m_lineDrawn = false;
    /** What the progress line shows. */
    qint32 m_percent = 0;
    qint32 m_filesEnded = 0;
    qint32 m_totalFiles = 0;
    QString m_remaining;
    QElapsedTimer m_sinceDrawn;
};
