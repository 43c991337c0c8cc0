#pragma once

/** Flag bits of the system message box, as the programs pass them. */
namespace MessageBoxFlags {
enum : int {
    Ok = 0x00,
    OkCancel = 0x01,
    AbortRetryIgnore = 0x02,
    YesNoCancel = 0x03,
    YesNo = 0x04,
    RetryCancel = 0x05,
    IconError = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconInformation = 0x40,
};
}

/** Button results of both dialogs, numbered as the programs have always numbered them. */
namespace DialogResult {
enum : int {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    All = 8,
    NoToAll = 9,
    YesToAll = 10
};
}

enum class DialogKind { Warning, Error, Information, Confirmation, Custom };

/** Buttons of the custom dialog; they are laid out in this order whatever order they are given in. */
namespace DialogButton {
enum : int {
    Yes = 1 << 0,
    No = 1 << 1,
    Ok = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
};
}
