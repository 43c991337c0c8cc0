/*
 * Works out where a source's output goes and gives paths a comparable form. The folder is joined
 * to the name as it stands, so outDir must already end in a delimiter.
 */
#include "outputpaths.h"

#include "apperror.h"
#include "paths.h"
#include "text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace OutputPaths {

// Falls back to the source's folder when outDir is not an existing directory; plannedOutputPath()
// keeps it regardless.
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
    // Makes one level only, so the parent must exist. A plain file of that name makes mkdir fail,
    // and its errno is thrown.
    if (!Text::trimmed(outDir).isEmpty() && !QFileInfo(outDir).isDir() &&
        ::mkdir(QFile::encodeName(outDir).constData(), 0777) != 0)
        throw AppError::inputOutput(errno);
    return plannedOutputPath(outDir, sourcePath, extension);
}

QString identity(const QString &outputPath)
{
    const QString folder = Paths::folderOf(outputPath);
    // Resolves links in the folder, not in the file name; the result is empty for a missing
    // folder, hence the cleaned path instead.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return Paths::withDelimiter(canonical.isEmpty() ? QDir::cleanPath(folder) : canonical) +
           Paths::fileNameOf(outputPath);
}

QString outputFileName(const QString &sourceName, const QString &extension)
{
    return Paths::changeExtension(sourceName, extension);
}

} // namespace OutputPaths
