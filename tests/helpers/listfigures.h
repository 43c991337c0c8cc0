#pragma once

// The batch's figures kept from a file list's signals, as the batch controller keeps them, for tests of the
// list and the parsers that run without a controller.

#include "filelistmodel.h"
#include "tglobalvars.h"

namespace TestSupport {

inline void keepListFigures(FileListModel &model, TGlobalVars &globals)
{
    QObject::connect(&model, &FileListModel::fileAdded, [&globals](qint64 size) {
        globals.TotalFiles += 1;
        globals.TotalBytes += size;
    });
    QObject::connect(&model, &FileListModel::fileWithdrawn, [&globals](qint64 size) {
        globals.TotalFiles -= 1;
        globals.TotalBytes -= size;
    });
}

} // namespace TestSupport
