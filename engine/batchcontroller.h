#pragma once

#include <QMetaObject>
#include <QString>

#include <memory>

class BatchHost;
class ConversionCompletion;
class FileListModel;
class OutputParser;
class TRedirector;
struct ProgramDescription;
struct TFileItem;
struct TGlobalVars;
struct TMP3Settings;

/**
 * Turns the file list into one converter run after another: the start checks, the reset of the run state,
 * the start of the first row, a message pump until the batch is finished or stopped, and what follows it.
 * The window forwards its Encode, Cancel and close commands and its start-next message here.
 */
class BatchController
{
public:
    BatchController(const ProgramDescription &program, TGlobalVars &globals, const TMP3Settings &mp3,
                    FileListModel &fileList, TRedirector &runner, BatchHost &host, const QString &programFolder);
    ~BatchController();
    Q_DISABLE_COPY_MOVE(BatchController)

    /** The start checks in order; when all pass, the whole batch runs before this returns. */
    void ActionDecodeExecute();
    void RunBatch();
    /** Starts the converter on the first row; false when the list is empty. */
    bool StartNextFile();
    /** The start-next message: starts nothing unless the batch runs; a failed start fails that file. */
    void startNextRequested();
    void ActionCancelExecute();
    /** Whether the window may close; asks first while a batch runs, and stops it when the answer is OK. */
    bool FormCloseQuery();
    /** Whether a batch is between its start and its end, with or without a converter running right now. */
    bool isRunning() const { return m_running; }

    /** The command line that converts the row's file into outputPath. */
    QString commandLine(const TFileItem &item, const QString &outputPath) const;
    OutputParser &parser() { return *m_parser; }
    ConversionCompletion &completion() { return *m_completion; }

private:
    bool startChecksPass();
    void endOfBatch();
    void writeLogFile();
    /** Starts the first row; a start that raises is reported and fails that file, so the batch goes on. */
    void startFirstRow();
    void failFirstRowStart();
    void setCurrentFile(const TFileItem &item, const QString &outputPath);
    void requestStartNext();

    const ProgramDescription &m_program;
    TGlobalVars &m_globals;
    const TMP3Settings &m_mp3;
    FileListModel &m_fileList;
    TRedirector &m_runner;
    BatchHost &m_host;
    QString m_programFolder;
    std::unique_ptr<OutputParser> m_parser;
    std::unique_ptr<ConversionCompletion> m_completion;
    bool m_running = false;
    /** A start of the next file has been posted and has not run yet. */
    bool m_startPending = false;
    /** The window is closing: the batch's end asks nothing more. */
    bool m_closing = false;
    /** Files added and withdrawn during a batch change its figures. */
    QMetaObject::Connection m_added;
    QMetaObject::Connection m_withdrawn;
};
