#include "openfilesdialog.h"

#include "filefacts.h"
#include "prompter.h"
#include "userfolders.h"

#include <QFileDialog>

OpenFilesDialog::OpenFilesDialog(QWidget *parent, const QString &filter)
    : m_parent(parent)
    , m_filter(filter)
{
    create();
}

QStringList OpenFilesDialog::choose(Prompter &prompter, const QString &folder)
{
    if (!folder.isEmpty())
        m_dialog->setDirectory(folder);
    const QStringList names = prompter.chooseFiles(*m_dialog);
    // A long list of names would stand in the dialog's name box at its next opening; a new dialog has none,
    // and it is given the filter the user chose.
    if (names.size() > 1) {
        const QString chosenFilter = m_dialog->selectedNameFilter();
        m_dialog->deleteLater();
        create();
        m_dialog->selectNameFilter(chosenFilter);
    }
    return names;
}

void OpenFilesDialog::create()
{
    m_dialog = new QFileDialog(m_parent);
    m_dialog->setObjectName(QStringLiteral("OpenDialog"));
    m_dialog->setFileMode(QFileDialog::ExistingFiles);
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_dialog->setDirectory(UserFolders::musicFolder());
    const QStringList filters = FileFacts::dialogNameFilters(m_filter);
    m_dialog->setNameFilters(filters);
    if (!filters.isEmpty())
        m_dialog->selectNameFilter(filters.first());
}
