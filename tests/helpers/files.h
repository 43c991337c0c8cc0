#pragma once

// Whole files in and out, for tests that look at the bytes the programs write.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace TestSupport {

/** The file's bytes, or "<missing>" when it cannot be read, so an absent file never passes for an empty one. */
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** Copies the files of a folder (not its subfolders) into a new folder; whether every one was copied. */
inline bool copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    for (const QString &name : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

} // namespace TestSupport
