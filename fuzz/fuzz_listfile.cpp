// Any file as the saved file list; what it gives back saves and reads back unchanged.

#include "filelistfile.h"
#include "fuzzsupport.h"
#include "inifile.h"
#include "userfolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString executable = FuzzSupport::scratchFolder().filePath("Tolvane");
    FuzzSupport::scratchFile(QStringLiteral("Tolvane.lst"), data, size);
    IniFile settings(FuzzSupport::scratchFolder().filePath("tolvane.ini"));
    const UserFolders folders(executable, true);
    FileListFile list(folders, settings);
    const QStringList paths = list.savedPaths();
    list.save(paths);
    FileListFile again(folders, settings);
    FuzzSupport::require(again.savedPaths() == paths);
    return 0;
}
