/*
 * Reads the arguments by one test on the first of them, which decides between the clipboard's
 * lines and the saved list or named files. The functions keep no state, so both the first start
 * and a hand-over can use them.
 */
#include "startarguments.h"

#include "filelistfile.h"
#include "text.h"

#include <QFileInfo>

namespace StartArguments {

namespace {

const QString StartArgument = QStringLiteral("-C");

/** "-C" in any letter case: the clipboard stands for the list. */
bool listFromClipboard(const QStringList &arguments)
{
    // Without arguments value(0) is an empty string, which does not match.
    return arguments.value(0).toUpper() == StartArgument;
}

} // namespace

QStringList listPaths(const QStringList &arguments, const FileListFile &listFile,
                      const std::function<QString()> &clipboardText)
{
    return listFromClipboard(arguments) ? Text::splitLines(clipboardText()) : listFile.savedPaths();
}

QHash<QString, QString> listOrigins(const QStringList &arguments, const FileListFile &listFile)
{
    return listFromClipboard(arguments) ? QHash<QString, QString>() : listFile.savedOriginFolders();
}

QStringList fileArguments(const QStringList &arguments)
{
    QStringList paths;
    if (listFromClipboard(arguments))
        return paths;
    for (const QString &argument : arguments)
        paths.append(QFileInfo(argument).absoluteFilePath());
    return paths;
}

QStringList handOverArguments(const QStringList &arguments)
{
    // The clipboard argument keeps its letter case, since startsAtOnce tells "-C" from "-c" on the
    // receiving side. Paths made absolute here no longer depend on the receiver's folder when
    // handedOverPaths resolves them again.
    return listFromClipboard(arguments) ? arguments : fileArguments(arguments);
}

QStringList handedOverPaths(const QStringList &arguments, const std::function<QString()> &clipboardText)
{
    return listFromClipboard(arguments) ? Text::splitLines(clipboardText()) : fileArguments(arguments);
}

bool startsAtOnce(const QStringList &arguments)
{
    // No upper-casing here: "-c" takes the clipboard's list but leaves the start to the user.
    return arguments.value(0) == StartArgument;
}

} // namespace StartArguments
