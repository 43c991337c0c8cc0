/*
 * Cuts and joins paths as plain text, without checking that anything exists. The last delimiter
 * divides folder from name, and the extension functions build on that division. Only the working
 * folder and the home folder are taken from the surroundings.
 */
#include "paths.h"

#include <QDir>

namespace Paths {

QString folderOf(const QString &path)
{
    // Without a delimiter lastIndexOf gives -1, so the folder is empty and fileNameOf returns the
    // whole path.
    return path.left(path.lastIndexOf(Delimiter) + 1);
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(Delimiter) + 1);
}

QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last delimiter belongs to a folder: in "/a.b/c" the dot is at 2 and the
    // delimiter at 4, so there is no extension.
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

QString fileNameFrom(const QString &text, qsizetype maximumBytes)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(text.size());
    for (const QChar c : text)
        name.append(c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c) ? u'_' : c);
    // A leading dot hides the file; Windows drops trailing dots and blanks, which would make two names one.
    qsizetype begin = 0;
    while (begin < name.size() && name.at(begin) == u'.')
        ++begin;
    qsizetype end = name.size();
    // Stopping at begin keeps the length from going negative when the text is only dots.
    while (end > begin && (name.at(end - 1) == u'.' || name.at(end - 1) == u' '))
        --end;
    name = name.mid(begin, end - begin);
    // The cut never splits a character.
    while (name.toUtf8().size() > maximumBytes) {
        // A character outside the basic plane is two QChars, and both halves go together.
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
        // The cut can expose a new trailing blank or dot: "abc d" at 4 bytes becomes "abc ", then
        // "abc".
        while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
            name.chop(1);
    }
    return name;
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
    // mid(1) keeps the slash; "~name" is not expanded.
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString withDelimiter(const QString &folder)
{
    return folder.endsWith(Delimiter) ? folder : folder + Delimiter;
}

} // namespace Paths
