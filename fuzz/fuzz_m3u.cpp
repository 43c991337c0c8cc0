// Any file as an M3U playlist.

#include "fuzzsupport.h"
#include "playlistreaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A blank line or a URI without a file must yield no entry, so an empty one aborts.
    for (const QString &entry :
         PlaylistReaders::ReadM3UPlaylist(FuzzSupport::scratchFile(QStringLiteral("list.m3u"), data, size)))
        FuzzSupport::require(!entry.isEmpty());
    return 0;
}
