#include "madefolder.h"

QString MadeFolder::text() const
{
    switch (kind) {
    case Kind::AboveOutput:
        return QStringLiteral("made the folder \"%1\"").arg(path);
    case Kind::Output:
        break;
    }
    return QStringLiteral("made the output folder \"%1\"").arg(path);
}
