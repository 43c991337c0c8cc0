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

    bool operator==(const WindowPlacement &) const = default;

    /** Reads the placement from the section as saved, taking missing values from the window's current geometry. */
    static WindowPlacement read(const IniFile &ini, const QString &section, const QRect &current);
    /**
     * Reads the placement from the section, taking missing values from the window's current geometry, and
     * brings it inside the screen's area, its frame (its extra width and height beyond the geometry) included.
     */
    static WindowPlacement restore(const IniFile &ini, const QString &section, const QRect &current, const QRect &area,
                                   const QSize &frame = QSize(0, 0));
    /** Shrinks the geometry to the screen, then moves it inside, right and bottom edges first. */
    static QRect clampToScreen(QRect geometry, const QSize &screen);
    /**
     * A window's geometry (its frame's top left, its inner size) whose frame, the inner size grown by `frame`,
     * fits the area: shrunk to the area, then moved inside it, right and bottom edges first.
     */
    static QRect fitInside(const QRect &geometry, const QSize &frame, const QRect &area);

    /** Writes every key. */
    void save(IniFile &ini, const QString &section) const;
    /**
     * Writes what differs from the placement the window was given at its start, and every key the section lacks:
     * a place and size that were only brought onto a smaller screen (another scale, a missing monitor) keep the
     * saved ones for the screen they were made on.
     */
    void saveChanges(IniFile &ini, const QString &section, const WindowPlacement &restored) const;
};
