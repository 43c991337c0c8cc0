#include "convertersession.h"

#include "apperror.h"
#include "batchcontroller.h"
#include "filequeue.h"
#include "programdescription.h"
#include "programmessages.h"

#include <QCoreApplication>
#include <QEvent>

/** Receives the posted requests to save the list. */
class ConverterSession::ListSaver final : public QObject
{
public:
    explicit ListSaver(std::function<void()> save)
        : m_save(std::move(save))
    {}

    bool event(QEvent *event) override
    {
        if (event->type() != ProgramMessages::eventType(ProgramMessages::ListSaveRequest))
            return QObject::event(event);
        m_save();
        return true;
    }

private:
    std::function<void()> m_save;
};

ConverterSession::ConverterSession(const ProgramDescription &program, const QString &executablePath)
    : ConverterSession(program, UserFolders(executablePath))
{}

ConverterSession::ConverterSession(const ProgramDescription &program, const UserFolders &folders)
    : m_program(program)
    , m_naming(m_globals, program.outputExtension)
    , m_folders(folders)
    , m_settings(program, m_folders)
    , m_listFile(m_folders, m_settings.ini())
{
    m_globals.FileTypes = program.fileTypes;
    m_fileList = std::make_unique<FileQueue>(program, m_globals.FileTypes);
}

ConverterSession::~ConverterSession()
{
    // The controller and the list's saver listen to the list: they go first.
    m_batch.reset();
    m_listSaver.reset();
}

BatchController &ConverterSession::attachHost(BatchHost &host, ListFileUse listFile)
{
    Q_ASSERT(!m_batch);
    if (listFile == ListFileUse::Saved) {
        // Posted, one request a row, so that the step that changed the list has returned when it is saved.
        m_listSaver = std::make_unique<ListSaver>([this, &host] {
            reportingErrors([this] { saveFileList(); }, [&host](std::exception_ptr error) { host.errorRaised(error); });
        });
        const auto requestSave = [this] {
            QCoreApplication::postEvent(m_listSaver.get(),
                                        new QEvent(ProgramMessages::eventType(ProgramMessages::ListSaveRequest)));
        };
        QObject::connect(m_fileList.get(), &FileQueue::removed, m_listSaver.get(), requestSave);
        QObject::connect(m_fileList.get(), &FileQueue::moved, m_listSaver.get(), requestSave);
        // At once, not posted: a converted file is off the saved list before the next one can end. One line
        // a file, where the whole list would make a batch's writes grow with the square of its size.
        QObject::connect(m_fileList.get(), &FileQueue::converted, m_listSaver.get(),
                         [this, &host](const QString &path) {
                             reportingErrors([&] { m_listFile.fileConverted(path); },
                                             [&host](std::exception_ptr error) { host.errorRaised(error); });
                         });
        // What an earlier run left in the journal is folded in before this one adds to it.
        reportingErrors([this] { m_listFile.foldJournal(); },
                        [&host](std::exception_ptr error) { host.errorRaised(error); });
    }
    m_batch = std::make_unique<BatchController>(m_program, m_globals, m_mp3, *m_fileList, m_naming, host, m_folders);
    if (listFile == ListFileUse::Saved)
        m_batch->setOnFinished([this] { saveFileList(); });
    return *m_batch;
}

void ConverterSession::loadSettings()
{
    m_settings.assignDefaults(m_globals, m_mp3);
    m_settings.LoadSettings(m_globals, m_mp3);
}

void ConverterSession::readSettings()
{
    m_settings.assignDefaults(m_globals, m_mp3);
    m_settings.ReadSettings(m_globals, m_mp3);
}

void ConverterSession::saveSettings()
{
    m_settings.SaveSettings(m_globals, m_mp3);
}

void ConverterSession::saveFileList()
{
    m_listFile.save(m_fileList->fullPaths(), m_fileList->originFolders());
}

QObject *ConverterSession::listSaveReceiver() const
{
    return m_listSaver.get();
}
