#include "outputpaths.h"

#include "apperror.h"
#include "paths.h"
#include "text.h"
#include "tfileitem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace OutputPaths {

QString keptSubfolder(const TFileItem &item, bool keepFolders)
{
    if (!keepFolders || item.OriginFolder.isEmpty() || !item.Folder.startsWith(item.OriginFolder))
        return {};
    return item.Folder.mid(item.OriginFolder.size());
}

QString checkedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const QString &subfolder)
{
    const bool inOutDir = !Text::trimmed(outDir).isEmpty() && QFileInfo(outDir).isDir();
    return (inOutDir ? outDir + subfolder : item.Folder) + outputFileName(item, extension);
}

QString plannedOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                          const QString &subfolder)
{
    const QString folder = Text::trimmed(outDir).isEmpty() ? item.Folder : outDir + subfolder;
    return folder + outputFileName(item, extension);
}

QString startOutputPath(const QString &outDir, const TFileItem &item, const QString &extension,
                        const QString &subfolder)
{
    if (Text::trimmed(outDir).isEmpty())
        return plannedOutputPath(outDir, item, extension);
    // Made with every folder above it that is missing: a folder typed as ~/Music/MP3 may name two new ones.
    if (!QFileInfo(outDir).isDir()) {
        std::error_code failure;
        std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(outDir).toStdString()), failure);
        if (failure)
            throw AppError::inputOutput(failure.value());
    }
    if (!subfolder.isEmpty() && !QDir().mkpath(outDir + subfolder))
        throw AppError::inputOutput(EACCES);
    return plannedOutputPath(outDir, item, extension, subfolder);
}

QString identity(const QString &outputPath)
{
    const QString folder = Paths::folderOf(outputPath);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return Paths::withDelimiter(canonical.isEmpty() ? QDir::cleanPath(folder) : canonical) +
           Paths::fileNameOf(outputPath);
}

QString outputFileName(const TFileItem &item, const QString &extension)
{
    return item.outputStem() + extension;
}

} // namespace OutputPaths
