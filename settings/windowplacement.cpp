/*
 * Keeps a main window's place and size in an ini section and makes them fit the screen when they
 * come back. restore reads the saved values and passes them through fitInside. The caller should
 * keep that result, since saveChanges compares the window's final placement with it to tell the
 * user's own changes from the fitting.
 */
#include "windowplacement.h"

#include "inifile.h"

#include <QStringList>

namespace {

const QString MaximizedKey = QStringLiteral("maximized");
const QString XKey = QStringLiteral("x");
const QString YKey = QStringLiteral("y");
const QString HeightKey = QStringLiteral("height");
const QString WidthKey = QStringLiteral("width");

} // namespace

WindowPlacement WindowPlacement::read(const IniFile &ini, const QString &section, const QRect &current)
{
    WindowPlacement placement;
    placement.maximized = ini.readBool(section, MaximizedKey, false);
    const int x = ini.readInteger(section, XKey, current.x());
    const int y = ini.readInteger(section, YKey, current.y());
    const int height = ini.readInteger(section, HeightKey, current.height());
    const int width = ini.readInteger(section, WidthKey, current.width());
    placement.geometry = QRect(x, y, width, height);
    return placement;
}

WindowPlacement WindowPlacement::restore(const IniFile &ini, const QString &section, const QRect &current,
                                         const QRect &area, const QSize &frame)
{
    WindowPlacement placement = read(ini, section, current);
    placement.geometry = fitInside(placement.geometry, frame, area);
    return placement;
}

QRect WindowPlacement::clampToScreen(QRect geometry, const QSize &screen)
{
    // With no frame and an area starting at 0, 0, the geometry counts as the whole window.
    return fitInside(geometry, QSize(0, 0), QRect(QPoint(0, 0), screen));
}

// Sizes are settled first because the position limits depend on them. In an area of 1920 by 1080
// at 0, 0 with a frame 16 wide, a window at x 100 and 2000 wide shrinks to 1904, then moves to
// 1920 - 1904 - 16 = 0.
QRect WindowPlacement::fitInside(const QRect &geometry, const QSize &frame, const QRect &area)
{
    int x = geometry.x();
    int y = geometry.y();
    int width = geometry.width();
    int height = geometry.height();
    // The inner size gives way, so that the frame and its title bar stay on the screen with it.
    if (width + frame.width() > area.width())
        width = area.width() - frame.width();
    if (height + frame.height() > area.height())
        height = area.height() - frame.height();
    if (x + width + frame.width() > area.x() + area.width())
        x = area.x() + area.width() - width - frame.width();
    if (y + height + frame.height() > area.y() + area.height())
        y = area.y() + area.height() - height - frame.height();
    // The area need not start at 0: on a monitor left of the main one, with area.x() at -1920, an
    // x of -2000 becomes -1920.
    if (x < area.x())
        x = area.x();
    if (y < area.y())
        y = area.y();
    return QRect(x, y, width, height);
}

void WindowPlacement::save(IniFile &ini, const QString &section) const
{
    ini.writeInteger(section, XKey, geometry.x());
    ini.writeInteger(section, YKey, geometry.y());
    ini.writeInteger(section, HeightKey, geometry.height());
    ini.writeInteger(section, WidthKey, geometry.width());
    ini.writeBool(section, MaximizedKey, maximized);
}

// If x 2500 was saved and restore brought it to 1104, a window left at 1104 keeps 2500 in the
// file.
void WindowPlacement::saveChanges(IniFile &ini, const QString &section, const WindowPlacement &restored) const
{
    const QStringList present = ini.readSection(section);
    const auto missing = [&](const QString &key) {
        return !present.contains(key, Qt::CaseInsensitive);
    };
    // Position and size are each judged as a pair: moving only sideways writes y as well, so the
    // file doesn't mix coordinates from two different screens.
    const bool moved = geometry.topLeft() != restored.geometry.topLeft();
    const bool resized = geometry.size() != restored.geometry.size();
    if (moved || missing(XKey))
        ini.writeInteger(section, XKey, geometry.x());
    if (moved || missing(YKey))
        ini.writeInteger(section, YKey, geometry.y());
    if (resized || missing(HeightKey))
        ini.writeInteger(section, HeightKey, geometry.height());
    if (resized || missing(WidthKey))
        ini.writeInteger(section, WidthKey, geometry.width());
    // Needs no comparison, as restore passes the maximized state through unchanged.
    ini.writeBool(section, MaximizedKey, maximized);
}
