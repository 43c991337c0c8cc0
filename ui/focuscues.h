#pragma once

#include <QObject>

/**
 * Shows where the keyboard is only to those who use it, as desktops hide focus cues until a key moves the focus:
 * a widget that took the focus by a key, or programmatically, carries the property keyboardFocus, which the skin's
 * focus rules ask for; one that took it by a click does not, so a click leaves no highlight behind.
 */
class FocusCues final : public QObject
{
    Q_OBJECT

public:
    /** The property the skin's focus rules select on. */
    static constexpr const char *Property = "keyboardFocus";

    /** Watches every widget of the application. */
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
