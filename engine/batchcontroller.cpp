#include "batchcontroller.h"

#include "apperror.h"
#include "batchhost.h"
#include "batchtexts.h"
#include "commandline.h"
#include "conversioncompletion.h"
#include "decoderoutputparser.h"
#include "encoderoutputparser.h"
#include "encoderswitches.h"
#include "filelistmodel.h"
#include "filewriter.h"
#include "outputpaths.h"
#include "programdescription.h"
#include "redirector.h"
#include "text.h"
#include "tglobalvars.h"
#include "waveheader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

BatchController::BatchController(const ProgramDescription &program, TGlobalVars &globals, const TMP3Settings &mp3,
                                 FileListModel &fileList, TRedirector &runner, BatchHost &host,
                                 const QString &programFolder)
    : m_program(program)
    , m_globals(globals)
    , m_mp3(mp3)
    , m_fileList(fileList)
    , m_runner(runner)
    , m_host(host)
    , m_programFolder(programFolder)
{
    m_added = QObject::connect(&fileList, &FileListModel::fileAdded, [this](qint64 size) {
        m_globals.TotalFiles += 1;
        m_globals.TotalBytes += size;
    });
    m_withdrawn = QObject::connect(&fileList, &FileListModel::fileWithdrawn, [this](qint64 size) {
        m_globals.TotalFiles -= 1;
        m_globals.TotalBytes -= size;
    });
    auto startNext = [this] {
        requestStartNext();
    };
    if (program.isEncoder()) {
        m_parser = std::make_unique<EncoderOutputParser>(globals, globals, host);
        m_completion = std::make_unique<EncoderCompletion>(program, globals, globals, globals, fileList, host,
                                                           programFolder, std::move(startNext));
    } else {
        m_parser = std::make_unique<DecoderOutputParser>(globals, globals, host, fileList);
        m_completion = std::make_unique<DecoderCompletion>(program, globals, globals, globals, fileList, host,
                                                           programFolder, std::move(startNext));
    }
}

BatchController::~BatchController()
{
    QObject::disconnect(m_added);
    QObject::disconnect(m_withdrawn);
}

void BatchController::ActionDecodeExecute()
{
    if (startChecksPass())
        RunBatch();
}

bool BatchController::startChecksPass()
{
    if (!QFileInfo::exists(m_globals.ConverterPath)) {
        m_host.tellStartRefused(StartRefusal::ConverterMissing, m_globals.ConverterPath);
        return false;
    }
    if (m_fileList.rowCount() == 0) {
        m_host.tellStartRefused(StartRefusal::NoFiles, {});
        return false;
    }
    const auto outputPath = [this](const TFileItem &item) {
        return OutputPaths::checkedOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension);
    };
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        const TFileItem &item = m_fileList.item(row);
        if (QString::compare(outputPath(item), item.fullPath(), Qt::CaseInsensitive) == 0) {
            m_host.tellStartRefused(StartRefusal::SameInputAndOutput, {});
            return false;
        }
    }
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        const QString output = outputPath(m_fileList.item(row));
        if (!QFileInfo::exists(output))
            continue;
        const OverwriteAnswer answer = m_host.askOverwrite(output);
        if (answer == OverwriteAnswer::YesToAll)
            return true;
        if (answer == OverwriteAnswer::No)
            return false;
    }
    return true;
}

void BatchController::RunBatch()
{
    m_runner.setInitialPriority(TRedirector::IdlePriority);
    m_runner.setDefaultErrorMode(true);
    OutputParser *parser = m_parser.get();
    m_runner.OnData = [parser](TRedirector *sender, const char *data, quint32 size) {
        parser->ConverterOutput(sender, data, size);
        // A damaged stream is not worth reading on: the converter goes at once, its end is reported as usual.
        if (parser->takeStopRequest() && sender->Active())
            sender->Terminate(0);
    };
    m_runner.OnErrorData = m_runner.OnData;
    ConversionCompletion *completion = m_completion.get();
    m_runner.OnTerminated = [completion](TRedirector *sender) {
        completion->ConversionEnded(sender);
    };
    m_runner.KillOnDestroy = true;

    m_host.setTrayTip(BatchTexts::Starting);
    m_globals.AnyError = false;
    m_globals.StopWhenDone = false;
    m_globals.RunLog.clear();
    m_globals.TotalFiles = m_fileList.rowCount();
    m_globals.DoneCount = 0;
    m_globals.FailCount = 0;
    m_globals.TotalBytes = 0;
    for (int row = 0; row < m_fileList.rowCount(); ++row)
        m_globals.TotalBytes += m_fileList.item(row).Size;
    m_globals.CurrentFileSize = 0;
    m_globals.DoneBytes = 0;
    m_globals.ProgressBytes = 0;
    m_globals.BatchStart = QDateTime::currentDateTime();
    m_globals.BatchState = BatchStates::Running;
    m_running = true;
    m_startPending = false;
    m_closing = false;
    const auto notRunning = qScopeGuard([this] { m_running = false; });
    startFirstRow();
    m_host.refreshActions();

    // Every runner callback, start-next message and user command of the batch is handled in here. The pump
    // also ends when nothing is left that could move the batch on, so no fault can leave it waiting for ever.
    const auto stoppedOrFinished = [this] {
        return m_globals.BatchState == BatchStates::StoppedNow || m_globals.BatchState == BatchStates::Finished;
    };
    while (!stoppedOrFinished() && (m_runner.Active() || m_startPending))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    if (m_runner.Active())
        m_runner.Terminate(0);
    if (!stoppedOrFinished())
        m_completion->finishBatch();
    m_running = false;
    endOfBatch();
}

