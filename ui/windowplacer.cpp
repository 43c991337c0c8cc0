#include "windowplacer.h"

#include "windowlook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QString PlacementSection = QStringLiteral("Form");
/** Long enough for a window manager to frame a new window and say how wide the frame is. */
constexpr int FrameWatchMs = 3000;

} // namespace

WindowPlacer::WindowPlacer(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    m_frameWatch.setSingleShot(true);
    m_frameWatch.setInterval(FrameWatchMs);
    window.installEventFilter(this);
}

QRect WindowPlacer::areaFor(const QRect &geometry)
{
    const QScreen *best = nullptr;
    qint64 bestShare = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(geometry);
        const qint64 share = qint64(common.width()) * common.height();
        if (share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    if (!best)
        best = QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : geometry;
}

QSize WindowPlacer::frameOf(const QWidget &window)
{
    return window.frameGeometry().size() - window.size();
}

void WindowPlacer::restore(const IniFile &ini)
{
    const QRect current(m_window.pos(), m_window.size());
    // Fitted to the free area of the screen it was saved on, where that screen is still there.
    m_restored = WindowPlacement::read(ini, PlacementSection, current);
    m_restored.geometry =
        WindowPlacement::fitInside(m_restored.geometry, frameOf(m_window), areaFor(m_restored.geometry));
    if (WindowLook::placesWindows())
        m_window.move(m_restored.geometry.topLeft());
    m_window.resize(m_restored.geometry.size());
    m_window.setWindowState(m_restored.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void WindowPlacer::save(IniFile &ini) const
{
    WindowPlacement now{QRect(m_window.pos(), m_window.size()), bool(m_window.windowState() & Qt::WindowMaximized)};
    // Where the window stands is not known here: the position it was given stays.
    if (!WindowLook::placesWindows())
        now.geometry.moveTopLeft(m_restored.geometry.topLeft());
    now.saveChanges(ini, PlacementSection, m_restored);
}

bool WindowPlacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show:
            if (!m_frameWatch.isActive() && WindowLook::placesWindows())
                m_frameWatch.start();
            fitFrame();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_frameWatch.isActive())
                fitFrame();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacer::fitFrame()
{
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QSize frame = frameOf(m_window);
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    m_frameWatch.stop();
    const QRect now(m_window.pos(), m_window.size());
    const QRect fitted = WindowPlacement::fitInside(now, frame, areaFor(now));
    if (fitted == now)
        return;
    // Still as it was given, the window's new place is the start's: what the user does from here is theirs.
    if (now == m_restored.geometry)
        m_restored.geometry = fitted;
    m_window.resize(fitted.size());
    m_window.move(fitted.topLeft());
}
