#include "outputpaths.h"

#include "apperror.h"
#include "paths.h"
#include "text.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace OutputPaths {

QString checkedOutputPath(const QString &outDir, const QString &sourcePath, const QString &extension)
{
    const bool inOutDir = !Text::trimmed(outDir).isEmpty() && QFileInfo(outDir).isDir();
    return (inOutDir ? outDir : Paths::folderOf(sourcePath)) + outputFileName(Paths::fileNameOf(sourcePath), extension);
}

QString plannedOutputPath(const QString &outDir, const QString &sourcePath, const QString &extension)
{
    const QString folder = Text::trimmed(outDir).isEmpty() ? Paths::folderOf(sourcePath) : outDir;
    return folder + outputFileName(Paths::fileNameOf(sourcePath), extension);
}

QString startOutputPath(const QString &outDir, const QString &sourcePath, const QString &extension)
{
    if (!Text::trimmed(outDir).isEmpty() && !QFileInfo(outDir).isDir() &&
        ::mkdir(QFile::encodeName(outDir).constData(), 0777) != 0)
        throw AppError::inputOutput(errno);
    return plannedOutputPath(outDir, sourcePath, extension);
}

QString outputFileName(const QString &sourceName, const QString &extension)
{
    return Paths::changeExtension(sourceName, extension);
}

} // namespace OutputPaths
