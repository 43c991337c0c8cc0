// The encoder's output parser over any sequence of chunks, and the summary lines made from what it kept.

#include "conversioncompletion.h"
#include "encoderoutputparser.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFileProgress file = FuzzSupport::parsedChunks<EncoderOutputParser>(data, size);
    FuzzSupport::require(file.CurrentPercent >= 0 && file.CurrentPercent <= 100);
    for (const auto &summary : {EncoderOutputParser::summaryFromColumns(file.LastProgressLine),
                                EncoderOutputParser::summaryFromFields(file.LastProgressLine)}) {
        if (summary)
            FuzzSupport::require(!ConversionCompletion::summaryLine(*summary).isEmpty());
    }
    return 0;
}
