#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QMenu;
class QSystemTrayIcon;

/**
 * The notification-area icon. It keeps its state and tooltip also where the desktop has no notification area,
 * so the program and its tests can always read them. A single click (either button) pops its menu up at the
 * pointer, a left one only once no second click has followed within the double-click time; a double click asks
 * for the window.
 */
class TTrayIcon final : public QObject
{
    Q_OBJECT

public:
    /** The notification area shows at most this many characters of the tooltip. */
    static constexpr qsizetype MaxHintLength = 62;

    explicit TTrayIcon(QObject *parent = nullptr);

    bool Active() const { return m_active; }
    void setActive(bool active);
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    void setMenu(QMenu *menu) { m_menu = menu; }

    /** The icon as the notification area shows it now, or null. */
    QSystemTrayIcon *shownIcon() const { return m_active ? m_icon : nullptr; }

    /** Whether the desktop runs a notification area the icon can show in right now. */
    static bool hostAvailable();

    /** What the notification area reports of a click on the icon (a QSystemTrayIcon::ActivationReason). */
    void activated(int reason);

signals:
    void doubleClicked();

private:
    void popUpMenu();

    void ensureIcon();

    bool m_active = false;
    QString m_hint;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
    /** Holds a left click's menu back until it is clear that no double click follows. */
    QTimer m_menuDelay;
};
