#pragma once

struct ProgramDescription;

/**
 * A batch without a window, for a terminal, a script or a scheduled job: "tolvane --batch [OPTIONS] FILE…". It
 * runs the window's engine with the user's settings, which it never writes, and leaves the window's list alone.
 */
namespace BatchCommand {

/** Every file converted. */
constexpr int ExitConverted = 0;
/** A file failed, was not found, or the batch could not start; the others were converted all the same. */
constexpr int ExitFailed = 1;
/** The command line is not understood; nothing was started. */
constexpr int ExitUsage = 2;
/** Stopped by Ctrl+C or a termination signal: 128 + SIGINT, as a shell reports it. */
constexpr int ExitInterrupted = 130;

/** Whether the command line asks for a batch without a window, or for the help or the version. */
bool wanted(int argc, char **argv);
/** Runs it to its end and returns the exit status. */
int run(const ProgramDescription &program, int argc, char **argv);

} // namespace BatchCommand
