#include "program.h"

#include "tapplication.h"
#include "tformmain.h"

int runProgram(const ProgramDescription &program, int argc, char **argv)
{
    TApplication app(argc, argv);
    Prompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(program, QCoreApplication::applicationFilePath()),
                     app.arguments().mid(1), prompter);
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
