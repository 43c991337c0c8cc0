#include "pendingoutput.h"

#include "failure.h"
#include "paths.h"
#include "text.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

/** The permissions a converter's own new file would get: what the user's umask leaves of rw-rw-rw-. */
mode_t newFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

} // namespace

std::optional<Failure> PendingOutput::create()
{
    // Hidden, and with a name no program lists as audio, so a folder scan never picks it up. A name near the
    // file system's limit is shortened: the hidden name must fit where the output's own does.
    constexpr qsizetype NameLimit = 255;
    const QByteArray suffix = ".XXXXXX";
    QString hidden = u'.' + Paths::fileNameOf(m_outputPath);
    while (QFile::encodeName(hidden).size() + suffix.size() > NameLimit)
        hidden.chop(1);
    QByteArray name = QFile::encodeName(Paths::folderOf(m_outputPath) + hidden) + suffix;
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return FailureReasons::outputNotWritable(Paths::folderOf(m_outputPath), Text::systemError(errno));
    ::fchmod(fd, newFileMode());
    ::close(fd);
    m_workingPath = QFile::decodeName(name);
    return {};
}

std::optional<Failure> PendingOutput::putInPlace()
{
    if (m_workingPath.isEmpty())
        return FailureReasons::NoOutput;
    if (::rename(QFile::encodeName(m_workingPath).constData(), QFile::encodeName(m_outputPath).constData()) != 0) {
        const int error = errno;
        discard();
        return FailureReasons::outputNotPlaced(Text::systemError(error));
    }
    m_workingPath.clear();
    return {};
}

void PendingOutput::discard()
{
    if (!m_workingPath.isEmpty())
        ::unlink(QFile::encodeName(m_workingPath).constData());
    m_workingPath.clear();
}

std::optional<QString> PendingOutput::writeTrouble() const
{
    const QByteArray folder = QFile::encodeName(Paths::folderOf(m_outputPath));
    struct statvfs system
    {};
    if (::statvfs(folder.constData(), &system) == 0) {
        if (system.f_flag & ST_RDONLY)
            return Text::systemError(EROFS);
        // What an unprivileged writer may still use; a converter that ran out of it leaves less than a block.
        if (system.f_bavail == 0)
            return Text::systemError(ENOSPC);
    }
    if (::access(folder.constData(), W_OK) != 0)
        return Text::systemError(errno);
    return std::nullopt;
}
