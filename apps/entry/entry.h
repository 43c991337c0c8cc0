#pragma once

struct ProgramDescription;

/**
 * What both programs' main() does: a batch from a terminal when the command line asks for one, else the window.
 * The choice is made here, so the window's library and the terminal's know nothing of each other.
 */
int runEntry(const ProgramDescription &program, int argc, char **argv);
