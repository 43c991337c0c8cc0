/*
 * Supplies the starting values of the settings and keeps the number of parallel conversions within
 * the machine's limit.
 */
#include "tglobalvars.h"

#include "programdescription.h"

#include <QThread>

#include <algorithm>

qint32 TSettings::maxJobs()
{
    // At least 1, since allowedJobs needs an upper limit not below its lower one.
    return std::max(QThread::idealThreadCount(), 1);
}

qint32 TSettings::allowedJobs(qint64 value)
{
    return qint32(std::clamp<qint64>(value, 1, maxJobs()));
}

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
    Jobs = DefaultJobs;
}
