#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

/**
 * Places controls at their design positions and keeps each anchored edge at its distance to the same edge
 * of the window when the window is resized.
 */
class AnchoredLayout
{
public:
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8, TopLeft = Left | Top, All = Left | Top | Right | Bottom };

    explicit AnchoredLayout(const QSize &designSize);

    void place(QWidget *widget, const QRect &designRect, int anchors = TopLeft);
    /** Where a placed widget stands in the design; an empty rectangle for a widget never placed. */
    QRect designRect(const QWidget *widget) const;
    /** Moves or resizes a placed widget in the design, keeping its anchors. */
    void setDesignRect(const QWidget *widget, const QRect &designRect);
    void apply(const QSize &size) const;

private:
    struct Item
    {
        QWidget *widget;
        QRect design;
        int anchors;
    };
    QSize m_designSize;
    std::vector<Item> m_items;
};
