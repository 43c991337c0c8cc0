/*
 * Restores a main window's place from an ini section and saves it back under the same five keys.
 * Restoring always passes the geometry through clampToScreen, so a place saved on a larger screen
 * still ends up visible.
 */
#include "windowplacement.h"

#include "inifile.h"

namespace {

const QString MaximizedKey = QStringLiteral("maximized");
const QString XKey = QStringLiteral("x");
const QString YKey = QStringLiteral("y");
const QString HeightKey = QStringLiteral("height");
const QString WidthKey = QStringLiteral("width");

} // namespace

WindowPlacement WindowPlacement::restore(const IniFile &ini, const QString &section, const QRect &current,
                                         const QSize &screen)
{
    WindowPlacement placement;
    placement.maximized = ini.readBool(section, MaximizedKey, false);
    // Each number falls back on its own, so a section with only a width keeps the current position
    // and height.
    const int x = ini.readInteger(section, XKey, current.x());
    const int y = ini.readInteger(section, YKey, current.y());
    const int height = ini.readInteger(section, HeightKey, current.height());
    const int width = ini.readInteger(section, WidthKey, current.width());
    placement.geometry = clampToScreen(QRect(x, y, width, height), screen);
    return placement;
}

QRect WindowPlacement::clampToScreen(QRect geometry, const QSize &screen)
{
    int x = geometry.x();
    int y = geometry.y();
    int width = geometry.width();
    int height = geometry.height();
    // Size comes first, because the moves below rely on a window no larger than the screen.
    if (width > screen.width())
        width = screen.width();
    if (height > screen.height())
        height = screen.height();
    // On a screen 1920 wide, x 1800 with width 400 ends at 2200, so x becomes 1520.
    if (x + width > screen.width())
        x = screen.width() - width;
    if (y + height > screen.height())
        y = screen.height() - height;
    // Catches places saved left of or above the screen.
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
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
