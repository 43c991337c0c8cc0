// The decoder's output parser over any sequence of chunks.

#include "decoderoutputparser.h"
#include "fuzzsupport.h"
#include "parserevents.h"
#include "tglobalvars.h"

namespace {

class Events final : public ParserEvents
{
public:
    void fileNamed() override {}
    bool progressed() override { return true; }
    void remainingDue() override {}
    void logLine(const QString &) override {}
    void stopRequested() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFileProgress file;
    Events events;
    DecoderOutputParser parser(file, events);
    for (const QByteArray &chunk : FuzzSupport::chunks(data, size))
        parser.ConverterOutput(chunk.constData(), quint32(chunk.size()));
    FuzzSupport::require(file.CurrentPercent >= 0 && file.CurrentPercent <= 100);
    return 0;
}
