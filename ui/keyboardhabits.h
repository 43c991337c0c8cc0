#pragma once

#include <QObject>

class QKeyEvent;

/**
 * What desktops do for those who use the keyboard, for every window of the program. Focus cues show only where a
 * key moved the focus: a widget that took it by a key, or programmatically, carries the property keyboardFocus,
 * which the skin's focus rules ask for; one that took it by a click does not, so a click leaves no highlight
 * behind. Return presses the button that has the focus in a dialog, as Space does; with the focus elsewhere the
 * dialog's own default rules hold.
 */
class KeyboardHabits final : public QObject
{
    Q_OBJECT

public:
    /** The property the skin's focus rules select on. */
    static constexpr const char *Property = "keyboardFocus";

    /** Watches every widget of the application; once is enough. */
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    static bool pressFocusedButton(QObject *watched, const QKeyEvent *event);
};
