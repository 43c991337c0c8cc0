#include "program.h"

#include "instancelink.h"
#include "signalwatch.h"
#include "startarguments.h"
#include "tapplication.h"
#include "tformmain.h"

#include <csignal>

int runProgram(const ProgramDescription &program, int argc, char **argv)
{
    TApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const UserFolders folders(QCoreApplication::applicationFilePath());
    InstanceLink link(folders.instanceName());
    if (link.start(StartArguments::handOverArguments(arguments)) == InstanceLink::Role::HandedOver)
        return 0;
    Prompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(program, folders), arguments, prompter);
    QObject::connect(&link, &InstanceLink::argumentsArrived, &window, &TFormMain::takeHandedOver);
    // A logout's SIGTERM, a closed terminal's SIGHUP and Ctrl+C end the program as Exit does, leaving no working
    // file beside the outputs.
    SignalWatch watch{SIGTERM, SIGHUP, SIGINT};
    watch.onSignal([&window] { window.endBySignal(); });
    endWithWindow(app, window);
    return app.exec();
}

void endWithWindow(QCoreApplication &app, TFormMain &window)
{
    // The toolkit's own rule ends the program when the last visible window closes: a hidden main window never
    // meets it, and a message box closed while the window is in the tray meets it too early.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Queued: the close (and a batch it stopped) finishes before the loop ends.
    QObject::connect(&window, &TFormMain::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
}
