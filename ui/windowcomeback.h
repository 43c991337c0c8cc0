#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

/**
 * Brings the main window back to the user after a dialog closed or from the tray: shown, not minimised, the
 * active window, with the keyboard where it was. A window manager may not give the focus back when a dialog goes,
 * or refuse the first request to activate a window (Qt's own file dialog leaves its window inactive about every
 * second time under openbox), so the window asks again until it is active.
 */
class WindowComeback final : public QObject
{
    Q_OBJECT

public:
    /** How often, and how many times, the window asks to be activated before it gives up. */
    static constexpr int RetryMs = 100;
    static constexpr int Tries = 30;

    /** home: puts the focus where the keyboard starts, when the widget it was on is gone. */
    WindowComeback(QWidget &window, std::function<void()> home);

    /** A dialog is about to open: the keyboard comes back to the widget that has the focus now. */
    void remember();
    /** Brings the window back to the front and the focus where it was, asking again as long as needed. */
    void bringBack();
    /** As bringBack(), with the keyboard where it starts: the window comes back from the tray. */
    void bringBackHome();
    /** Only to the front: the window was just shown with the keyboard in place, where the user may move it on. */
    void bringToFront();
    /** Whether it is still asking. */
    bool isAsking() const { return m_retry.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /** The window is active with the focus on one of its widgets. */
    void cameBack();

private:
    void tryOnce();

    QWidget &m_window;
    std::function<void()> m_home;
    QPointer<QWidget> m_focus;
    QTimer m_retry;
    int m_triesLeft = 0;
    /** Whether the focus is put back once the window is active. */
    bool m_placeFocus = true;
};
