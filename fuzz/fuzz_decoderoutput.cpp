// The decoder's output parser over any sequence of chunks.

#include "decoderoutputparser.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFileProgress file = FuzzSupport::parsedChunks<DecoderOutputParser>(data, size);
    FuzzSupport::require(file.CurrentPercent >= 0 && file.CurrentPercent <= 100);
    return 0;
}
