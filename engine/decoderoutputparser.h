#pragma once

#include "outputparser.h"

class FileListModel;

/**
 * The decoder's reading of LAME's output: "input: " names the file, the "Frame# " lines drive the batch
 * figures, and a damaged stream stops the converter at once.
 */
class DecoderOutputParser final : public OutputParser
{
public:
    DecoderOutputParser(TBatchRun &run, TFileProgress &file, BatchDisplay &display, FileListModel &fileList);

    /** The percentage of a progress line with "[total]" or "frame/total", or nothing when it has none. */
    static std::optional<qint32> framePercent(const QString &line);

protected:
    void handleLine(const QString &line, qsizetype lineCount) override;

private:
    void progressStep(const QString &line);

    FileListModel &m_fileList;
};
