#pragma once

// A real window manager (openbox) on the test's X server, so windows get frames, can be minimised and activated.

#include <QProcess>
#include <QTest>
#include <QWidget>

#include <memory>

namespace TestSupport {

class WindowManager
{
public:
    WindowManager() = default;
    ~WindowManager()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(WindowManager)

    /** Starts it and returns once it frames new windows. */
    bool start()
    {
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_process.waitForStarted())
            return false;
        // A window shown before the manager took over the screen stays unframed: a new one each try.
        for (int attempt = 0; attempt < 50; ++attempt) {
            auto probe = std::make_unique<QWidget>();
            probe->resize(200, 100);
            probe->show();
            if (QTest::qWaitFor([&] { return framed(*probe); }, 200))
                return true;
        }
        return false;
    }

    /** Whether the window manager has framed the window: its frame is larger than its inside. */
    static bool framed(const QWidget &window) { return window.frameGeometry().height() > window.height(); }

private:
    QProcess m_process;
};

} // namespace TestSupport
