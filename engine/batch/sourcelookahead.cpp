/*
 * Checks sources ahead of their turn on detached threads. lookAt() keeps one shared Look per path
 * in m_looks; its thread fills that in under the Look's mutex, and take() hands the result over
 * once, if the file's identity still matches. m_looks has no lock, so its callers must share one
 * thread.
 */
#include "sourcelookahead.h"

#include <QFile>

#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

/** What tells a changed file: its inode, size and times; nothing for a file that cannot be looked at. */
struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // Catches a rewrite that keeps the size and puts the modification time back.
    timespec changed{};

    static std::optional<Identity> of(const QString &path)
    {
        struct stat status
        {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        return Identity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    }

    bool operator==(const Identity &other) const
    {
        const auto same = [](const timespec &a, const timespec &b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
               same(changed, other.changed);
    }
};

} // namespace

/** What the controller and the thread that looks share. */
struct SourceLookahead::Look
{
    std::mutex mutex;
    std::optional<SourceLook> found;
    // Empty when the file could not be examined; take() then gives nothing.
    std::optional<Identity> before;
    std::stop_source stop;
};

void SourceLookahead::lookAt(const QStringList &sources)
{
    for (auto look = m_looks.begin(); look != m_looks.end();) {
        if (sources.contains(look.key())) {
            ++look;
            continue;
        }
        (*look)->stop.request_stop();
        look = m_looks.erase(look);
    }
    for (const QString &source : sources) {
        if (!m_looks.contains(source))
            begin(source);
    }
}

void SourceLookahead::begin(const QString &source)
{
    // Map and thread each own a reference, so forgetting the entry leaves the thread a valid Look
    // to write to.
    auto look = std::make_shared<Look>();
    m_looks.insert(source, look);
    std::thread([look, &kind = m_kind, source] {
        // Taken ahead of the check, so a change during it shows as a mismatch in take().
        const std::optional<Identity> before = Identity::of(source);
        SourceLook found;
        found.failure = kind.checkSource(source, found.facts, look->stop.get_token());
        // Locked only after the check, so take() never waits for a whole one.
        const std::lock_guard lock(look->mutex);
        look->before = before;
        look->found = std::move(found);
    }).detach();
}

std::optional<SourceLook> SourceLookahead::take(const QString &source)
{
    const std::shared_ptr<Look> look = m_looks.take(source);
    if (!look)
        return std::nullopt;
    // Declared after look, so the mutex is unlocked before its last owner may go.
    const std::lock_guard lock(look->mutex);
    // A look still under way is left to finish on its own; the file's start looks again.
    if (!look->found || !look->before || Identity::of(source) != look->before) {
        look->stop.request_stop();
        return std::nullopt;
    }
    return std::move(look->found);
}

void SourceLookahead::clear()
{
    // Only asks; no thread is waited for.
    for (const std::shared_ptr<Look> &look : std::as_const(m_looks))
        look->stop.request_stop();
    m_looks.clear();
}
