#pragma once

// The batch's figures kept from a file list's signals, as the batch controller keeps them, for tests of the
// list that run without a controller.

#include "batchrun.h"
#include "filequeue.h"

namespace TestSupport {

inline void keepListFigures(FileQueue &model, BatchRun &run)
{
    QObject::connect(&model, &FileQueue::fileAdded, [&run](qint64 size) { run.fileJoined(size); });
    QObject::connect(&model, &FileQueue::fileWithdrawn, [&run](qint64 size) { run.fileWithdrawn(size); });
}

} // namespace TestSupport
