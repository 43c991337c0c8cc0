/*
 * Paints the pictures with QPainter on transparent pixmaps at run time. The application icon is
 * painted afresh for each size, while the tray button and the about picture start from
 * screenPixmap to match the screen's pixel ratio. The icon and the about picture share drawWave,
 * which leaves its own pen on the painter, so later drawing has to set its pen again.
 */
#include "artwork.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Artwork {

namespace {

const QColor Ink(0x2b, 0x3a, 0x4a);
const QColor Accent(0x3d, 0x7e, 0xa6);

void drawWave(QPainter &painter, const QRectF &area, const QColor &color, qreal width)
{
    QPainterPath wave;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal envelope = std::sin(t * std::numbers::pi);
        // Three periods swell from nothing to full height and fade again. At t = 0.25 the envelope
        // is 0.707 and the sine -1, which puts the point 0.354 of the height below the centre.
        const qreal y = area.center().y() - envelope * std::sin(t * 6 * std::numbers::pi) * area.height() / 2;
        const QPointF point(area.left() + t * area.width(), y);
        if (i == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave);
}

/**
 * A transparent picture of the size given in the window's units, with a pixel for each of the screen's: sharp on
 * a screen scaled to 150 % or 200 %. Drawing on it goes in the window's units.
 */
QPixmap screenPixmap(const QSize &size)
{
    // At a ratio of 1.5, a size of 16 by 16 gets 24 by 24 pixels; without an application object
    // the ratio is 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon applicationIcon()
{
    // Drawn for each size a desktop asks for, rather than scaled from one.
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shapes below are in a 64-unit square: at side 16 the wave's pen of 4 comes out one pixel
        // wide.
        painter.scale(side / 64.0, side / 64.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Accent);
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        drawWave(painter, QRectF(10, 14, 44, 36), Qt::white, 4);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap trayButton(bool highlighted)
{
    QPixmap pixmap = screenPixmap(QSize(16, 16));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = highlighted ? Accent : Ink;
    painter.setPen(QPen(color, 1.5));
    painter.drawLine(QPointF(2, 13.5), QPointF(14, 13.5));
    painter.setBrush(color);
    // Starts at the tip, which points down at the line.
    const QPointF arrow[] = {{8, 11}, {4, 6}, {6.5, 6}, {6.5, 2}, {9.5, 2}, {9.5, 6}, {12, 6}};
    painter.drawPolygon(arrow, 7);
    return pixmap;
}

QPixmap aboutPicture(const QString &title)
{
    QPixmap pixmap = screenPixmap(QSize(400, 234));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 234);
    background.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    background.setColorAt(1, QColor(0xdd, 0xe4, 0xea));
    painter.fillRect(QRectF(0, 0, 400, 234), background);
    // Goes before the title, whose rectangle overlaps this area, so the text stays on top.
    drawWave(painter, QRectF(210, 40, 170, 150), QColor(0xc5, 0xd3, 0xde), 6);
    QFont font = painter.font();
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawText(QRectF(8, 20, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(QPen(Accent, 2));
    // Inset by half the pen's width, so the border of 2 units lies wholly inside the picture.
    painter.drawRect(QRectF(1, 1, 398, 232));
    return pixmap;
}

} // namespace Artwork
