#pragma once

// A program's session without a window: its batch runs over the real LAME or the stand-in converter, and a
// host records what the batch shows and answers what it asks.

#include "apperror.h"
#include "batchcontroller.h"
#include "batchhost.h"
#include "batchprobe.h"
#include "batchtexts.h"
#include "convertersession.h"
#include "filequeue.h"
#include "files.h"
#include "programdescription.h"
#include "statuspresenter.h"
#include "testsupport.h"
#include "tglobalvars.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace TestSupport {

/** Records what the window would show of a batch. */
class RecordingDisplay : public StatusDisplay
{
public:
    QString working;
    QString batch;
    QString remaining;
    QStringList remainingHistory;
    int gauge = 0;
    QString trayTip;

    void setWorkingText(const QString &text) override { working = text; }
    void setBatchText(const QString &text) override { batch = text; }
    void setRemainingText(const QString &text) override
    {
        remaining = text;
        remainingHistory.append(text);
    }
    void setGauge(int value) override { gauge = value; }
    void setTrayTip(const QString &text) override { trayTip = text; }
    /** What the batch said of its start and end, in order. */
    QList<bool> runningHistory;
};

/**
 * Records what the batch reports, in the words the window shows it (through the window's own status presenter),
 * and answers its questions as the test says: at once, or later when the test holds them.
 */
class RecordingHost final : public RecordingDisplay, public BatchHost
{
public:
    explicit RecordingHost(const ProgramDescription &program)
        : m_program(program)
        , m_status(program, *this)
    {}

    QStringList questions;
    /** The system's reason each refusal gave, where it gave one. */
    QStringList refusalReasons;
    OverwriteAnswer overwrite = OverwriteAnswer::Yes;
    StopAnswer stop = StopAnswer::GoOn;
    bool viewLog = false;
    /** Questions wait for the test's answer instead of being answered at once. */
    bool holdAnswers = false;
    /** The answer to the question held, when there is one. */
    std::function<void()> heldAnswer;
    /** What each batch that went through to its end said at its end, as the window's notification says it. */
    QStringList finishedSummaries;
    /** Each batch's finished report. */
    QList<BatchSummary> summaries;
    /** Each finished report, as it came: whether the batch was still busy then. */
    QList<bool> busyWhenFinished;
    QStringList shownLog;
    QStringList batchTexts;
    QStringList workingTexts;
    QStringList trayTips;
    QList<FileOutcome> outcomes;
    /** The folders the batches said they made, in order. */
    QList<MadeFolder> madeFolders;
    /** The albums told to have no album gain, as they were told. */
    QStringList partialAlbums;
    /** Runs at every tray tip, which the batch sets at each progress step. */
    std::function<void()> onTrayTip;
    /** Runs when a batch is finished. */
    std::function<void(const BatchSummary &)> onFinished;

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
    void setTrayTip(const QString &text) override
    {
        RecordingDisplay::setTrayTip(text);
        trayTips.append(text);
        if (onTrayTip)
            onTrayTip();
    }

    void startRefused(StartRefusal refusal, const QString &detail, const QString &reason) override
    {
        questions.append(QStringLiteral("refused %1 %2").arg(int(refusal)).arg(detail));
        refusalReasons.append(reason);
    }
    void outputKept(const QString &source, const QString &) override { questions.append("kept " + source); }
    void folderMade(const MadeFolder &folder) override { madeFolders.append(folder); }
    void batchStarted(qint32) override
    {
        runningHistory.append(true);
        m_status.batchStarted();
    }
    void workingOn(const WorkingOn &files) override { m_status.workingOn(files); }
    void progress(const BatchProgress &progress) override { m_status.progress(progress); }
    void fileEnded(const FileOutcome &outcome) override { outcomes.append(outcome); }
    void albumGainNotWritten(const QString &album) override { partialAlbums.append(album); }
    void batchEnded(const BatchSummary &summary) override
    {
        m_status.batchEnded(summary);
        runningHistory.append(false);
        if (summary.ending == BatchSummary::Ending::Finished && !summary.forExit)
            finishedSummaries.append(BatchTexts::endNotice(m_program, summary));
    }
    void finished(const BatchSummary &summary) override
    {
        summaries.append(summary);
        if (onFinished)
            onFinished(summary);
    }
    void errorRaised(std::exception_ptr error) override { questions.append("error " + exceptionMessage(error)); }
    void askOverwrite(const QString &outputPath, std::function<void(OverwriteAnswer)> answer) override
    {
        questions.append("overwrite " + outputPath);
        give([this, answer] { answer(overwrite); });
    }
    void askStop(std::function<void(StopAnswer)> answer) override
    {
        questions.append("stop");
        give([this, answer] { answer(stop); });
    }
    void offerLog(const QStringList &lines, std::function<void()> done) override
    {
        questions.append("view log");
        give([this, lines, done] {
            if (viewLog)
                shownLog = lines;
            done();
        });
    }

    /** Gives the held answer, as the test has set it by now. */
    void answerNow()
    {
        const std::function<void()> answer = std::exchange(heldAnswer, nullptr);
        QVERIFY(answer);
        answer();
    }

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

private:
    void give(std::function<void()> answer)
    {
        if (holdAnswers)
            heldAnswer = std::move(answer);
        else
            answer();
    }

    const ProgramDescription &m_program;
    StatusPresenter m_status;
};

/** A program's session in a folder of its own, its batch run by a recording host. */
struct SessionFixture
{
    QTemporaryDir dir;
    ConverterSession session;
    RecordingHost host{session.program()};
    /** How long the sources add() writes last, unless told. */
    double sourceSeconds = 0.1;
    TGlobalVars &globals = session.globals();
    FileQueue &fileList = session.fileList();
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

    /**
     * The stand-in prints the chunks, waits holdMs and returns exitStatus. The captures tell of two seconds of
     * frames, so the sources added from now on last as long: an output much longer than its source is no output of
     * it.
     */
    void useStandIn(const QList<QByteArray> &chunks, int holdMs = 0, int exitStatus = 0)
    {
        globals.ConverterPath = standInConverter(dir.path(), chunks, holdMs, exitStatus);
        QVERIFY(!globals.ConverterPath.isEmpty());
        sourceSeconds = 2.0;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    /** Starts the batch as the start command does; returns when it is over, its log written. */
    void runBatch()
    {
        controller.start();
        waitUntilIdle(controller);
    }

    /** A WAV file of the given length, or of the fixture's own, in the list. */
    QString add(const QString &name, std::optional<double> seconds = std::nullopt)
    {
        writeWav(dir.filePath(name), seconds.value_or(sourceSeconds));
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
