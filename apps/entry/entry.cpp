#include "entry.h"

#include "batchcommand.h"
#include "program.h"
#include "uilanguage.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

/**
 * Both programs speak the user's language from the moment their application object exists, whichever it is: the
 * window's, the terminal batch's, or the one made only to say that there is no display.
 */
void installUserLanguage()
{
    UiLanguage::install();
}
Q_COREAPP_STARTUP_FUNCTION(installUserLanguage)

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

/**
 * Whether the toolkit has a display to open the window on, or was told where to draw. Without either it ends the
 * program with an abort that talks of reinstalling, which tells someone over ssh nothing of what to do.
 */
bool displayKnown(int argc, char **argv)
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" || argument.startsWith("-platform=") ||
            argument.startsWith("--platform="))
            return true;
    }
    return false;
}

QString noDisplayLine(const QString &name)
{
    //: %1 is the program's command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are
    return QCoreApplication::translate("Entry",
                                       "%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                                       "set); to convert without one: %1 --batch FILE... (%1 --help lists the options)")
        .arg(name);
}

} // namespace

int runEntry(const ProgramDescription &program, int argc, char **argv)
{
    // A batch from a terminal needs no display: it is over before any window would be made.
    if (BatchCommand::wanted(argc, argv))
        return BatchCommand::run(program, argc, argv);
    if (!displayKnown(argc, argv)) {
        const QCoreApplication words(argc, argv);
        const QString name = QFileInfo(QFile::decodeName(argc > 0 ? argv[0] : "")).fileName();
        std::fputs((noDisplayLine(name) + u'\n').toUtf8().constData(), stderr);
        return EXIT_FAILURE;
    }
    return runProgram(program, argc, argv);
}
