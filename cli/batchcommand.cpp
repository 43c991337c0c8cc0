#include "batchcommand.h"

#include "apperror.h"
#include "batchcontroller.h"
#include "batchoptions.h"
#include "convertersession.h"
#include "fileintake.h"
#include "filelistmodel.h"
#include "paths.h"
#include "programdescription.h"
#include "terminalhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QLatin1StringView BatchSwitch = "--batch"_L1;

/** Written by the signal handler, read by the event loop: the only way out of a handler that is safe. */
int interruptPipe[2] = {-1, -1};
volatile std::sig_atomic_t interrupted = 0;

extern "C" void noteInterrupt(int)
{
    const int saved = errno;
    interrupted = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(interruptPipe[1], &byte, 1);
    errno = saved;
}

/**
 * Ctrl+C, a closed terminal and a termination request stop the batch as "Stop now" does: the converters end,
 * what they wrote goes, the sources stay and the log is written. The converters lead process groups of their
 * own, so the terminal's Ctrl+C reaches this program alone.
 */
class InterruptWatch final
{
public:
    InterruptWatch()
    {
        if (::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            throw AppError::system(QStringLiteral("Error creating pipe : "), errno);
        struct sigaction action
        {};
        action.sa_handler = noteInterrupt;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a question waiting for its answer gives up on Ctrl+C.
        action.sa_flags = 0;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            ::sigaction(signal, &action, nullptr);
        // A reader that went away (… | head) must not end the program before its converters are stopped.
        std::signal(SIGPIPE, SIG_IGN);
        m_notifier.emplace(interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(&*m_notifier, &QSocketNotifier::activated, [this] {
            char bytes[16];
            while (::read(interruptPipe[0], bytes, sizeof bytes) > 0) {
            }
            if (m_onInterrupt)
                m_onInterrupt();
        });
    }
    ~InterruptWatch()
    {
        m_notifier.reset();
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, SIG_DFL);
        ::close(interruptPipe[0]);
        ::close(interruptPipe[1]);
    }
    Q_DISABLE_COPY_MOVE(InterruptWatch)

    void onInterrupt(std::function<void()> handler) { m_onInterrupt = std::move(handler); }
    bool interrupted() const { return ::interrupted != 0; }

private:
    std::optional<QSocketNotifier> m_notifier;
    std::function<void()> m_onInterrupt;
};

void printLine(FILE *stream, const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stream);
}

/** The named files, folders and playlists into the list; what was not taken is told. */
void takeInputs(const QStringList &inputs, FileListModel &list, TerminalHost &host)
{
    QSet<QString> named;
    const FileListModel::BulkUpdate update(list);
    FileIntake intake(list);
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
        printLine(stderr, u"%1: %2 (%1 --help lists the options)"_s.arg(name, parsed.error));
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
    options.applyTo(session.globals(), session.mp3Settings());
    if (options.outputFolder && !QDir().mkpath(session.globals().OutDir)) {
        printLine(stderr, u"%1: --output: the folder %2 cannot be made"_s.arg(name, session.globals().OutDir));
        return ExitUsage;
    }

    TerminalHost host(program, options, TerminalStreams::standard());
    BatchController &batch = session.attachHost(host, ConverterSession::ListFileUse::Untouched);
    batch.setConvertersApart(true);
    batch.setStopsLogged(true);
    batch.setOverwriteRule(overwriteRule(options.overwrite));
    if (!options.logFile.isEmpty())
        batch.setLogFile(Paths::fromWorkingFolder(options.logFile));

    InterruptWatch watch;
    watch.onInterrupt([&batch] { batch.ActionCancelExecute(); });
    host.setInterrupted([&watch] { return watch.interrupted(); });
    takeInputs(options.inputs, session.fileList(), host);
    if (watch.interrupted())
        return ExitInterrupted;
    // Named files that were not taken have been told already; only an intake that found nothing at all is told
    // that there is nothing.
    if (session.fileList().rowCount() > 0 || !host.anyFailed()) {
        bool over = false;
        host.onOver([&over, &app] {
            over = true;
            app.quit();
        });
        batch.ActionDecodeExecute();
        if (!over)
            app.exec();
    }
    if (watch.interrupted())
        return ExitInterrupted;
    return host.anyFailed() ? ExitFailed : ExitConverted;
}

} // namespace BatchCommand
