// What the desktop hears of a batch over a session bus of the test's own: the notification service's call
// and its click, and the taskbar entry's progress.

#include "desktopintegration.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstdlib>

/** Stands in for the desktop: a notification service, and a dock listening to launcher entries. */
class FakeDesktop : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Holds just the parts of a Notify call that the tests compare; the other arguments are
    // dropped on arrival.
    struct Notification
    {
        QString title;
        QString text;
        QStringList actions;
    };
    QList<Notification> notifications;
    // Update appends to this list and to updatedEntries together, so the same index in both
    // belongs to one signal.
    QList<QVariantMap> updates;
    QStringList updatedEntries;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int)
    {
        notifications.append({summary, body, actions});
        // The caller gets this number back as the notification's id. The click test relies on it:
        // it sends 7 for this notification and 8 for a stranger's.
        return 7;
    }
    // Reached through the signal connection made in initTestCase, not by a call to a registered
    // object, so it hears updates even while no notification service exists.
    void Update(const QString &entry, const QVariantMap &properties)
    {
        updatedEntries.append(entry);
        updates.append(properties);
    }
};

// The order of the slots matters, because they share m_desktop. noService_nothingHappens expects
// an empty notification list and no registered service, so it has to run before the test that
// registers one and receives a notification.
class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noService_nothingHappens();
    void notification_reachesTheServiceAndItsClickComesBack();
    void progress_sentOncePerPercentAndCleared();

private:
    // Looks up the connection that initTestCase opened under this name. Before that call the name
    // is unknown and the result is not connected.
    QDBusConnection desktopBus() { return QDBusConnection(QStringLiteral("desktop")); }
    FakeDesktop m_desktop;
};

void TestDesktopIntegration::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus of the test's own");
    // A second connection with its own name makes the fake desktop a separate peer on the bus,
    // apart from the one behind sessionBus().
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                                        QStringLiteral("desktop"));
    QVERIFY(bus.isConnected());
    // The empty service and path accept the signal from any sender and any object path. The slot's
    // signature has to match Update's parameters, or connect returns false.
    QVERIFY(bus.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", &m_desktop,
                        SLOT(Update(QString, QVariantMap))));
}

void TestDesktopIntegration::noService_nothingHappens()
{
    QWidget window;
    DesktopIntegration desktop(window, "Tolvane 2.0", "tolvane.desktop", 0);
    desktop.notify("Tolvane 2.0", "Encoding finished");
    // Nothing is expected to arrive, so there is no condition to wait for; the fixed pause gives a
    // stray call time to show up.
    QTest::qWait(200);
    QVERIFY(m_desktop.notifications.isEmpty());
    QVERIFY(!window.isVisible());
}

void TestDesktopIntegration::notification_reachesTheServiceAndItsClickComesBack()
{
    QDBusConnection bus = desktopBus();
    // The object is registered before the name is claimed, so that whoever finds the service also
    // finds its object.
    QVERIFY(bus.registerObject("/org/freedesktop/Notifications", &m_desktop, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(DesktopIntegration::NotificationService));
    // The window was sent away: a click on the notification brings it back.
    QWidget window;
    DesktopIntegration desktop(window, "Tolvane 2.0", "tolvane.desktop", 0);
    desktop.notify("Tolvane 2.0",
                   "One file couldn't be encoded, probably wrong format or using with other application.",
                   "12 files converted, 1 failed");
    QTRY_COMPARE(m_desktop.notifications.size(), 1);
    QCOMPARE(m_desktop.notifications.first().title, QString("Tolvane 2.0"));
    QCOMPARE(m_desktop.notifications.first().text,
             QString("One file couldn't be encoded, probably wrong format or using with other application.\n"
                     "12 files converted, 1 failed"));
    QCOMPARE(m_desktop.notifications.first().actions.value(0), QString("default"));
    QTest::qWait(100); // the service's answer, the notification's number, arrives

    // Another notification's click, or another action, is not this one's.
    const auto invoke = [&](uint id, const QString &action) {
        // Sent without a destination, so it goes out as a broadcast from the connection that owns
        // the service name.
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                         DesktopIntegration::NotificationService, "ActionInvoked");
        signal << id << action;
        QVERIFY(bus.send(signal));
    };
    invoke(8, "default");
    invoke(7, "other");
    QTest::qWait(200);
    QVERIFY(!window.isVisible());
    invoke(7, "default");
    QTRY_VERIFY(window.isVisible());
    // The registrations belong to the named connection, which outlives this local copy, so they
    // are taken back by hand before the next test.
    bus.unregisterService(DesktopIntegration::NotificationService);
    bus.unregisterObject("/org/freedesktop/Notifications");
}

void TestDesktopIntegration::progress_sentOncePerPercentAndCleared()
{
    m_desktop.updates.clear();
    {
        QWidget window;
        DesktopIntegration desktop(window, "Tolvane 2.0", "tolvane.desktop", 0);
        desktop.clearProgress(); // nothing shown, nothing to clear
        // Three calls but only two different percents, so two updates are expected: 0.42 and 0.43.
        desktop.setProgress(0.421);
        desktop.setProgress(0.425);
        desktop.setProgress(0.43);
        desktop.clearProgress();
        desktop.setProgress(1.0);
    } // gone while showing: the dock is told to stop
    // The five are 0.42, 0.43, the clearing, 1.0 and the clearing on destruction. The first
    // clearProgress adds none.
    QTRY_COMPARE(m_desktop.updates.size(), 5);
    QCOMPARE(m_desktop.updatedEntries.first(), QString("application://tolvane.desktop"));
    const QList<std::pair<double, bool>> expected{{0.42, true}, {0.43, true}, {0.0, false}, {1.0, true}, {0.0, false}};
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(m_desktop.updates[i].value("progress").toDouble(), expected[i].first);
        QCOMPARE(m_desktop.updates[i].value("progress-visible").toBool(), expected[i].second);
    }
}

int main(int argc, char *argv[])
{
    // A bus of the test's own, made before the application looks for one.
    QProcess daemon;
    // Without forking, the daemon stays this process's own child, so kill() below reaches it. Its
    // address comes on standard output, where readLine picks it up.
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!daemon.waitForReadyRead(10000)) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon.readLine().trimmed());
    int result = 0;
    {
        // The inner block destroys the test and the application while the bus is still running;
        // only then is the daemon killed.
        QApplication app(argc, argv);
        TestDesktopIntegration test;
        result = QTest::qExec(&test, argc, argv);
    }
    daemon.kill();
    daemon.waitForFinished();
    return result;
}

#include "tst_desktopintegration.moc"
