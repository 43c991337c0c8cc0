/*
 * Picks the translated log sentence by the folder's kind and sets the path in quotes inside it.
 */
#include "madefolder.h"

#include <QCoreApplication>

QString MadeFolder::text() const
{
    switch (kind) {
    case Kind::AboveOutput:
        return QCoreApplication::translate("FileNotes", "made the folder \"%1\"").arg(path);
    case Kind::Output:
        break;
    }
    return QCoreApplication::translate("FileNotes", "made the output folder \"%1\"").arg(path);
}
