#pragma once

#include <QtGlobal>

/** An entry's identity in the file queue: given once when it is listed, never reused, kept wherever it moves. */
using EntryId = quint64;
