#pragma once

#include <QEvent>

/** The messages the program posts to itself; the only place they are numbered. */
namespace ProgramMessages {

enum Message : int {
    ListSaveRequest = 1025,
    StartNextEncode = 1026,
    StartNextDecode = 1027,
    StartUp = 1028,
};

inline QEvent::Type eventType(Message message)
{
    return QEvent::Type(int(message));
}

} // namespace ProgramMessages
