#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class IniFile;

/** A main window's position, size and maximized state, as kept in the settings file. */
struct WindowPlacement
{
    QRect geometry;
    bool maximized = false;

    /**
     * Reads the placement from the section, taking missing values from the window's current geometry, and
     * brings it inside the primary screen.
     */
    static WindowPlacement restore(const IniFile &ini, const QString &section, const QRect &current,
                                   const QSize &screen);
    /** Shrinks the geometry to the screen, then moves it inside, right and bottom edges first. */
    static QRect clampToScreen(QRect geometry, const QSize &screen);
    void save(IniFile &ini, const QString &section) const;
};
