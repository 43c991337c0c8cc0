#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class QAction;
class PictureButton;
class QMenu;
class QSystemTrayIcon;
class QWidget;

/**
 * The program on the desktop beyond its window: the tray button in the window, the notification-area icon with
 * its menu, tooltip and clicks, the notification at the end of a batch, and the batch's percentage on the
 * program's taskbar entry.
 *
 * The icon keeps its state and tooltip also where the desktop has no notification area, so the program and its
 * tests can always read them. A left click on it brings the window back (or sends it away), the right button pops
 * its menu up at the pointer.
 * Notifications go to the icon where it shows, otherwise to the desktop's notification service; the percentage
 * goes to the launcher entry that KDE's task manager and GNOME's docks read. Where nothing listens, nothing
 * happens.
 */
class DesktopIntegration final : public QObject
{
    Q_OBJECT

public:
    /** The notification service's name on the session bus. */
    static const QString NotificationService;

    /**
     * title: the tooltip the icon shows when the window goes to the tray. desktopEntry: the program's desktop entry
     * file name, which names its taskbar entry.
     */
    DesktopIntegration(QWidget &window, const QString &title, const QString &desktopEntry, int hintPauseMs);
    ~DesktopIntegration() override;

    /** The tray button, for the window to place. */
    PictureButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }
    QAction *showAction() const { return m_showAction; }
    QAction *exitAction() const { return m_exitAction; }

    /** The pointer over this widget takes the tray button's highlight away. */
    void resetHighlightOver(QWidget *widget);
    /** To the tray, or minimised where the desktop has no tray. */
    void sendToTray();
    /** Back from the tray or from minimised. */
    void restore();
    /** Runs every second: the way back when the notification area is gone while the window is in the tray. */
    void watch();
    /** The window closes: its icon goes with it, and the taskbar entry forgets the batch. */
    void windowClosing();

    /** Whether the window is in the tray: the icon is meant to show. */
    bool inTray() const { return m_inTray; }
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &text);
    /** The icon as the notification area shows it now, or null. */
    QSystemTrayIcon *shownIcon() const;
    /** What the notification area reports of a click on the icon (a QSystemTrayIcon::ActivationReason). */
    void trayActivated(int reason);

    /**
     * A notification through the desktop's notification service where one runs, with the details under its text;
     * through the icon's balloon, without them, where none runs and the icon shows.
     */
    void notify(const QString &title, const QString &text, const QString &details = {});
    /** The taskbar entry's progress, 0 to 1; shown until cleared. Repeats of one percent are not sent. */
    void setProgress(double fraction);
    void clearProgress();

    /**
     * Whether the user has the window in front: shown, not minimised, and it or a dialog of its own is the active
     * window.
     */
    bool windowInFront() const;

    /** Whether the desktop runs a notification area the icon can show in right now. */
    static bool trayAvailable();

signals:
    /** The window was brought back from the tray or from minimised. */
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void notificationActionInvoked(uint id, const QString &action);

private:
    void setInTray(bool inTray);
    void ensureIcon();
    void popUpMenu();
    void updateButtonHint();
    void sendProgress(bool visible, double fraction);

    QWidget &m_window;
    QString m_title;
    PictureButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_showAction = nullptr;
    QAction *m_exitAction = nullptr;
    QWidget *m_resetter = nullptr;

    bool m_inTray = false;
    QString m_toolTip;
    /** Made when first shown: a notification area may start after the program. */
    QSystemTrayIcon *m_icon = nullptr;

    QString m_appUri;
    int m_shownPercent = -1;
    uint m_notificationId = 0;
    bool m_watchingService = false;
};
