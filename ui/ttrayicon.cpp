#include "ttrayicon.h"

#include "artwork.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

TTrayIcon::TTrayIcon(QObject *parent)
    : QObject(parent)
{}

bool TTrayIcon::hostAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::ensureIcon()
{
    // Made when first shown: a notification area may start after the program.
    if (m_icon || !hostAvailable())
        return;
    m_icon = new QSystemTrayIcon(Artwork::applicationIcon(), this);
    m_icon->setToolTip(m_hint);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit doubleClicked();
        else if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) && m_menu)
            m_menu->popup(QCursor::pos());
    });
}

void TTrayIcon::setActive(bool active)
{
    m_active = active;
    if (active)
        ensureIcon();
    if (m_icon)
        m_icon->setVisible(active);
}

void TTrayIcon::setHint(const QString &hint)
{
    m_hint = hint.left(MaxHintLength);
    if (m_icon)
        m_icon->setToolTip(m_hint);
}
