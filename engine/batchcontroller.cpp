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

#include <QCoreApplication>
#include <QFileInfo>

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
    if (program.isEncoder()) {
        m_parser = std::make_unique<EncoderOutputParser>(globals, host);
        m_completion = std::make_unique<EncoderCompletion>(program, globals, fileList, host, programFolder);
    } else {
        m_parser = std::make_unique<DecoderOutputParser>(globals, host, fileList);
        m_completion = std::make_unique<DecoderCompletion>(program, globals, fileList, host, programFolder);
    }
}

BatchController::~BatchController() = default;

void BatchController::ActionDecodeExecute()
{
    if (startChecksPass())
        RunBatch();
}

bool BatchController::startChecksPass()
{
    if (!QFileInfo::exists(m_globals.ConverterPath)) {
        m_host.showAppMessageBox(BatchTexts::ConverterMissing.arg(m_globals.ConverterPath), BatchTexts::HintCaption,
                                 MessageBoxFlags::IconExclamation | MessageBoxFlags::Ok);
        return false;
    }
    if (m_fileList.rowCount() == 0) {
        m_host.showAppMessageBox(m_program.noFilesToConvert, BatchTexts::HintCaption,
                                 MessageBoxFlags::IconExclamation | MessageBoxFlags::Ok);
        return false;
    }
    const auto outputPath = [this](const TFileItem &item) {
        return OutputPaths::checkedOutputPath(m_globals.OutDir, item.fullPath(), m_program.outputExtension);
    };
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        const TFileItem &item = m_fileList.item(row);
        if (QString::compare(outputPath(item), item.fullPath(), Qt::CaseInsensitive) == 0) {
            m_host.showCustomMessageDlg(BatchTexts::SameInputOutput, BatchTexts::InformationCaption,
                                        DialogKind::Information, {}, DialogButton::Ok);
            return false;
        }
    }
    for (int row = 0; row < m_fileList.rowCount(); ++row) {
        const QString output = outputPath(m_fileList.item(row));
        if (!QFileInfo::exists(output))
            continue;
        const int answer = m_host.showCustomMessageDlg(
            BatchTexts::OverwriteQuestion.arg(output), BatchTexts::OverwriteCaption, DialogKind::Confirmation, {},
            DialogButton::Yes | DialogButton::No | DialogButton::Cancel | DialogButton::YesToAll);
        if (answer == DialogResult::YesToAll)
            return true;
        if (answer != DialogResult::Yes)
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
    StartNextFile();
    m_host.refreshActions();

    // Every runner callback, start-next message and user command of the batch is handled in here.
    while (m_globals.BatchState != BatchStates::StoppedNow && m_globals.BatchState != BatchStates::Finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    if (m_runner.Active())
        m_runner.Terminate(0);
    endOfBatch();
}

void BatchController::endOfBatch()
{
    if (m_globals.AnyError) {
        const int answer = m_host.showAppMessageBox(BatchTexts::ViewLogQuestion, BatchTexts::ViewLogCaption,
                                                    MessageBoxFlags::IconExclamation | MessageBoxFlags::YesNoCancel);
        if (answer == DialogResult::Yes)
            m_host.showLog(m_globals.RunLog);
        // The log of a batch with errors matters most: it is written whether or not the user looked at it.
        writeLogFile();
        return;
    }
    writeLogFile();
    if (m_host.exitWhenDoneTicked() && m_globals.BatchState == BatchStates::Finished)
        m_host.closeWindow();
}

void BatchController::writeLogFile()
{
    FileWriter::replaceContentOrRaise(m_programFolder + m_program.logFileName, Text::joinCrLf(m_globals.RunLog));
}

QString BatchController::commandLine(const TFileItem &item) const
{
    const QString switches = m_program.isEncoder() ? BuildEncoderSwitches(m_mp3) : QStringLiteral(" --decode");
    const QString outputFolder = OutputPaths::startOutputFolder(m_globals.OutDir, item.Folder);
    // Quoted so that any file name reaches the converter as one argument; plain names read as they always did.
    return CommandLine::quoteIfNeeded(m_globals.ConverterPath) + switches + u' ' + CommandLine::quote(item.fullPath()) +
           u' ' +
           CommandLine::quote(outputFolder + OutputPaths::outputFileName(item.FileName, m_program.outputExtension));
}

bool BatchController::StartNextFile()
{
    if (m_fileList.rowCount() == 0)
        return false;
    const TFileItem item = m_fileList.item(0);
    m_runner.setCommandline(commandLine(item));
    m_globals.ProgressSeen = false;
    m_globals.StatsMode = false;
    m_globals.FileFailed = false;
    m_runner.Execute();
    setCurrentFile(item);
    return true;
}

void BatchController::setCurrentFile(const TFileItem &item)
{
    m_globals.CurrentSourcePath = item.fullPath();
    m_globals.CurrentFileName = item.FileName;
    m_globals.CurrentFileSize = item.Size;
}

void BatchController::startNextRequested()
{
    // A message still queued when the batch was stopped or had ended starts nothing.
    if (m_globals.BatchState != BatchStates::Running && m_globals.BatchState != BatchStates::StopWhenDone)
        return;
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
    setCurrentFile(m_fileList.item(0));
    m_globals.ProgressSeen = false;
    m_globals.FileFailed = true;
    m_completion->ConversionEnded(&m_runner);
    m_host.refreshActions();
}

void BatchController::ActionCancelExecute()
{
    if (m_globals.BatchState != BatchStates::Running && m_globals.BatchState != BatchStates::StopWhenDone)
        return;
    const int answer = m_host.showCustomMessageDlg(
        m_program.cancelQuestion, BatchTexts::QuestionCaption, DialogKind::Confirmation,
        {BatchTexts::StopNow, BatchTexts::WhenDone}, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    // The batch may have finished while the question was open.
    if (m_globals.BatchState != BatchStates::Finished)
        m_globals.BatchState = answer == DialogResult::Cancel ? BatchStates::Running : answer;
    m_globals.StopWhenDone = answer == DialogResult::No;
}

bool BatchController::FormCloseQuery()
{
    if (!m_runner.Active())
        return true;
    const int answer = m_host.showCustomMessageDlg(BatchTexts::AbortQuestion, BatchTexts::WarningCaption,
                                                   DialogKind::Warning, {}, DialogButton::Ok | DialogButton::Cancel);
    if (answer != DialogResult::Ok)
        return false;
    m_globals.BatchState = BatchStates::StoppedNow;
    if (m_runner.Active())
        m_runner.Terminate(0);
    return true;
}
