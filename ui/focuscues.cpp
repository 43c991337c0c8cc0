#include "focuscues.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>
#include <QWidget>

void FocusCues::install()
{
    static FocusCues *cues = nullptr;
    if (!cues) {
        cues = new FocusCues(qApp);
        qApp->installEventFilter(cues);
    }
}

bool FocusCues::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // A window coming back, or a menu closing, gives the focus back to where it was, cue and all.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const bool byKeyboard = reason != Qt::MouseFocusReason;
    if (widget->property(Property).toBool() != byKeyboard) {
        widget->setProperty(Property, byKeyboard);
        // A property the style sheet selects on takes effect once the widget is polished again.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
    return false;
}
