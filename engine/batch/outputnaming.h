#pragma once

#include "outputpaths.h"
#include "tagcopy.h"

#include <QHash>
#include <QString>

class FileQueue;
struct TFileItem;
struct TSettings;

/**
 * Names a file's output by the settings: after its source, or by the name pattern from the source's tags, in the
 * output folder or beside the source. The batch and the options dialog's preview both ask it, so the name a user
 * is shown is the name the batch writes. Each source's tags are read once until forgotten.
 */
class OutputNaming final
{
public:
    /** outputExtension: the program's, with its dot (".mp3"). */
    OutputNaming(const TSettings &settings, const QString &outputExtension);
    Q_DISABLE_COPY_MOVE(OutputNaming)

    /** The tags read so far are read again when next asked for: a new batch sees the tags as they are now. */
    void forgetTags() { m_tags.clear(); }
    /** The output's folders and name by the settings' name pattern, or after its source when there is none. */
    OutputPaths::OutputName nameOf(const TFileItem &item) const;
    /** Where the file is converted to, by the output folder of the settings and the name given. */
    QString plannedOutputPath(const TFileItem &item, const OutputPaths::OutputName &name) const;
    /**
     * The name the queue's first file's output would get by the pattern, below the output folder (or its source's
     * folder when there is none); empty when the queue is empty.
     */
    QString preview(const FileQueue &queue, const QString &pattern) const;

private:
    OutputPaths::OutputName nameWith(const TFileItem &item, const QString &pattern) const;

    const TSettings &m_settings;
    const QString m_extension;
    /** The sources' tags a name pattern reads, by source. */
    mutable QHash<QString, TagCopy::Values> m_tags;
};
