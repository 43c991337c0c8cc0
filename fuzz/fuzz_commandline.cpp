// Splitting any command line, and the round trip of quoting: split(join(arguments)) == arguments.

#include "commandline.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    CommandLine::split(text);

    // NUL separates the arguments; a NUL cannot stand in a real argument anyway.
    const QStringList arguments = text.split(QChar(u'\0'));
    FuzzSupport::require(CommandLine::split(CommandLine::join(arguments)) == arguments);
    for (const QString &argument : arguments) {
        if (!argument.isEmpty())
            FuzzSupport::require(CommandLine::split(CommandLine::quoteIfNeeded(argument)) == QStringList{argument});
    }
    return 0;
}
