#include "desktopintegration.h"

#include "accessibility.h"
#include "artwork.h"
#include "batchtexts.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QVariantMap>
#include <QWidget>

#include <cmath>

const QString DesktopIntegration::NotificationService = QStringLiteral("org.freedesktop.Notifications");

namespace {

const QString NotificationPath = QStringLiteral("/org/freedesktop/Notifications");
const QString LauncherPath = QStringLiteral("/com/canonical/unity/launcherentry/%1");
const QString LauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
/** The action a notification service reports for a click on the notification itself. */
const QString DefaultAction = QStringLiteral("default");
/** How long the service shows the notification; -1 leaves it to the desktop. */
constexpr int ServiceTimeout = -1;

} // namespace

DesktopIntegration::DesktopIntegration(QWidget &window, const QString &title, const QString &desktopEntry,
                                       int hintPauseMs)
    : QObject(&window)
    , m_window(window)
    , m_title(title)
    , m_appUri(QStringLiteral("application://") + desktopEntry)
{
    m_menu = new QMenu(&window);
    m_showAction = m_menu->addAction(tr("&ShowWindow"));
    m_exitAction = m_menu->addAction(tr("&Exit"));
    connect(m_showAction, &QAction::triggered, this, &DesktopIntegration::restore);
    // "&Exit" closes the window exactly as its own close button does.
    connect(m_exitAction, &QAction::triggered, &window, &QWidget::close);

    m_button = new PictureButton(Artwork::trayButton(false), Artwork::trayButton(true), &window);
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QAbstractButton::clicked, this, &DesktopIntegration::sendToTray);
    updateButtonHint();
    m_button->setToolTipDuration(hintPauseMs);
    m_button->setMouseTracking(true);
    m_button->installEventFilter(this);
    window.installEventFilter(this);
}

DesktopIntegration::~DesktopIntegration()
{
    // A dock keeps the last percentage it was told until told otherwise.
    clearProgress();
}

void DesktopIntegration::resetHighlightOver(QWidget *widget)
{
    m_resetter = widget;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void DesktopIntegration::sendToTray()
{
    // Without a notification area a hidden window could not be reached again.
    if (!trayAvailable()) {
        m_window.showMinimized();
        return;
    }
    m_window.hide();
    setToolTip(m_title);
    setInTray(true);
}

void DesktopIntegration::restore()
{
    if (m_window.isMinimized())
        m_window.showNormal();
    else
        m_window.show();
    m_window.raise();
    m_window.activateWindow();
    setInTray(false);
    emit restored();
}

void DesktopIntegration::watch()
{
    // A notification area that went away took the only way back to a hidden window with it. Asking the desktop
    // whether it has one costs a round trip to it, so it is asked only while the window is away.
    if (m_inTray && !m_window.isVisible() && !trayAvailable()) {
        setInTray(false);
        m_window.showMinimized();
    }
}

void DesktopIntegration::windowClosing()
{
    // Nothing of the program may stay on screen once its window has gone.
    setInTray(false);
    clearProgress();
}

void DesktopIntegration::setInTray(bool inTray)
{
    m_inTray = inTray;
    if (inTray)
        ensureIcon();
    if (m_icon)
        m_icon->setVisible(inTray);
}

void DesktopIntegration::ensureIcon()
{
    if (m_icon || !trayAvailable())
        return;
    m_icon = new QSystemTrayIcon(Artwork::applicationIcon(), this);
    m_icon->setToolTip(m_toolTip);
    connect(m_icon, &QSystemTrayIcon::activated, this, &DesktopIntegration::trayActivated);
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &DesktopIntegration::restore);
}

void DesktopIntegration::setToolTip(const QString &text)
{
    m_toolTip = text.left(BatchTexts::TrayTipLength);
    if (m_icon)
        m_icon->setToolTip(m_toolTip);
}

QSystemTrayIcon *DesktopIntegration::shownIcon() const
{
    return m_inTray && m_icon && m_icon->isVisible() ? m_icon : nullptr;
}

void DesktopIntegration::trayActivated(int reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // As on every desktop: the left button shows the window, or sends it away again.
        if (m_inTray)
            restore();
        else
            sendToTray();
        break;
    case QSystemTrayIcon::DoubleClick:
        // The click before it has brought the window back already; a second one must not send it away.
        restore();
        break;
    case QSystemTrayIcon::Context:
        popUpMenu();
        break;
    default:
        break;
    }
}

void DesktopIntegration::popUpMenu()
{
    if (m_inTray)
        m_menu->popup(QCursor::pos());
}

bool DesktopIntegration::windowInFront() const
{
    if (!m_window.isVisible() || m_window.isMinimized())
        return false;
    // A question or dialog over the window keeps the user at it; the window itself is then not the active one.
    for (const QWidget *active = QApplication::activeWindow(); active; active = active->parentWidget()) {
        if (active == &m_window)
            return true;
    }
    return false;
}

bool DesktopIntegration::trayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void DesktopIntegration::updateButtonHint()
{
    const QString hint = trayAvailable() ? tr("Send to tray") : tr("Minimize (this desktop has no tray)");
    if (hint == m_button->accessibleName())
        return;
    m_button->setToolTip(hint);
    // A screen reader says what the picture does, as the pointer's hint does.
    m_button->setAccessibleName(hint);
}

bool DesktopIntegration::eventFilter(QObject *watched, QEvent *event)
{
    // The hint says what a click will do on this desktop now, which may have lost or gained its tray: asked when
    // the pointer rests on the button, when the keyboard reaches it (a screen reader reads its name then) and as
    // the window comes to the front, not all the time, since each asking is a round trip to the desktop.
    const bool buttonAsked =
        watched == m_button && (event->type() == QEvent::ToolTip || event->type() == QEvent::FocusIn);
    if (buttonAsked || (watched == &m_window && event->type() == QEvent::WindowActivate)) {
        updateButtonHint();
    } else if (event->type() == QEvent::MouseMove) {
        if (watched == m_button)
            m_button->setHighlighted(true);
        else if (watched == m_resetter)
            m_button->setHighlighted(false);
    }
    return QObject::eventFilter(watched, event);
}

void DesktopIntegration::notify(const QString &title, const QString &text, const QString &details)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The desktop's own service shows it as the user's other notifications, and keeps it in its history; the
    // toolkit's balloon is for a desktop without one.
    const bool serviceRuns =
        bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(NotificationService).value();
    if (QSystemTrayIcon *icon = shownIcon(); icon && !serviceRuns) {
        icon->showMessage(title, text, QSystemTrayIcon::Information);
        return;
    }
    // Without the icon, asked even when the service does not run yet: the bus starts one that is installed, and a
    // call nobody answers ends in an error reply that is dropped.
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
    const QString body = details.isEmpty() ? text : text + u'\n' + details;
    call << QCoreApplication::applicationName() << m_notificationId << QString() << title << body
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

void DesktopIntegration::notificationActionInvoked(uint id, const QString &action)
{
    if (id == m_notificationId && action == DefaultAction)
        restore();
}

void DesktopIntegration::setProgress(double fraction)
{
    // Whole percents, never rounded up to a 100 % the batch has not reached; the small term absorbs the
    // representation error of fractions like 0.29.
    const int percent = qBound(0, int(std::floor(fraction * 100 + 1e-9)), 100);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    sendProgress(true, percent / 100.0);
}

void DesktopIntegration::clearProgress()
{
    if (m_shownPercent < 0)
        return;
    m_shownPercent = -1;
    sendProgress(false, 0.0);
}

void DesktopIntegration::sendProgress(bool visible, double fraction)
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
