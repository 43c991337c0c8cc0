#pragma once

class QString;
class QWidget;

/** How the main window looks and appears: its skin and its fade-in; whether the program places its windows. */
namespace WindowLook {

/**
 * Applies the skin, a style sheet named "skin" in the folder the program was started from or else beside the
 * executable; without one the desktop's own look stays.
 */
void applySkin(const QString &executablePath);

/** Whether the program may place its windows and learn where they are: not under a Wayland compositor. */
bool placesWindows();

/** Shows the window, fading it in where the platform can make it translucent. */
void fadeIn(QWidget &window);

} // namespace WindowLook
