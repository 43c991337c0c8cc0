#pragma once

// A main window in a program folder of its own, with the real converter linked beside it and every question
// answered by the test's prompter.

#include "batchprobe.h"
#include "programdescription.h"
#include "scriptedprompter.h"
#include "testsupport.h"
#include "tformmain.h"
#include "tglobalvars.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace TestSupport {

/** Drops the paths on the widget as a file manager would: the drag enters, then drops. */
inline void dropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    // A drop reaches only the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

/** Runs an action once, while the batch pumps, as soon as `count` files' progress tables have begun. */
inline void onceConverting(TFormMain &window, const std::function<void()> &action, int count = 1)
{
    onceConverting(&window, window.batch(), action, count);
}

class WindowFixture
{
public:
    explicit WindowFixture(const ProgramDescription &program)
        : m_program(program)
    {
        const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
        for (const QString &name : {QStringLiteral("Lame"), QStringLiteral("utils")})
            QFile::link(lame, dir.filePath(name));
    }
    Q_DISABLE_COPY_MOVE(WindowFixture)

    QTemporaryDir dir;
    /** Answers the window's questions and records them. */
    ScriptedPrompter prompter;
    std::unique_ptr<TFormMain> window;

    QString executable() const { return dir.filePath(m_program.isEncoder() ? "Tolvane" : "Mirrosk"); }
    QString path(const QString &name) const { return dir.filePath(name); }

    /** Creates the window and lets its start-up message run. */
    TFormMain &open(const QStringList &arguments = {})
    {
        window = std::make_unique<TFormMain>(std::make_unique<ConverterSession>(m_program, executable()), arguments,
                                             prompter);
        for (int i = 0; i < 200 && !window->isVisible(); ++i)
            QTest::qWait(5);
        return *window;
    }

    /** Runs the start action as the Encode button does; returns when the batch is over, its log written. */
    void runBatch()
    {
        window->btnDecode->click();
        waitUntilIdle(window->batch());
    }

private:
    const ProgramDescription &m_program;
};

} // namespace TestSupport
