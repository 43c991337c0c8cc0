/*
 * Turns a queue entry and the settings into an output name, leaving the path rules to OutputPaths.
 * The settings are held by reference and read at each call, so they must outlive this object; only
 * tags are kept between calls.
 */
#include "outputnaming.h"

#include "filequeue.h"
#include "text.h"
#include "tfileitem.h"
#include "tglobalvars.h"

OutputNaming::OutputNaming(const TSettings &settings, const QString &outputExtension)
    : m_settings(settings)
    , m_extension(outputExtension)
{}

OutputPaths::OutputName OutputNaming::nameOf(const TFileItem &item) const
{
    return nameWith(item, m_settings.NamePattern);
}

OutputPaths::OutputName OutputNaming::nameWith(const TFileItem &item, const QString &pattern) const
{
    // A pattern of blanks alone counts as none, and no tags are read for it.
    if (Text::trimmed(pattern).isEmpty())
        return OutputPaths::sourceName(item, m_settings.KeepFolders);
    // A source's tags are read once: the start checks, the start and the preview ask for its name again.
    auto tags = m_tags.constFind(item.fullPath());
    if (tags == m_tags.cend())
        tags = m_tags.insert(item.fullPath(),
                             item.Track ? TagCopy::namingValues(*item.Track) : TagCopy::namingValues(item.fullPath()));
    return OutputPaths::patternName(item, m_settings.KeepFolders, pattern, *tags);
}

QString OutputNaming::plannedOutputPath(const TFileItem &item, const OutputPaths::OutputName &name) const
{
    return OutputPaths::plannedOutputPath(m_settings.OutDir, item, m_extension, name);
}

QString OutputNaming::preview(const FileQueue &queue, const QString &pattern) const
{
    if (queue.isEmpty())
        return {};
    const OutputPaths::OutputName name = nameWith(queue.item(0), pattern);
    // The same choice as in plannedOutputPath(): with the kept folder "Album/" and the stem
    // "Song", ".mp3" gives "Album/Song.mp3" under an OutDir, but "Song.mp3" beside the source.
    return (Text::trimmed(m_settings.OutDir).isEmpty() ? name.belowSource : name.belowOutDir) + name.stem + m_extension;
}
