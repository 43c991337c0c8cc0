#include "windowcomeback.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

WindowComeback::WindowComeback(QWidget &window, std::function<void()> home)
    : QObject(&window)
    , m_window(window)
    , m_home(std::move(home))
{
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &WindowComeback::tryOnce);
}

void WindowComeback::remember()
{
    QWidget *focus = QApplication::focusWidget();
    m_focus = focus && focus->window() == &m_window ? focus : m_window.focusWidget();
}

void WindowComeback::bringBack()
{
    m_triesLeft = Tries;
    m_retry.start();
    // Asked once whatever the toolkit believes: it may still take the window for active while the window manager
    // has already given the keyboard to nobody.
    if (m_window.isVisible() && !m_window.isMinimized() && !QApplication::activeModalWidget()) {
        m_window.raise();
        m_window.activateWindow();
    }
}

void WindowComeback::bringBackHome()
{
    m_focus = nullptr;
    bringBack();
}

void WindowComeback::tryOnce()
{
    // A dialog that opened since keeps its own focus; a window sent away again stays away.
    if (QApplication::activeModalWidget() || !m_window.isVisible() || m_triesLeft-- <= 0) {
        m_retry.stop();
        return;
    }
    if (m_window.isMinimized()) {
        m_window.showNormal();
        return;
    }
    if (QApplication::activeWindow() != &m_window || QGuiApplication::focusWindow() != m_window.windowHandle()) {
        m_window.raise();
        m_window.activateWindow();
        return;
    }
    m_retry.stop();
    QWidget *focus = m_focus;
    if (focus && focus->isVisible() && focus->isEnabled() && focus->window() == &m_window) {
        if (QApplication::focusWidget() != focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        m_home();
    }
    emit cameBack();
}
