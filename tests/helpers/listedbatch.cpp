// Runs one batch over a program's saved list, as the window's session does, and ends with it: for the tests that
// kill a batch in the middle and read what its list file says afterwards. Leads a process group of its own, so
// that the test can kill it and its converters at one instant.
//   listedbatch EXECUTABLE_PATH
#include "batchcontroller.h"
#include "batchhost.h"
#include "convertersession.h"
#include "fileintake.h"
#include "programdescription.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

/** Answers every question so that the batch goes on, and ends the program with the batch. */
class GoingOnHost final : public BatchHost
{
public:
    void startRefused(StartRefusal, const QString &, const QString &) override { QCoreApplication::exit(2); }
    void outputKept(const QString &, const QString &) override {}
    void folderMade(const MadeFolder &) override {}
    void batchStarted(qint32) override {}
    void workingOn(const WorkingOn &) override {}
    void progress(const BatchProgress &) override {}
    void fileEnded(const FileOutcome &) override {}
    void albumGainNotWritten(const QString &) override {}
    void batchEnded(const BatchSummary &) override {}
    void finished(const BatchSummary &) override { QCoreApplication::exit(0); }
    void errorRaised(std::exception_ptr) override { QCoreApplication::exit(3); }
    void askOverwrite(const QString &, std::function<void(OverwriteAnswer)> answer) override
    {
        answer(OverwriteAnswer::YesToAll);
    }
    void askStop(std::function<void(StopAnswer)> answer) override { answer(StopAnswer::StopNow); }
    void offerLog(const QStringList &, std::function<void()> done) override { done(); }
};

} // namespace

int main(int argc, char *argv[])
{
    ::setpgid(0, 0);
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    ConverterSession session(ProgramDescription::tolvane(), UserFolders(QString::fromLocal8Bit(argv[1]), true));
    session.loadSettings();
    GoingOnHost host;
    BatchController &batch = session.attachHost(host);
    FileIntake intake(session.fileList());
    {
        const auto update = session.fileList().bulkUpdate();
        const QHash<QString, QString> origins = session.listFile().savedOriginFolders();
        for (const QString &path : session.listFile().savedPaths())
            intake.addListed(path, origins.value(path));
    }
    batch.start();
    return app.exec();
}
