#pragma once

// The batch's figures kept from a file list's signals, as the batch controller keeps them, for tests of the
// list that run without a controller.

#include "batchrun.h"
#include "filelistmodel.h"

namespace TestSupport {

inline void keepListFigures(FileListModel &model, BatchRun &run)
{
    QObject::connect(&model, &FileListModel::fileAdded, [&run](qint64 size) { run.fileJoined(size); });
    QObject::connect(&model, &FileListModel::fileWithdrawn, [&run](qint64 size) { run.fileWithdrawn(size); });
}

} // namespace TestSupport
