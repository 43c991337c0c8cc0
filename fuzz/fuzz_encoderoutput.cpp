// The encoder's output parser over any sequence of chunks, and the summary lines made from what it kept.

#include "conversioncompletion.h"
#include "encoderoutputparser.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFileProgress file = FuzzSupport::parsedChunks<EncoderOutputParser>(data, size);
    FuzzSupport::require(file.CurrentPercent >= 0 && file.CurrentPercent <= 100);
    EncoderCompletion::fileSummaryLine(file.LastProgressLine);
    EncoderCompletion::fileSummaryFromFields(file.LastProgressLine);
    return 0;
}
