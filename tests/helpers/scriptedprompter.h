#pragma once

// A prompter that answers every question in a person's place and records what was asked.

#include "prompter.h"

#include <QList>

#include <functional>

namespace TestSupport {

class ScriptedPrompter final : public Prompter
{
public:
    /** Every question asked, in order. */
    QList<MessageRequest> requests;
    /** Answers the questions; OK when unset. */
    std::function<int(const MessageRequest &)> answerWith;
    /** Chooses in the open dialog; nothing when unset. */
    std::function<QStringList(QFileDialog &)> chooseWith;
    /** Picks a folder, given where the picker starts; nothing when unset. */
    std::function<QString(const QString &)> pickFolderWith;
    /** Shows the real windows, for tests of the windows themselves. */
    bool realWindows = false;

    QStringList captions() const
    {
        QStringList result;
        for (const MessageRequest &request : requests)
            result.append(request.caption);
        return result;
    }

protected:
    int answer(const MessageRequest &request, const std::function<int()> &show) override
    {
        if (realWindows)
            return show();
        requests.append(request);
        return answerWith ? answerWith(request) : int(DialogResult::Ok);
    }
    QStringList choose(QFileDialog &dialog) override
    {
        if (realWindows)
            return Prompter::choose(dialog);
        return chooseWith ? chooseWith(dialog) : QStringList();
    }
    QString pickFolder(QWidget *parent, const QString &title, const QString &start) override
    {
        if (realWindows)
            return Prompter::pickFolder(parent, title, start);
        return pickFolderWith ? pickFolderWith(start) : QString();
    }
};

} // namespace TestSupport
