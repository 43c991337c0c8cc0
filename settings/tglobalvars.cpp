#include "tglobalvars.h"

#include "programdescription.h"

void TGlobalVars::assignDefaults(const ProgramDescription &program, const QString &programFolder)
{
    ConverterPath = programFolder + program.firstStartConverter;
    OutDir.clear();
    tmpOutDir.clear();
    Delete = false;
    ExitWhenDone = false;
    PlaySound = program.playSoundByDefault;
    Stayontop = false;
    AutoOpen = false;
    LastOpenDir.clear();
}
