#include "batchcommand.h"

#include "apperror.h"
#include "batchcontroller.h"
#include "batchoptions.h"
#include "convertersession.h"
#include "fileintake.h"
#include "filequeue.h"
#include "paths.h"
#include "programdescription.h"
#include "signalwatch.h"
#include "terminalhost.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const QLatin1StringView BatchSwitch = "--batch"_L1;

void printLine(FILE *stream, const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stream);
}

/** The named files, folders and playlists into the list; what was not taken is told. */
void takeInputs(const QStringList &inputs, FileQueue &list, TerminalHost &host)
{
    QSet<QString> named;
    const FileQueue::BulkUpdate update(list);
    FileIntake intake(list);
    QStringList paths;
    for (const QString &input : inputs)
        paths.append(Paths::fromWorkingFolder(input));
    intake.takeSheetsFirst(paths);
    for (const QString &input : inputs) {
        const QString path = Paths::fromWorkingFolder(input);
        named.insert(path);
        try {
            intake.addDropped(path);
        } catch (...) {
            host.tellNotTaken(u"%1: %2"_s.arg(TerminalHost::shown(path), exceptionMessage(std::current_exception())),
                              true);
        }
    }
    for (const FileIntake::Skipped &skipped : intake.skipped()) {
        host.tellNotTaken(u"%1: %2"_s.arg(TerminalHost::shown(skipped.path), FileIntake::skippedReason(skipped.why)),
                          named.contains(Paths::fromWorkingFolder(skipped.path)));
    }
}

/** The rule for outputs that exist, as the options say. */
BatchController::OverwriteRule overwriteRule(BatchOptions::Overwrite overwrite)
{
    switch (overwrite) {
    case BatchOptions::Overwrite::Yes:
        return BatchController::OverwriteRule::Replace;
    case BatchOptions::Overwrite::No:
        return BatchController::OverwriteRule::Keep;
    case BatchOptions::Overwrite::Ask:
        break;
    }
    return BatchController::OverwriteRule::AskEach;
}

} // namespace

namespace BatchCommand {

bool wanted(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const QLatin1StringView first(argv[1]);
    if (first == "--help"_L1 || first == "--version"_L1)
        return true;
    // The switch may come after options; after "--" everything is a file name.
    for (int i = 1; i < argc && QLatin1StringView(argv[i]) != "--"_L1; ++i) {
        if (QLatin1StringView(argv[i]) == BatchSwitch)
            return true;
    }
    return false;
}

int run(const ProgramDescription &program, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const qsizetype filesOnly = arguments.indexOf("--"_L1);
    if (const qsizetype batchSwitch = arguments.indexOf(BatchSwitch);
        batchSwitch >= 0 && (filesOnly < 0 || batchSwitch < filesOnly))
        arguments.removeAt(batchSwitch);
    const BatchOptions::Parsed parsed = BatchOptions::parse(program, arguments);
    const BatchOptions &options = parsed.options;
    if (!parsed.error.isEmpty()) {
        //: %1 is the program's command, %2 what is wrong with its options
        printLine(stderr, QCoreApplication::translate("BatchCommand", "%1: %2 (%1 --help lists the options)")
                              .arg(name, parsed.error));
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(BatchOptions::helpText(program, name).toUtf8().constData(), stdout);
        return ExitConverted;
    }
    if (options.version) {
        printLine(stdout, program.title);
        return ExitConverted;
    }

    ConverterSession session(program, QCoreApplication::applicationFilePath());
    try {
        // A batch reads the settings and never writes them, not even the defaults of a first run.
        session.readSettings();
    } catch (...) {
        printLine(stderr, u"%1: %2"_s.arg(name, exceptionMessage(std::current_exception())));
        return ExitFailed;
    }
    // The output folder is the batch's to make, as the window's is: it says what it made, and a folder that cannot
    // be made is its refusal to start.
    options.applyTo(session.globals(), session.mp3Settings());

    TerminalHost host(program, options, TerminalStreams::standard());
    BatchController &batch = session.attachHost(host, ConverterSession::ListFileUse::Untouched);
    batch.setConvertersApart(true);
    batch.setStopsLogged(true);
    batch.setOverwriteRule(overwriteRule(options.overwrite));
    batch.setReplacingNamed(TerminalHost::replacing());
    // The run log goes where --log says, and nowhere without it: the window's own log is the window's last batch,
    // and the lines in the terminal are this one's record.
    batch.setOwnLogFileWritten(false);
    if (!options.logFile.isEmpty())
        batch.setLogFile(Paths::fromWorkingFolder(Paths::withHomeFolder(options.logFile)));

    // Ctrl+C, a closed terminal and a termination request stop the batch as "Stop now" does: the converters end,
    // what they wrote goes, the sources stay and the log is written. The converters lead process groups of their
    // own, so the terminal's Ctrl+C reaches this program alone.
    SignalWatch watch{SIGINT, SIGTERM, SIGHUP};
    watch.onSignal([&batch] { batch.stop(); });
    host.setInterrupted([&watch] { return watch.signalled(); });
    takeInputs(options.inputs, session.fileList(), host);
    if (watch.signalled())
        return ExitInterrupted;
    // Named files that were not taken have been told already; only an intake that found nothing at all is told
    // that there is nothing.
    if (session.fileList().count() > 0 || !host.anyFailed()) {
        bool over = false;
        host.onOver([&over, &app] {
            over = true;
            app.quit();
        });
        batch.start();
        if (!over)
            app.exec();
    }
    if (watch.signalled())
        return ExitInterrupted;
    return host.anyFailed() ? ExitFailed : ExitConverted;
}

} // namespace BatchCommand
