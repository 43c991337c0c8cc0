/*
 * Writes whole byte arrays to files through POSIX calls. A replacement goes to a temporary file
 * that is renamed over the target once complete, while an append goes straight to the file. The
 * raising variants turn a failure into an AppError that names the path.
 */
#include "filewriter.h"

#include "apperror.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileWriter {

bool replaceContent(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    // Made in the target's own folder, because rename cannot cross file systems.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file with mode 0600, so the replaced file's permissions are carried
    // over, or 0644 set for a new one.
    struct stat existing
    {};
    ::fchmod(fd, ::stat(target.constData(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += count;
    }
    // close stands first so that it runs even after a short write; it can also report a late write
    // error.
    const bool complete = ::close(fd) == 0 && written == bytes.size();
    if (!complete || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

namespace {

AppError cannotCreate(const QString &path)
{
    return AppError(QCoreApplication::translate("FileWriter", "Cannot create file %1").arg(path));
}

} // namespace

void replaceContentOrRaise(const QString &path, const QByteArray &bytes)
{
    if (!replaceContent(path, bytes))
        throw cannotCreate(path);
}

void appendOrRaise(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw cannotCreate(path);
    // Only an interrupted call that wrote nothing is repeated; a short count raises instead of
    // being continued. Empty bytes give 0 == 0 and just make the file.
    ssize_t count = -1;
    do
        count = ::write(fd, bytes.constData(), std::size_t(bytes.size()));
    while (count < 0 && errno == EINTR);
    const bool closed = ::close(fd) == 0;
    if (count != bytes.size() || !closed)
        throw cannotCreate(path);
}

} // namespace FileWriter
