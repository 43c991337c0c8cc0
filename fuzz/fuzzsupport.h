#pragma once

// What the fuzz targets share: the input cut into chunks, and a scratch file for the readers that read files.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace FuzzSupport {

/** The input cut at every NUL byte, the way the tests' captured converter output is kept. */
inline QList<QByteArray> chunks(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
}

/** A folder of the target's own for the whole run. */
inline QTemporaryDir &scratchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

/** Writes the input to a file of the given name in the scratch folder and returns its path. */
inline QString scratchFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratchFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort(); // the target cannot do its work; a finding would be meaningless
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

/** Stops the run as a finding when a property does not hold. */
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace FuzzSupport
