#pragma once

#include <QString>

namespace Text {

/** Removes blanks and control characters (everything up to U+0020) from both ends. */
QString trimmed(const QString &text);

} // namespace Text
