#pragma once

#include <QString>
#include <QStringList>

class Prompter;
class QFileDialog;
class QWidget;

/**
 * The Add command's open dialog, kept for the program's run, so it opens where it was left and keeps a single
 * chosen name. It starts in the user's music folder, never the program's own. It is made when first asked for:
 * a file dialog reads the folder it stands in, which a start-up need not wait for.
 */
class OpenFilesDialog
{
public:
    /** filter: the open filter of the program's file types. */
    OpenFilesDialog(QWidget *parent, const QString &filter);

    /** Shows the dialog through the prompter, in the folder when one is given; returns the chosen names. */
    QStringList choose(Prompter &prompter, const QString &folder);
    QFileDialog &dialog();

private:
    void create();

    QWidget *m_parent;
    QString m_filter;
    QFileDialog *m_dialog = nullptr;
};
