/*
 * Hands the mirrosk description and the command line to runProgram, returning its result.
 */
#include "program.h"
#include "programdescription.h"

int main(int argc, char *argv[])
{
    return runProgram(ProgramDescription::mirrosk(), argc, argv);
}
