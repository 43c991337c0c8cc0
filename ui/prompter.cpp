/*
 * Counts questions as open around whatever shows them, so the two handlers hear only of the first
 * opening and the last closing. The blocking calls go through asking; messages, file choices and
 * folder choices then pass to a virtual that a subclass can replace, while runDialog executes its
 * dialog directly. askLater does its own counting, through an object that lives as long as the
 * posted call.
 */
#include "prompter.h"

#include "tformlog.h"
#include "utilfuncs.h"

#include <QFileDialog>
#include <QObject>
#include <QScopeGuard>

#include <memory>

template<typename Function>
auto Prompter::asking(Function &&function)
{
    // The opening handler runs before anything is shown. The guard closes the question once the
    // result is built, and also when function throws.
    questionOpening();
    const auto closed = qScopeGuard([this] { questionClosed(); });
    return function();
}

void Prompter::questionOpening()
{
    // A question asked inside another takes the count through 1, 2, 1, 0: this handler runs only
    // at the first 1, the closing one only at 0.
    if (++m_openQuestions == 1 && m_onFirstOpening)
        m_onFirstOpening();
}

void Prompter::questionClosed()
{
    if (--m_openQuestions == 0 && m_onAllClosed)
        m_onAllClosed();
}

int Prompter::messageBox(const QString &text, const QString &caption, int flags)
{
    const MessageRequest request{MessageRequest::Type::AppMessageBox, text, caption, flags, DialogKind::Custom, {}, 0};
    return asking([&] { return answer(request, [&] { return ShowAppMessageBox(text, caption, flags); }); });
}

int Prompter::messageDialog(const QString &message, const QString &caption, DialogKind kind,
                            const QStringList &buttonTexts, int buttons)
{
    const MessageRequest request{MessageRequest::Type::CustomDialog, message, caption, 0, kind, buttonTexts, buttons};
    return asking([&] {
        return answer(request, [&] { return ShowCustomMessageDlg(message, caption, kind, buttonTexts, buttons); });
    });
}

void Prompter::showLog(const QString &caption, const QStringList &lines, QWidget *parent)
{
    const MessageRequest request{
        MessageRequest::Type::LogViewer, lines.join(u'\n'), caption, 0, DialogKind::Custom, {}, 0};
    asking([&] {
        return answer(request, [&] {
            // Built inside show, so an answer that never calls show creates no window.
            TFormLog viewer(caption, lines, parent);
            return viewer.exec();
        });
    });
}

QStringList Prompter::chooseFiles(QFileDialog &dialog)
{
    return asking([&] { return choose(dialog); });
}

QString Prompter::chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    return asking([&] { return pickFolder(parent, title, start); });
}

int Prompter::runDialog(QDialog &dialog)
{
    return asking([&] { return dialog.exec(); });
}

void Prompter::askLater(QObject *context, std::function<void()> ask)
{
    questionOpening();
    // Closed when the posted call is over, or when it is dropped with its context: whichever copy goes last.
    const std::shared_ptr<void> open(nullptr, [this](void *) { questionClosed(); });
    // The lambda's copy of open outlives this function's own. If ask shows a message box, the
    // count goes 1, 2, 1 and reaches 0 when the posted call is destroyed.
    QMetaObject::invokeMethod(
        context, [open, ask = std::move(ask)] { ask(); }, Qt::QueuedConnection);
}

QString Prompter::pickFolder(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, title, start);
}

int Prompter::answer(const MessageRequest &, const std::function<int()> &show)
{
    return show();
}

QStringList Prompter::choose(QFileDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}
