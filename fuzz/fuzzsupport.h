#pragma once

// What the fuzz targets share: the input cut into chunks, and a scratch file for the readers that read files.

#include "encoderoutputparser.h"
#include "fileprogress.h"
#include "parserevents.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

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

/** Takes a parser's events and does nothing with them; the batch has always made progress. */
class IgnoredEvents final : public ParserEvents
{
public:
    void fileNamed(const TFileProgress &) override {}
    void progressLine(const TFileProgress &, qsizetype) override {}
    void chunkRead(const TFileProgress &) override {}
};

/** The file's progress after a parser of the given kind read the input's chunks. */
template<typename Parser>
TFileProgress parsedChunks(const uint8_t *data, size_t size)
{
    TFileProgress file;
    IgnoredEvents events;
    ProgressTableLayout layout;
    Parser parser = [&] {
        if constexpr (std::is_constructible_v<Parser, TFileProgress &, ParserEvents &, ProgressTableLayout &>)
            return Parser(file, events, layout);
        else
            return Parser(file, events);
    }();
    for (const QByteArray &chunk : chunks(data, size))
        parser.ConverterOutput(chunk.constData(), quint32(chunk.size()));
    return file;
}

/** Stops the run as a finding when a property does not hold. */
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace FuzzSupport
