#include "windowcomeback.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

WindowComeback::WindowComeback(QWidget &window, std::function<void()> home)
    : QObject(&window)
    , m_window(window)
    , m_home(std::move(home))
{
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &WindowComeback::tryOnce);
    window.installEventFilter(this);
}

bool WindowComeback::eventFilter(QObject *watched, QEvent *event)
{
    // Done as soon as the window is active: asking on would take the keyboard from a window the user went to since.
    if (watched == &m_window && event->type() == QEvent::WindowActivate && m_retry.isActive())
        QMetaObject::invokeMethod(this, &WindowComeback::tryOnce, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void WindowComeback::remember()
{
    QWidget *focus = QApplication::focusWidget();
    m_focus = focus && focus->window() == &m_window ? focus : m_window.focusWidget();
}

void WindowComeback::bringBack()
{
    m_placeFocus = true;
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

void WindowComeback::bringToFront()
{
    bringBack();
    m_placeFocus = false;
}

void WindowComeback::tryOnce()
{
    // A dialog that opened since keeps its own focus; a window sent away again, or minimised, stays away.
    if (!m_retry.isActive() || QApplication::activeModalWidget() || !m_window.isVisible() || m_window.isMinimized() ||
        m_triesLeft-- <= 0) {
        m_retry.stop();
        return;
    }
    if (QApplication::activeWindow() != &m_window) {
        m_window.raise();
        m_window.activateWindow();
        return;
    }
    m_retry.stop();
    if (!m_placeFocus) {
        emit cameBack();
        return;
    }
    QWidget *focus = m_focus;
    if (focus && focus->isVisible() && focus->isEnabled() && focus->window() == &m_window) {
        if (QApplication::focusWidget() != focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        m_home();
    }
    emit cameBack();
}
