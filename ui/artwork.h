#pragma once

#include <QIcon>
#include <QPixmap>

/** The programs' own pictures, drawn rather than shipped. */
namespace Artwork {

QIcon applicationIcon();
/** The tray button: normal, or highlighted while the pointer is over it. */
QPixmap trayButton(bool highlighted);
QPixmap aboutPicture(const QString &title);

} // namespace Artwork
