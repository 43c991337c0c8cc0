#pragma once

#include <QObject>
#include <QString>

class QSystemTrayIcon;

/**
 * The notification-area icon. It keeps its state and tooltip also where the desktop has no notification area,
 * so the program and its tests can always read them.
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

private:
    bool m_active = false;
    QString m_hint;
    QSystemTrayIcon *m_icon = nullptr;
};
