// Any file as a source or an output: the MPEG stream search and frame walk, the WAV header, the Ogg page walks and
// the naming of what a file is.

#include "audiosource.h"
#include "filekind.h"
#include "fuzzsupport.h"
#include "mpegaudio.h"
#include "waveheader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::scratchFile(QStringLiteral("source"), data, size);
    if (auto stream = MpegAudio::findStream(path)) {
        FuzzSupport::require(stream->firstFrame >= 0 && stream->firstFrame < qint64(size));
        FuzzSupport::require(stream->header.sampleRate > 0 && stream->header.samplesPerFrame() > 0);
        MpegAudio::walkFrames(path, *stream);
        FuzzSupport::require(stream->bytesCovered >= 0 && stream->bytesCovered <= qint64(size));
        FuzzSupport::require(stream->audioBytes >= 0 && stream->audioBytes <= qint64(size));
        MpegAudio::refusal(*stream);
    }
    FileKind::describeFile(path);
    const bool ogg = QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)).startsWith("OggS");
    if (const std::optional<AudioSource::OggShape> shape = AudioSource::oggShape(path))
        FuzzSupport::require(ogg && shape->links >= 0);
    if (const auto format = WaveHeader::read(path)) {
        WaveHeader::refusal(*format);
        FuzzSupport::require(format->promisedFrames() >= 0 && format->framesPresent() >= 0);
    }
    return 0;
}
