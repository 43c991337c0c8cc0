#pragma once

struct ProgramDescription;

/** The entry point both programs share: the application object, the main window, the message loop. */
int runProgram(const ProgramDescription &program, int argc, char **argv);
