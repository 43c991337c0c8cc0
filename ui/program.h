#pragma once

class QCoreApplication;
class TFormMain;
struct ProgramDescription;

/** The window program: the application object, the main window, the message loop. */
int runProgram(const ProgramDescription &program, int argc, char **argv);

/**
 * Ends the application's message loop when, and only when, the main window closes: shown, minimised or in the
 * tray. A dialog or the help viewer closing while the window is hidden must not end the program.
 */
void endWithWindow(QCoreApplication &app, TFormMain &window);
