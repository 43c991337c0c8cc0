#include "convertersession.h"

#include "batchcontroller.h"
#include "filelistmodel.h"
#include "programdescription.h"
#include "text.h"

#include <QFileInfo>

namespace {

const QString StartArgument = QStringLiteral("-C");

/** "-C" in any letter case: the clipboard stands for the list. */
bool listFromClipboard(const QStringList &arguments)
{
    return arguments.value(0).toUpper() == StartArgument;
}

} // namespace

ConverterSession::ConverterSession(const ProgramDescription &program, const QString &executablePath)
    : ConverterSession(program, UserFolders(executablePath))
{}

ConverterSession::ConverterSession(const ProgramDescription &program, const UserFolders &folders)
    : m_program(program)
    , m_folders(folders)
    , m_settings(program, m_folders)
    , m_listFile(m_folders, m_settings.ini())
{
    m_globals.FileTypes = program.fileTypes;
    m_fileList = std::make_unique<FileListModel>(program, m_globals.FileTypes);
}

ConverterSession::~ConverterSession()
{
    // The controller listens to the list: it goes first.
    m_batch.reset();
}

BatchController &ConverterSession::attachHost(BatchHost &host, ListFileUse listFile)
{
    Q_ASSERT(!m_batch);
    std::function<void()> saveList = [] {
    };
    if (listFile == ListFileUse::Saved)
        saveList = [this] {
            saveFileList();
        };
    m_batch = std::make_unique<BatchController>(m_program, m_globals, m_mp3, *m_fileList, std::move(saveList), host,
                                                m_folders);
    return *m_batch;
}

void ConverterSession::loadSettings()
{
    m_settings.assignDefaults(m_globals, m_mp3);
    m_settings.LoadSettings(m_globals, m_mp3);
}

void ConverterSession::saveSettings()
{
    m_settings.SaveSettings(m_globals, m_mp3);
}

void ConverterSession::saveFileList()
{
    // Every change asks for a save, some twice (a finished file's row goes, and the batch saves at once): the
    // file is written only when the list differs from what was last written.
    QStringList paths = m_fileList->fullPaths();
    if (m_savedPaths == paths)
        return;
    m_listFile.save(paths);
    m_savedPaths = std::move(paths);
}

QStringList ConverterSession::startListPaths(const QStringList &arguments,
                                             const std::function<QString()> &clipboardText) const
{
    return listFromClipboard(arguments) ? Text::splitLines(clipboardText()) : m_listFile.savedPaths();
}

QStringList ConverterSession::fileArguments(const QStringList &arguments)
{
    QStringList paths;
    if (listFromClipboard(arguments))
        return paths;
    for (const QString &argument : arguments)
        paths.append(QFileInfo(argument).absoluteFilePath());
    return paths;
}

QStringList ConverterSession::handOverArguments(const QStringList &arguments)
{
    return listFromClipboard(arguments) ? arguments : fileArguments(arguments);
}

QStringList ConverterSession::handedOverPaths(const QStringList &arguments,
                                              const std::function<QString()> &clipboardText)
{
    return listFromClipboard(arguments) ? Text::splitLines(clipboardText()) : fileArguments(arguments);
}

bool ConverterSession::startsAtOnce(const QStringList &arguments)
{
    return arguments.value(0) == StartArgument;
}
