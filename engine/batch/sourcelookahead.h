#pragma once

#include "conversionkind.h"
#include "failure.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/** What a look at a source found: what its output is checked against, or why it cannot be converted. */
struct SourceLook
{
    SourceFacts facts;
    std::optional<Failure> failure;
};

/**
 * Looks at the sources next in line while the converters run, each on a thread of its own, so that a file's start
 * waits for no look at its source. What a look found is given only for a source that has not changed since it
 * began: the same file, size and times.
 */
class SourceLookahead
{
public:
    explicit SourceLookahead(const ConversionKind &kind)
        : m_kind(kind)
    {}
    ~SourceLookahead() { clear(); }
    Q_DISABLE_COPY_MOVE(SourceLookahead)

    /** Begins the looks at these sources that were not begun yet, and forgets those at any other. */
    void lookAt(const QStringList &sources);
    /** The finished look at the source, when the source is as it was; the look is forgotten either way. */
    std::optional<SourceLook> take(const QString &source);
    /** Forgets every look; those under way give up. */
    void clear();

private:
    struct Look;

    void begin(const QString &source);

    const ConversionKind &m_kind;
    QHash<QString, std::shared_ptr<Look>> m_looks;
};
