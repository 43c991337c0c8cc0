#include "modules.h"

#include <QCoreApplication>
#include <QLibrary>

void *Modules::entry(const QString &module, const char *name)
{
    // Only the module beside the executable is loaded, never one found along a search path. A loaded module
    // stays for the rest of the run.
    QLibrary library(QCoreApplication::applicationDirPath() + u'/' + module);
    return reinterpret_cast<void *>(library.resolve(name));
}
