#include "openfilesdialog.h"

#include "filefacts.h"
#include "prompter.h"
#include "userfolders.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

OpenFilesDialog::OpenFilesDialog(QWidget *parent, const QString &filter)
    : m_parent(parent)
    , m_filter(filter)
{}

QFileDialog &OpenFilesDialog::dialog()
{
    if (!m_dialog)
        create();
    return *m_dialog;
}

QStringList OpenFilesDialog::choose(Prompter &prompter, const QString &folder)
{
    QFileDialog &shown = dialog();
    if (!folder.isEmpty())
        shown.setDirectory(folder);
    const QStringList names = prompter.chooseFiles(shown);
    // However it closed, the dialog leaves no completion list on screen and gives the keyboard back to its window.
    for (QCompleter *completer : shown.findChildren<QCompleter *>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
    if (m_parent) {
        m_parent->activateWindow();
        m_parent->raise();
    }
    // A long list of names would stand in the dialog's name box at its next opening; a new dialog has none,
    // and it is given the filter the user chose.
    if (names.size() > 1) {
        const QString chosenFilter = shown.selectedNameFilter();
        shown.deleteLater();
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
