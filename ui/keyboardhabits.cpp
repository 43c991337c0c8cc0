#include "keyboardhabits.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

void KeyboardHabits::install()
{
    static KeyboardHabits *cues = nullptr;
    if (!cues) {
        cues = new KeyboardHabits(qApp);
        qApp->installEventFilter(cues);
    }
}

bool KeyboardHabits::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return pressFocusedButton(watched, static_cast<QKeyEvent *>(event));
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

bool KeyboardHabits::pressFocusedButton(QObject *watched, const QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || event->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || !qobject_cast<QDialog *>(button->window()))
        return false;
    // A button that answers Return by itself (a dialog's default, or one that takes the default with the focus)
    // is left to do so.
    if (button->autoDefault() || button->isDefault())
        return false;
    button->animateClick();
    return true;
}
