#pragma once

#include <QObject>
#include <QPixmap>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class TTrayIcon;

/**
 * The window's way into the notification area and back: the tray button in the window, the tray icon with its
 * menu and tooltip, and the watch for a notification area that goes away.
 */
class TrayIntegration final : public QObject
{
    Q_OBJECT

public:
    /** title: the tooltip the icon shows when the window goes to the tray. */
    TrayIntegration(QWidget &window, const QString &title, int hintPauseMs);

    /** The tray button, for the window to place. */
    QLabel *button() const { return m_button; }
    TTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }
    QAction *showAction() const { return m_showAction; }
    QAction *exitAction() const { return m_exitAction; }

    /** The pointer over this widget takes the tray button's highlight away. */
    void resetHighlightOver(QWidget *widget);
    /** To the tray, or minimised where the desktop has no tray. */
    void sendToTray();
    /** Back from the tray or from minimised. */
    void restore();
    /** Runs every second: the button's hint, and the way back when the notification area is gone. */
    void watch();
    /** The window closes: its icon goes with it. */
    void windowClosing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateButtonHint();

    QWidget &m_window;
    QString m_title;
    QLabel *m_button = nullptr;
    TTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_exitAction = nullptr;
    QWidget *m_resetter = nullptr;
    QPixmap m_normal;
    QPixmap m_highlighted;
    /** The pointer visited the tray button, and its highlighted picture is still shown. */
    bool m_highlightShown = false;
};
