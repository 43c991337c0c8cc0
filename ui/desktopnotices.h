#pragma once

#include <QObject>
#include <QString>

class QSystemTrayIcon;

/**
 * Word to the desktop beyond the window: a notification at the end of a batch, and the batch's percentage on
 * the program's taskbar entry. Notifications go to the tray icon where it shows, otherwise to the desktop's
 * notification service; the percentage goes to the launcher entry that KDE's task manager and GNOME's docks
 * read. Where nothing listens, nothing happens.
 */
class DesktopNotices final : public QObject
{
    Q_OBJECT

public:
    /** desktopEntry: the program's desktop entry file name, which names its taskbar entry. */
    DesktopNotices(const QString &desktopEntry, QObject *parent = nullptr);
    ~DesktopNotices() override;

    /** Shows a notification through the visible tray icon when there is one, else through the service. */
    void notify(QSystemTrayIcon *visibleTrayIcon, const QString &title, const QString &text);
    /** The taskbar entry's progress, 0 to 1; shown until cleared. Repeats of one percent are not sent. */
    void setProgress(double fraction);
    void clearProgress();

    /** The notification service's name on the session bus. */
    static const QString NotificationService;

signals:
    /** The user clicked the notification. */
    void clicked();

private slots:
    void notificationActionInvoked(uint id, const QString &action);

private:
    void sendProgress(bool visible, double fraction);

    QString m_appUri;
    int m_shownPercent = -1;
    uint m_notificationId = 0;
    bool m_watchingService = false;
};
