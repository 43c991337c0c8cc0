/*
 * Keeps each widget's unmirrored design rectangle and anchors, and works every geometry out from
 * these, so repeated resizes never add up; the widgets are held by bare pointer and must still
 * exist when apply() runs.
 */
#include "anchoredlayout.h"

#include <QStyle>
#include <QWidget>

AnchoredLayout::AnchoredLayout(const QSize &designSize)
    : m_designSize(designSize)
{}

void AnchoredLayout::place(QWidget *widget, const QRect &designRect, int anchors)
{
    QRect rect = designRect;
    // The hint is read once, here; the position given is kept.
    if (rect.width() <= 0 || rect.height() <= 0)
        rect.setSize(widget->sizeHint());
    m_items.push_back({widget, rect, anchors});
    widget->setGeometry(QStyle::visualRect(widget->layoutDirection(), QRect(QPoint(), m_designSize), rect));
}

QRect AnchoredLayout::designRect(const QWidget *widget) const
{
    for (const Item &item : m_items) {
        if (item.widget == widget)
            return item.design;
    }
    return {};
}

void AnchoredLayout::setDesignRect(const QWidget *widget, const QRect &designRect)
{
    for (Item &item : m_items) {
        if (item.widget == widget) {
            item.design = designRect;
            // This is the geometry for the design size: in a window of another size, apply() must
            // follow.
            item.widget->setGeometry(
                QStyle::visualRect(widget->layoutDirection(), QRect(QPoint(), m_designSize), designRect));
        }
    }
}

void AnchoredLayout::apply(const QSize &size) const
{
    const int dx = size.width() - m_designSize.width();
    const int dy = size.height() - m_designSize.height();
    for (const Item &item : m_items) {
        // With a design 400 wide and a window of 500, dx is 100: Right alone moves the widget by
        // 100, Left with Right widens it by 100, and without Right it stays.
        QRect rect = item.design;
        if ((item.anchors & Right) && (item.anchors & Left))
            rect.setWidth(rect.width() + dx);
        else if (item.anchors & Right)
            rect.translate(dx, 0);
        if ((item.anchors & Bottom) && (item.anchors & Top))
            rect.setHeight(rect.height() + dy);
        else if (item.anchors & Bottom)
            rect.translate(0, dy);
        // A language written right to left reads the window from its right edge: the design is mirrored.
        item.widget->setGeometry(QStyle::visualRect(item.widget->layoutDirection(), QRect(QPoint(), size), rect));
    }
}
