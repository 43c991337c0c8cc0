#pragma once

#include "dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QFileDialog;
class QObject;
class QWidget;

/** A question the program is about to ask, as a prompter sees it. */
struct MessageRequest
{
    enum class Type { AppMessageBox, CustomDialog, LogViewer };
    Type type = Type::AppMessageBox;
    QString text;
    QString caption;
    int flags = 0;
    DialogKind kind = DialogKind::Custom;
    QStringList buttonTexts;
    int buttons = 0;
};

/**
 * Everything modal the programs show: the message boxes, the dialogs with their own button texts, the log viewer,
 * the window's own dialogs and the open dialog. A window is given one; a test gives one that answers in a person's
 * place, so that no modal window ever waits for somebody.
 */
class Prompter
{
public:
    Prompter() = default;
    virtual ~Prompter() = default;
    Q_DISABLE_COPY_MOVE(Prompter)

    /** The system message box (ShowAppMessageBox). */
    int messageBox(const QString &text, const QString &caption, int flags);
    /** The standard dialog of the kind with its own button texts (ShowCustomMessageDlg). */
    int messageDialog(const QString &message, const QString &caption, DialogKind kind, const QStringList &buttonTexts,
                      int buttons);
    /** The run log in its viewer, modal to the parent. */
    void showLog(const QString &caption, const QStringList &lines, QWidget *parent);
    /** Shows the open dialog modally; returns the chosen names, none when it was cancelled. */
    QStringList chooseFiles(QFileDialog &dialog);
    /** Asks for a folder, starting in start; returns it, or nothing when the user cancelled. */
    QString chooseFolder(QWidget *parent, const QString &title, const QString &start);
    /** Shows one of the window's own dialogs modally; returns its result. */
    int runDialog(QDialog &dialog);
    /**
     * Asks once the step on the stack has returned, in the context's thread: the question counts as open from now,
     * so what waits for the questions waits for this one too. Dropped, and no longer open, if the context goes
     * first.
     */
    void askLater(QObject *context, std::function<void()> ask);
    /** Whether a question or dialog of this prompter is open or on its way, however it is answered. */
    bool isAsking() const { return m_openQuestions > 0; }
    /** Runs whenever the last open question or dialog has closed. */
    void setOnAllClosed(std::function<void()> handler) { m_onAllClosed = std::move(handler); }
    /** Runs whenever a question or dialog opens while none was open. */
    void setOnFirstOpening(std::function<void()> handler) { m_onFirstOpening = std::move(handler); }

protected:
    /** Answers the request; the real prompter shows its window by calling show. */
    virtual int answer(const MessageRequest &request, const std::function<int()> &show);
    /** Chooses in the open dialog as the program prepared it; the real prompter lets the user choose. */
    virtual QStringList choose(QFileDialog &dialog);
    /** Chooses a folder; the real prompter shows the desktop's folder picker. */
    virtual QString pickFolder(QWidget *parent, const QString &title, const QString &start);

private:
    /** Counts a question as open for as long as it runs. */
    template<typename Function>
    auto asking(Function &&function);
    void questionOpening();
    void questionClosed();

    int m_openQuestions = 0;
    std::function<void()> m_onAllClosed;
    std::function<void()> m_onFirstOpening;
};
