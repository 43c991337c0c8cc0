#pragma once

#include "windowplacement.h"

#include <QObject>
#include <QTimer>

class IniFile;
class QWidget;

/**
 * Where the main window stands: where the settings file says it was, inside the free area of the screen it opens
 * on with its frame, and saved as the user left it. A place or size that only had to give way to a smaller screen
 * is not saved over the one it came from.
 */
class WindowPlacer final : public QObject
{
    Q_OBJECT

public:
    explicit WindowPlacer(QWidget &window);

    void restore(const IniFile &ini);
    void save(IniFile &ini) const;

    /** The free area (without panels and docks) of the screen that holds most of the rectangle, or the primary's. */
    static QRect areaFor(const QRect &geometry);
    /** The window's frame beyond its inner size; nothing until a window manager has framed it. */
    static QSize frameOf(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** Once the window manager has framed the window, its frame too is brought inside the screen. */
    void fitFrame();

    QWidget &m_window;
    /** What the window was given at its start, after any fitting to the screen. */
    WindowPlacement m_restored;
    /** The frame is known only a moment after the window first shows; it is looked at for that long. */
    QTimer m_frameWatch;
};
