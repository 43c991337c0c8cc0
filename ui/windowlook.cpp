#include "windowlook.h"

#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPropertyAnimation>
#include <QWidget>

namespace WindowLook {

namespace {

constexpr int FadeInMs = 400;
const QString SkinFileName = QStringLiteral("skin");

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

/** Headless platforms and Wayland cannot make a window translucent, and say so at every try. */
bool translucentWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal" && !onWayland();
}

} // namespace

void applySkin(const QString &executablePath)
{
    for (const QString &folder : {Paths::withDelimiter(QDir::currentPath()), Paths::folderOf(executablePath)}) {
        QFile skin(folder + SkinFileName);
        if (skin.open(QIODevice::ReadOnly)) {
            qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
            return;
        }
    }
}

bool placesWindows()
{
    // A Wayland compositor places every window itself: a client can neither set nor learn where it stands.
    return !onWayland();
}

void fadeIn(QWidget &window)
{
    // Where it cannot fade, the window simply appears, as it does under a window system without a compositor.
    if (!translucentWindows()) {
        window.show();
        return;
    }
    window.setWindowOpacity(0.0);
    window.show();
    auto *fade = new QPropertyAnimation(&window, "windowOpacity", &window);
    fade->setDuration(FadeInMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace WindowLook
