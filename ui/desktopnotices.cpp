#include "desktopnotices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include <cmath>

const QString DesktopNotices::NotificationService = QStringLiteral("org.freedesktop.Notifications");

namespace {

const QString NotificationPath = QStringLiteral("/org/freedesktop/Notifications");
const QString LauncherPath = QStringLiteral("/com/canonical/unity/launcherentry/%1");
const QString LauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
/** The action a notification service reports for a click on the notification itself. */
const QString DefaultAction = QStringLiteral("default");
/** How long the service shows the notification; -1 leaves it to the desktop. */
constexpr int ServiceTimeout = -1;

} // namespace

DesktopNotices::DesktopNotices(const QString &desktopEntry, QObject *parent)
    : QObject(parent)
    , m_appUri(QStringLiteral("application://") + desktopEntry)
{}

DesktopNotices::~DesktopNotices()
{
    // A dock keeps the last percentage it was told until told otherwise.
    clearProgress();
}

void DesktopNotices::notify(QSystemTrayIcon *visibleTrayIcon, const QString &title, const QString &text)
{
    if (visibleTrayIcon && visibleTrayIcon->isVisible()) {
        connect(visibleTrayIcon, &QSystemTrayIcon::messageClicked, this, &DesktopNotices::clicked,
                Qt::UniqueConnection);
        visibleTrayIcon->showMessage(title, text, QSystemTrayIcon::Information);
        return;
    }
    // Asked without asking first whether the service runs: the bus starts one that is installed but not yet
    // running, and a call nobody answers ends in an error reply that is dropped.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_watchingService) {
        m_watchingService =
            bus.connect(NotificationService, NotificationPath, NotificationService, QStringLiteral("ActionInvoked"),
                        this, SLOT(notificationActionInvoked(uint, QString)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationService, NotificationPath, NotificationService,
                                                       QStringLiteral("Notify"));
    // A new notification replaces the one of the batch before, which may still stand.
    call << QCoreApplication::applicationName() << m_notificationId << QString() << title << text
         << QStringList{DefaultAction, tr("Show window")} << QVariantMap() << ServiceTimeout;
    // Not waited for: a busy service must not hold the window up.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isValid())
            m_notificationId = reply.value();
        watcher->deleteLater();
    });
}

void DesktopNotices::notificationActionInvoked(uint id, const QString &action)
{
    if (id == m_notificationId && action == DefaultAction)
        emit clicked();
}

void DesktopNotices::setProgress(double fraction)
{
    // Whole percents, never rounded up to a 100 % the batch has not reached; the small term absorbs the
    // representation error of fractions like 0.29.
    const int percent = qBound(0, int(std::floor(fraction * 100 + 1e-9)), 100);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    sendProgress(true, percent / 100.0);
}

void DesktopNotices::clearProgress()
{
    if (m_shownPercent < 0)
        return;
    m_shownPercent = -1;
    sendProgress(false, 0.0);
}

void DesktopNotices::sendProgress(bool visible, double fraction)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // One object per program; the id only has to be unique and stable for the run.
    QDBusMessage signal =
        QDBusMessage::createSignal(LauncherPath.arg(qHash(m_appUri)), LauncherInterface, QStringLiteral("Update"));
    signal << m_appUri
           << QVariantMap{{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), visible}};
    bus.send(signal);
}
