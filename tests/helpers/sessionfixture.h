#pragma once

// A program's session without a window: its batch runs over the real LAME or the stand-in converter, and a
// host records what the batch shows and answers what it asks.

#include "apperror.h"
#include "batchcontroller.h"
#include "batchhost.h"
#include "batchprobe.h"
#include "convertersession.h"
#include "filelistmodel.h"
#include "files.h"
#include "programdescription.h"
#include "testsupport.h"
#include "tglobalvars.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace TestSupport {

/** Records the batch's questions and answers them as the test says; starts the next file when asked. */
class RecordingHost final : public RecordingDisplay, public BatchHost
{
public:
    QStringList questions;
    OverwriteAnswer overwrite = OverwriteAnswer::Yes;
    StopAnswer stop = StopAnswer::GoOn;
    bool viewLog = false;
    /** The "exit when done" box, as the user left it. */
    bool exitWhenDone = false;
    int closeRequests = 0;
    /** What each batch that went through to its end said at its end. */
    QStringList finishedSummaries;
    QStringList shownLog;
    QStringList batchTexts;
    QStringList workingTexts;
    QStringList trayTips;
    /** Runs at every tray tip, which the batch sets at each progress step. */
    std::function<void()> onTrayTip;

    void setWorkingText(const QString &text) override
    {
        RecordingDisplay::setWorkingText(text);
        workingTexts.append(text);
    }
    void setBatchText(const QString &text) override
    {
        RecordingDisplay::setBatchText(text);
        batchTexts.append(text);
    }
    void setRemainingText(const QString &text) override { RecordingDisplay::setRemainingText(text); }
    void setGauge(int value) override { RecordingDisplay::setGauge(value); }
    void setBatchRunning(bool isRunning) override { RecordingDisplay::setBatchRunning(isRunning); }
    void setTrayTip(const QString &text) override
    {
        RecordingDisplay::setTrayTip(text);
        trayTips.append(text);
        if (onTrayTip)
            onTrayTip();
    }

    void tellStartRefused(StartRefusal refusal, const QString &detail) override
    {
        questions.append(QStringLiteral("refused %1 %2").arg(int(refusal)).arg(detail));
    }
    OverwriteAnswer askOverwrite(const QString &outputPath) override
    {
        questions.append("overwrite " + outputPath);
        return overwrite;
    }
    StopAnswer askStop() override
    {
        questions.append("stop");
        return stop;
    }
    bool askAbortAndExit() override
    {
        questions.append("abort");
        return true;
    }
    void tellBatchFinished(const QString &summary) override { finishedSummaries.append(summary); }
    bool askViewLog() override
    {
        questions.append("view log");
        return viewLog;
    }
    void showLog(const QStringList &lines) override { shownLog = lines; }
    void refreshActions() override {}
    void playSound(const QString &) override {}
    void openFolder(const QString &) override {}
    bool exitWhenDoneTicked() const override { return exitWhenDone; }
    void closeWindow() override { ++closeRequests; }
    void reportError(std::exception_ptr error) override { questions.append("error " + exceptionMessage(error)); }

    /** The texts of the errors reported. */
    QStringList errors() const
    {
        QStringList texts;
        for (const QString &question : questions) {
            if (question.startsWith(QLatin1String("error ")))
                texts.append(question.mid(6));
        }
        return texts;
    }
};

/** A program's session in a folder of its own, its batch run by a recording host. */
struct SessionFixture
{
    QTemporaryDir dir;
    ConverterSession session;
    RecordingHost host;
    TGlobalVars &globals = session.globals();
    FileListModel &fileList = session.fileList();
    BatchController &controller = session.attachHost(host);

    const BatchRun &run() const { return controller.run(); }

    /**
     * The real LAME, linked into the program folder, converts until useStandIn says otherwise. The program
     * writes its files beside itself unless told it cannot.
     */
    explicit SessionFixture(const ProgramDescription &program, bool besideProgram = true)
        : session(program, UserFolders(dir.filePath(program.isEncoder() ? "Tolvane" : "Mirrosk"), besideProgram))
    {
        globals.ConverterPath = dir.filePath(QStringLiteral("Lame"));
        QFile::link(QStandardPaths::findExecutable(QStringLiteral("lame")), globals.ConverterPath);
    }

    /** The stand-in prints the chunks, waits holdMs and returns exitStatus. */
    void useStandIn(const QList<QByteArray> &chunks, int holdMs = 0, int exitStatus = 0)
    {
        globals.ConverterPath = standInConverter(dir.path(), chunks, holdMs, exitStatus);
        QVERIFY(!globals.ConverterPath.isEmpty());
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    /** Starts the batch as the start command does; returns when it is over. */
    void runBatch() { controller.ActionDecodeExecute(); }

    QString add(const QString &name, double seconds = 0.1)
    {
        writeWav(dir.filePath(name), seconds);
        fileList.AddFile(dir.filePath(name));
        return dir.filePath(name);
    }

    /** Runs the action once, inside the batch's pump, when `count` converters are past their table's start. */
    void whileConverting(const std::function<void()> &action, int count = 1, Converting state = Converting::Started)
    {
        onceConverting(&fileList, controller, action, count, state);
    }
};

} // namespace TestSupport
