#include "entry.h"

#include "batchcommand.h"
#include "program.h"

int runEntry(const ProgramDescription &program, int argc, char **argv)
{
    // A batch from a terminal needs no display: it is over before any window would be made.
    if (BatchCommand::wanted(argc, argv))
        return BatchCommand::run(program, argc, argv);
    return runProgram(program, argc, argv);
}
