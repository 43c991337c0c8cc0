#include "ttrayicon.h"

#include "artwork.h"

#include <QSystemTrayIcon>

TTrayIcon::TTrayIcon(QObject *parent)
    : QObject(parent)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon = new QSystemTrayIcon(Artwork::applicationIcon(), this);
}

void TTrayIcon::setActive(bool active)
{
    m_active = active;
    if (m_icon)
        m_icon->setVisible(active);
}

void TTrayIcon::setHint(const QString &hint)
{
    m_hint = hint.left(MaxHintLength);
    if (m_icon)
        m_icon->setToolTip(m_hint);
}
