#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

/**
 * The notification-area icon. It keeps its state and tooltip also where the desktop has no notification area,
 * so the program and its tests can always read them. A single click (either button) pops its menu up at the
 * pointer; a double click asks for the window.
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

signals:
    void doubleClicked();

private:
    void ensureIcon();

    bool m_active = false;
    QString m_hint;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
};
