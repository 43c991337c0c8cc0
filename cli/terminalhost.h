#pragma once

#include "batchhost.h"
#include "batchoptions.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>

#include <cstdio>
#include <functional>
#include <optional>

class BatchRun;
struct FileOutcome;
struct ProgramDescription;

/** Where a batch in a terminal writes, and what it may do there. */
struct TerminalStreams
{
    /** Results: one line per file that ended well. */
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
 * The batch's host in a terminal: a line for each file that ends, a progress line while the batch runs, the
 * answers the options give in place of the window's questions. Nothing is asked that a script cannot answer.
 */
class TerminalHost final : public BatchHost
{
public:
    TerminalHost(const ProgramDescription &program, const BatchOptions &options, TerminalStreams streams);
    ~TerminalHost() override;
    Q_DISABLE_COPY_MOVE(TerminalHost)

    /** The batch whose counts the progress line shows. */
    void watch(const BatchRun &run) { m_run = &run; }

    /**
     * Whether the output that exists may be replaced: by the options, or by the user's answer on a terminal.
     * What is agreed here is what the batch is later answered.
     */
    bool mayOverwrite(const QString &outputPath);
    /** A file the batch leaves alone because its output stays. */
    void tellKept(const QString &sourcePath, const QString &outputPath);
    /** A file not taken into the batch; named: the user named it, so it counts as failed. */
    void tellNotTaken(const QString &line, bool named);
    /** Something went wrong outside any file, in one line. */
    void tellError(const QString &line);
    /** After the batch: the progress line goes, and on a terminal the run log's closing lines follow. */
    void finish(bool interrupted);
    /** A file failed, or a named one was not taken, or the batch could not start. */
    bool anyFailed() const { return m_failed; }

    /** "3:12", "1:02:03": a playing time as a player shows it. */
    static QString playingTime(double seconds);
    /** A path as short as it can be told: below the working folder, from there. */
    static QString shown(const QString &path);
    /** The line of a file that ended, or nothing for a file that was stopped and stays. */
    static QString outcomeLine(const FileOutcome &outcome);
    /** " 42% [########------------]  5/12 files  0:01:23 left", fitted to width columns. */
    static QString progressLine(qint32 percent, qint32 filesEnded, qint32 totalFiles, const QString &remaining,
                                int width);

    // BatchDisplay
    void setWorkingText(const QString &) override {}
    void setBatchText(const QString &) override { drawLiveLine(false); }
    void setRemainingText(const QString &text) override;
    void setGauge(int) override {}
    void setTrayTip(const QString &) override {}
    void setBatchRunning(bool running) override;
    void showFileEnded(const FileOutcome &outcome) override;

    // BatchHost
    void tellStartRefused(StartRefusal refusal, const QString &detail) override;
    OverwriteAnswer askOverwrite(const QString &outputPath) override;
    StopAnswer askStop() override { return StopAnswer::StopNow; }
    bool askAbortAndExit() override { return true; }
    void tellBatchFinished(const QString &) override {}
    bool askViewLog() override { return false; }
    void showLog(const QStringList &) override {}
    void refreshActions() override {}
    void playSound(const QString &) override {}
    void openFolder(const QString &) override {}
    bool exitWhenDoneTicked() const override { return false; }
    void closeWindow() override {}
    void reportError(std::exception_ptr error) override;

private:
    /** endLine: false for a question, whose answer is typed on its line. */
    void write(FILE *stream, const QString &line, bool endLine = true);
    void clearLiveLine();
    void drawLiveLine(bool now);

    const ProgramDescription &m_program;
    BatchOptions::Overwrite m_overwrite;
    bool m_quiet;
    TerminalStreams m_streams;
    const BatchRun *m_run = nullptr;
    /** Outputs the user agreed to replace, as the file system tells them apart. */
    QSet<QString> m_agreed;
    bool m_agreedAll = false;
    bool m_failed = false;
    bool m_running = false;
    bool m_lineDrawn = false;
    QString m_remaining;
    QElapsedTimer m_sinceDrawn;
};
