/*
 * Starts the program by passing tolvane's description to runEntry, whose result becomes the exit
 * status.
 */
#include "entry.h"
#include "programdescription.h"

int main(int argc, char *argv[])
{
    return runEntry(ProgramDescription::tolvane(), argc, argv);
}
