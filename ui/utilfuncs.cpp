/*
 * Shows modal message boxes and keeps a nested wait cursor. Both box functions turn their flags
 * into an ordered list of button specs and an icon, then hand them to execBox(), which builds the
 * box, waits for the user and maps the clicked button back to its result code. The busy functions
 * are separate from this and share one counter, so each BeginBusy() needs its own EndBusy().
 */
#include "utilfuncs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

// Number of BeginBusy() calls still open; a plain int without locking, so it belongs to the GUI
// thread.
int busyCount = 0;

QMessageBox::Icon iconOf(int flags)
{
    // The icon choice sits in bits 4 to 7 and the button set in bits 0 to 3: flags of 0x34 are
    // compared as 0x30 here and as 0x04 in boxButtons().
    switch (flags & 0xF0) {
    case MessageBoxFlags::IconError:
        return QMessageBox::Critical;
    case MessageBoxFlags::IconQuestion:
        return QMessageBox::Question;
    case MessageBoxFlags::IconExclamation:
        return QMessageBox::Warning;
    case MessageBoxFlags::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::Icon iconOf(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning:
        return QMessageBox::Warning;
    case DialogKind::Error:
        return QMessageBox::Critical;
    case DialogKind::Information:
        return QMessageBox::Information;
    case DialogKind::Confirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// One button before it becomes a widget. The button field is the mask bit dialogButtons() tests
// and stays 0 in boxButtons(), which picks whole sets; role serves only to find the Esc button.
struct ButtonSpec
{
    int button;
    QString text;
    int result;
    QMessageBox::ButtonRole role;
};

/** The buttons of a system message box with their ids; the last one answers Esc. */
std::vector<ButtonSpec> boxButtons(int flags)
{
    using R = QMessageBox::ButtonRole;
    const ButtonSpec ok{0, QMessageBox::tr("OK"), DialogResult::Ok, R::AcceptRole};
    const ButtonSpec cancel{0, QMessageBox::tr("Cancel"), DialogResult::Cancel, R::RejectRole};
    const ButtonSpec yes{0, QMessageBox::tr("&Yes"), DialogResult::Yes, R::YesRole};
    const ButtonSpec no{0, QMessageBox::tr("&No"), DialogResult::No, R::NoRole};
    const ButtonSpec abort{0, QMessageBox::tr("&Abort"), DialogResult::Abort, R::RejectRole};
    const ButtonSpec retry{0, QMessageBox::tr("&Retry"), DialogResult::Retry, R::AcceptRole};
    const ButtonSpec ignore{0, QMessageBox::tr("&Ignore"), DialogResult::Ignore, R::AcceptRole};
    switch (flags & 0x0F) {
    case MessageBoxFlags::OkCancel:
        return {ok, cancel};
    case MessageBoxFlags::AbortRetryIgnore:
        return {abort, retry, ignore};
    case MessageBoxFlags::YesNoCancel:
        return {yes, no, cancel};
    case MessageBoxFlags::YesNo:
        return {yes, no};
    case MessageBoxFlags::RetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

// Buttons come out in table order, whatever the order in which the caller combined the bits: Help,
// Cancel and Ok give Ok, Cancel, Help. Unknown bits are ignored, and a mask of 0 gives an empty
// list.
std::vector<ButtonSpec> dialogButtons(int buttons)
{
    using R = QMessageBox::ButtonRole;
    // Built once, on the first call, so the captions keep the translation installed at that
    // moment.
    static const std::vector<ButtonSpec> all{
        {DialogButton::Yes, QMessageBox::tr("&Yes"), DialogResult::Yes, R::YesRole},
        {DialogButton::No, QMessageBox::tr("&No"), DialogResult::No, R::NoRole},
        {DialogButton::Ok, QMessageBox::tr("OK"), DialogResult::Ok, R::AcceptRole},
        {DialogButton::Cancel, QMessageBox::tr("Cancel"), DialogResult::Cancel, R::RejectRole},
        {DialogButton::Abort, QMessageBox::tr("&Abort"), DialogResult::Abort, R::RejectRole},
        {DialogButton::Retry, QMessageBox::tr("&Retry"), DialogResult::Retry, R::AcceptRole},
        {DialogButton::Ignore, QMessageBox::tr("&Ignore"), DialogResult::Ignore, R::AcceptRole},
        {DialogButton::All, QMessageBox::tr("&All"), DialogResult::All, R::YesRole},
        {DialogButton::NoToAll, QMessageBox::tr("N&o to All"), DialogResult::NoToAll, R::NoRole},
        {DialogButton::YesToAll, QMessageBox::tr("Yes to &All"), DialogResult::YesToAll, R::YesRole},
        {DialogButton::Help, QMessageBox::tr("&Help"), 0, R::HelpRole},
    };
    std::vector<ButtonSpec> chosen;
    for (const ButtonSpec &spec : all) {
        if (buttons & spec.button)
            chosen.push_back(spec);
    }
    return chosen;
}

/** Runs the box with the buttons in the given order; a box closed without a button gives closedResult. */
int execBox(const QString &text, const QString &caption, QMessageBox::Icon icon, const std::vector<ButtonSpec> &specs,
            int closedResult)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<std::pair<QAbstractButton *, int>> results;
    for (const ButtonSpec &spec : specs) {
        // Custom roles would let the style reorder them; the programs lay buttons out in their own order.
        QPushButton *button = box.addButton(spec.text, QMessageBox::ActionRole);
        results.emplace_back(button, spec.result);
        // Every button is added with ActionRole, so Qt cannot work out the Esc button from the
        // roles and it is set here from the spec. Abort, Retry, Ignore therefore answers Esc with
        // Abort. If several specs have RejectRole, the last one wins.
        if (spec.role == QMessageBox::RejectRole || specs.size() == 1)
            box.setEscapeButton(button);
    }
    // The first button answers Enter. With no specs front() would be invalid; Qt then adds an OK
    // button of its own, which matches no entry below, so closedResult is returned.
    if (!results.empty())
        box.setDefaultButton(static_cast<QPushButton *>(results.front().first));
    box.exec();
    for (const auto &[button, result] : results) {
        if (box.clickedButton() == button)
            return result;
    }
    return closedResult;
}

} // namespace

int ShowAppMessageBox(const QString &text, const QString &caption, int flags)
{
    // Never empty, as unknown flags still give OK, so back() below is valid.
    const std::vector<ButtonSpec> specs = boxButtons(flags);
    // Closed from the title bar, the box answers like its last button: Cancel, or OK when that is all.
    return execBox(text, caption, iconOf(flags), specs, specs.back().result);
}

int ShowCustomMessageDlg(const QString &message, const QString &caption, DialogKind kind,
                         const QStringList &buttonTexts, int buttons)
{
    if (kind != DialogKind::Custom)
        QApplication::beep();
    std::vector<ButtonSpec> specs = dialogButtons(buttons);
    // Texts are matched by position among the chosen buttons. With Yes and Cancel chosen, the
    // texts "Save", "" and "X" relabel Yes, leave Cancel as it is and drop "X". Only the caption
    // changes: "Save" still returns DialogResult::Yes.
    for (qsizetype i = 0; i < buttonTexts.size() && i < qsizetype(specs.size()); ++i) {
        if (!buttonTexts.at(i).isEmpty())
            specs[std::size_t(i)].text = buttonTexts.at(i);
    }
    return execBox(message, caption, iconOf(kind), specs, DialogResult::Cancel);
}

void BeginBusy()
{
    // Qt stacks override cursors, so only the step from 0 to 1 pushes one, and only the step back
    // to 0 pops it.
    if (busyCount++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndBusy()
{
    // Ignores a surplus call. A count of -1 would make the next BeginBusy() miss the test for 0
    // and show no wait cursor.
    if (busyCount <= 0)
        return;
    if (--busyCount == 0)
        QApplication::restoreOverrideCursor();
}