void BatchController::endOfBatch()
{
    // When the window is closing there is nobody left to ask; the log is kept all the same.
    if (m_globals.AnyError && !m_closing && m_host.askViewLog())
        m_host.showLog(m_globals.RunLog);
    // The log of a batch with errors matters most: it is written whether or not the user looked at it.
    try {
        writeLogFile();
    } catch (...) {
        m_host.reportError(std::current_exception());
    }
    if (!m_globals.AnyError && !m_closing && m_host.exitWhenDoneTicked() &&
        m_globals.BatchState == BatchStates::Finished)
        m_host.closeWindow();
}

void BatchController::writeLogFile()
{
    FileWriter::replaceContentOrRaise(m_programFolder + m_program.logFileName, Text::joinCrLf(m_globals.RunLog));
}

QString BatchController::commandLine(const TFileItem &item, const QString &outputPath) const
{
    const QString switches = m_program.isEncoder() ? BuildEncoderSwitches(m_mp3) : QStringLiteral(" --decode");
    // Quoted so that any file name reaches the converter as one argument; plain names read as they always did.
    return CommandLine::quoteIfNeeded(m_globals.ConverterPath) + switches + u' ' + CommandLine::quote(item.fullPath()) +
           u' ' + CommandLine::quote(outputPath);
}

bool BatchController::StartNextFile()
{
    if (m_fileList.rowCount() == 0)
        return false;
    const TFileItem item = m_fileList.item(0);
    // LAME takes any file it cannot read as a WAV file for raw samples and ends as if all went well.
    if (m_program.isEncoder() && !WaveHeader::isWave(item.fullPath())) {
        failFirstRowStart();
        return false;
    }
    const QString outputPath =
        OutputPaths::startOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension);
    m_runner.setCommandline(commandLine(item, outputPath));
    m_globals.ProgressSeen = false;
    m_globals.StatsMode = false;
    m_globals.FileFailed = false;
    m_runner.Execute();
    setCurrentFile(item, outputPath);
    return true;
}

void BatchController::setCurrentFile(const TFileItem &item, const QString &outputPath)
{
    m_globals.CurrentSourcePath = item.fullPath();
    m_globals.CurrentFileName = item.FileName;
    m_globals.CurrentFileSize = item.Size;
    m_globals.CurrentOutputPath = outputPath;
}

void BatchController::requestStartNext()
{
    m_startPending = true;
    m_host.postStartNext();
}

void BatchController::startNextRequested()
{
    m_startPending = false;
    // A message still queued when the batch was stopped or had ended starts nothing.
    if (m_globals.BatchState != BatchStates::Running && m_globals.BatchState != BatchStates::StopWhenDone)
        return;
    startFirstRow();
}

void BatchController::startFirstRow()
{
    try {
        StartNextFile();
    } catch (...) {
        m_host.reportError(std::current_exception());
        failFirstRowStart();
    }
}

void BatchController::failFirstRowStart()
{
    // The file that could not be started fails like one the converter refused, so the batch goes on.
    if (m_fileList.rowCount() == 0)
        return;
    const TFileItem item = m_fileList.item(0);
    setCurrentFile(item, OutputPaths::checkedOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension));
    m_globals.ProgressSeen = false;
    m_globals.FileFailed = true;
    m_completion->ConversionEnded(&m_runner);
    m_host.refreshActions();
}

void BatchController::ActionCancelExecute()
{
    if (m_globals.BatchState != BatchStates::Running && m_globals.BatchState != BatchStates::StopWhenDone)
        return;
    const StopAnswer answer = m_host.askStop();
    // The batch may have finished while the question was open.
    if (m_globals.BatchState != BatchStates::Finished) {
        switch (answer) {
        case StopAnswer::StopNow:
            m_globals.BatchState = BatchStates::StoppedNow;
            break;
        case StopAnswer::WhenDone:
            m_globals.BatchState = BatchStates::StopWhenDone;
            break;
        case StopAnswer::GoOn:
            m_globals.BatchState = BatchStates::Running;
            break;
        }
    }
    m_globals.StopWhenDone = answer == StopAnswer::WhenDone;
}

bool BatchController::FormCloseQuery()
{
    if (!m_runner.Active() && !m_running)
        return true;
    if (!m_host.askAbortAndExit())
        return false;
    // The batch's pump ends on this state, so the program ends with its window.
    m_globals.BatchState = BatchStates::StoppedNow;
    m_closing = m_running;
    if (m_runner.Active())
        m_runner.Terminate(0);
    return true;
}
