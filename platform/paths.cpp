#include "paths.h"

#include <QDir>

namespace Paths {

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(Delimiter) + 1);
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(Delimiter) + 1);
}

QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || dot < path.lastIndexOf(Delimiter))
        return {};
    return path.mid(dot);
}

QString changeExtension(const QString &path, const QString &extension)
{
    return path.left(path.size() - extensionOf(path).size()) + extension;
}

QString asciiLower(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

QString besideExecutable(const QString &executablePath, const QString &extension, bool lowerCaseName)
{
    // Only the name is folded: on a case-sensitive file system a lower-cased folder is another folder.
    const QString name = lowerCaseName ? asciiLower(fileNameOf(executablePath)) : fileNameOf(executablePath);
    return changeExtension(folderOf(executablePath) + name, extension);
}

bool isAbsolute(const QString &path)
{
    return path.startsWith(Delimiter);
}

QString fromWorkingFolder(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString withHomeFolder(const QString &path)
{
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString withDelimiter(const QString &folder)
{
    return folder.endsWith(Delimiter) ? folder : folder + Delimiter;
}

} // namespace Paths
