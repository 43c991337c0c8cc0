#include "ttrayicon.h"

#include "artwork.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

TTrayIcon::TTrayIcon(QObject *parent)
    : QObject(parent)
{
    m_menuDelay.setSingleShot(true);
    connect(&m_menuDelay, &QTimer::timeout, this, &TTrayIcon::popUpMenu);
}

void TTrayIcon::activated(int reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        m_menuDelay.stop();
        emit doubleClicked();
        break;
    case QSystemTrayIcon::Trigger:
        // The first click of a double click arrives as a single one: a menu opened at once would take the second.
        m_menuDelay.start(QApplication::doubleClickInterval());
        break;
    case QSystemTrayIcon::Context:
        popUpMenu();
        break;
    default:
        break;
    }
}

void TTrayIcon::popUpMenu()
{
    if (m_menu && m_active)
        m_menu->popup(QCursor::pos());
}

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
    connect(m_icon, &QSystemTrayIcon::activated, this, &TTrayIcon::activated);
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
