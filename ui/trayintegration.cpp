/*
 * Moves a window between the screen and the notification area, using a clickable label in the
 * window and a tray icon with a menu. Mouse events on the label reach eventFilter(), which calls
 * sendToTray(); a double click on the icon or the menu's first entry leads to restore(). The
 * icon's active flag ties these together: set on hiding, cleared on return, and checked by
 * watch(), which has to be called repeatedly.
 */
#include "trayintegration.h"

#include "artwork.h"
#include "ttrayicon.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

TrayIntegration::TrayIntegration(QWidget &window, const QString &title, int hintPauseMs)
    : QObject(&window)
    , m_window(window)
    , m_title(title)
    , m_normal(Artwork::trayButton(false))
    , m_highlighted(Artwork::trayButton(true))
{
    m_icon = new TTrayIcon(this);
    m_menu = new QMenu(&window);
    m_showAction = m_menu->addAction(tr("&ShowWindow"));
    m_exitAction = m_menu->addAction(tr("&Exit"));
    connect(m_showAction, &QAction::triggered, this, &TrayIntegration::restore);
    // "&Exit" closes the window exactly as its own close button does.
    connect(m_exitAction, &QAction::triggered, &window, &QWidget::close);
    m_icon->setMenu(m_menu);
    connect(m_icon, &TTrayIcon::doubleClicked, this, &TrayIntegration::restore);

    m_button = new QLabel(&window);
    m_button->setPixmap(m_normal);
    m_button->setCursor(Qt::PointingHandCursor);
    // Dereferences m_button, so it must come after the label is created.
    updateButtonHint();
    m_button->setToolTipDuration(hintPauseMs);
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would not
    // highlight the label.
    m_button->setMouseTracking(true);
    m_button->installEventFilter(this);
}

void TrayIntegration::resetHighlightOver(QWidget *widget)
{
    // Only one widget is remembered; after a second call, moves over the earlier one no longer
    // match.
    m_resetter = widget;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void TrayIntegration::sendToTray()
{
    // Without a notification area a hidden window could not be reached again.
    if (!TTrayIcon::hostAvailable()) {
        m_window.showMinimized();
        return;
    }
    m_window.hide();
    m_icon->setHint(m_title);
    m_icon->setActive(true);
}

void TrayIntegration::restore()
{
    // A window hidden while maximized comes back maximized through show(); showNormal() would
    // clear that state.
    if (m_window.isMinimized())
        m_window.showNormal();
    else
        m_window.show();
    m_window.raise();
    m_window.activateWindow();
    m_icon->setActive(false);
}

void TrayIntegration::watch()
{
    updateButtonHint();
    // A notification area that went away took the only way back to a hidden window with it.
    if (m_icon->Active() && !m_window.isVisible() && !TTrayIcon::hostAvailable()) {
        // Clearing the flag makes the condition false on the next call, so the window is minimised
        // only once.
        m_icon->setActive(false);
        m_window.showMinimized();
    }
}

void TrayIntegration::windowClosing()
{
    // Nothing of the program may stay on screen once its window has gone.
    m_icon->setActive(false);
}

void TrayIntegration::updateButtonHint()
{
    m_button->setToolTip(TTrayIcon::hostAvailable() ? tr("Send to tray") : tr("Minimize (this desktop has no tray)"));
}

bool TrayIntegration::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_button) {
            m_button->setPixmap(m_highlighted);
            m_highlightShown = true;
        } else if (watched == m_resetter && m_highlightShown) {
            m_button->setPixmap(m_normal);
            m_highlightShown = false;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_button &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        sendToTray();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
