#include "conversionkind.h"

#include "audiosource.h"
#include "cuesheet.h"
#include "decoderoutputparser.h"
#include "encoderoutputparser.h"
#include "encoderswitches.h"
#include "failure.h"
#include "filekind.h"
#include "fileprogress.h"
#include "paths.h"
#include "programdescription.h"
#include "programmessages.h"
#include "tagcopy.h"
#include "trackfeed.h"
#include "waveheader.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace {

/** Why a source that is not what the program converts cannot be: unreadable, gone, or what it is instead. */
std::optional<Failure> unreadable(const QString &source)
{
    if (QFile file(source); !file.open(QIODevice::ReadOnly))
        return file.exists() ? FailureReasons::SourceUnreadable : FailureReasons::SourceGone;
    return std::nullopt;
}

class Encoding final : public ConversionKind
{
public:
    std::unique_ptr<OutputParser> makeParser(TFileProgress &file, ParserEvents &events,
                                             ProgressTableLayout &layout) const override
    {
        return std::make_unique<EncoderOutputParser>(file, events, layout);
    }

    std::optional<Failure> checkSource(const QString &source, SourceFacts &facts, std::stop_token stop) const override
    {
        // A WAV file by its own header, whose sizes LAME takes as they stand; anything else as LAME's reader sees it.
        // What that reader does not read whole, FFmpeg decodes, and LAME gets it through a pipe.
        if (const auto wave = WaveHeader::read(source)) {
            std::optional<Failure> refusal = WaveHeader::refusal(*wave);
            // What libsndfile cannot decode LAME reads as plain samples: a WAV file of AAC comes out as noise.
            if (!refusal && wave->coded() && !AudioSource::read(source, stop))
                refusal = FailureReasons::waveCodingUnread(wave->formatTag);
            if (!refusal)
                return accept(source, OutputVerification::SourceLength::of(*wave),
                              wave->formatTag == WaveHeader::IeeeFloat, facts);
            if (refusal->kind == Failure::Kind::Channels || refusal->kind == Failure::Kind::WaveCodingUnread) {
                if (const TrackFeed::Look fed = TrackFeed::inspect(source, facts, stop); fed.decodes)
                    return fed.failure;
            }
            return refusal;
        }
        const auto audio = AudioSource::read(source, stop);
        TrackFeed::Look fed;
        if (!audio || audio->channels < 1 || audio->channels > 2) {
            if (fed = TrackFeed::inspect(source, facts, stop); fed.decodes)
                return fed.failure;
        }
        if (audio) {
            if (audio->channels < 1 || audio->channels > 2)
                return FailureReasons::channels(audio->channels);
            facts.decodable = true;
            if (const std::optional<AudioSource::OggShape> ogg = AudioSource::oggShape(source, stop)) {
                if (ogg->links > 1)
                    return FailureReasons::chainedOgg(ogg->links);
                facts.streamBrokenOff = ogg->brokenOff;
            }
            // libsndfile holds an AIFF file's length to what the file holds; its header says what it should hold.
            const qint64 announced = std::max(audio->frames, AudioSource::announcedFrames(source).value_or(0));
            return accept(source, {announced, audio->frames, double(audio->sampleRate)}, audio->floatCoded, facts);
        }
        if (const auto why = unreadable(source))
            return why;
        // A sheet is listed as it is only when it could not be read as its tracks.
        if (CueSheet::isSheetName(source)) {
            const CueSheet::Reading reading = CueSheet::read(source, {});
            return reading.failure.value_or(FailureReasons::sheetUnreadable(
                QCoreApplication::translate("ConversionKind", "it changed since it was listed; add it again")));
        }
        const QString kind = FileKind::describeFile(source);
        if (kind == FileKind::WaveKind)
            return FailureReasons::DamagedWaveHeader;
        if (FileKind::isReaderKind(kind))
            return FailureReasons::damagedAudio(kind);
        if (FileKind::isDecoderKind(kind))
            return FailureReasons::damagedCoded(kind, fed.why);
        // A file named as a WAV file is judged as one; any other is no audio LAME reads.
        return Paths::extensionOf(source).compare(u".wav", Qt::CaseInsensitive) == 0 ? FailureReasons::notWave(kind)
                                                                                     : FailureReasons::notAudio(kind);
    }

    QString switches(const TMP3Settings &mp3) const override { return BuildEncoderSwitches(mp3); }

    QString tagRoomSwitch(qint64 bytes) const override
    {
        // LAME's own frames (its name, the length) go when the tag is written; the size counts the padding TagLib
        // gives a tag, and a margin keeps a tag that comes out a little larger from costing a rewrite.
        constexpr qint64 MarginBytes = 128;
        return bytes > 0 ? QStringLiteral(" --pad-id3v2-size ") + QString::number(bytes + MarginBytes) : QString();
    }

    QString copyTags(const QString &source, const QString &output, const TagCopy::Values &extra) const override
    {
        return TagCopy::toMp3(source, output, extra);
    }

    FileVerdict verify(const SourceFacts &facts, const TFileProgress &file, const QString &written) const override
    {
        if (!facts.length)
            return FileVerdict::done();
        const auto output = MpegAudio::findStream(written);
        FileVerdict verdict = OutputVerification::checkEncoded(*facts.length, file, output);
        // A header that promised more than the file holds: what the output holds is weighed against what is there,
        // as for a WAV file cut short. Counted only then, since it takes a decode of the whole source.
        if (verdict.kind == FileVerdict::Kind::Failed && verdict.failure->kind == Failure::Kind::EncodedShort &&
            facts.decodable) {
            if (const auto held = AudioSource::decodedFrames(file.CurrentSourcePath);
                held && *held < facts.length->announcedFrames) {
                OutputVerification::SourceLength length = *facts.length;
                length.framesPresent = *held;
                verdict = OutputVerification::checkEncoded(length, file, output);
            }
        }
        // An Ogg stream says nothing of its length but ends with a page that closes it: one that breaks off was cut
        // short, and its output holds all it had.
        if (verdict.kind == FileVerdict::Kind::Done && facts.streamBrokenOff)
            return FileVerdict::sourceCutShort(
                FailureReasons::streamBrokenOff(double(facts.length->framesPresent) / facts.length->sampleRate));
        return verdict;
    }

    BatchFigures::RemainingTimePacing::Rule remainingPacing() const override
    {
        return BatchFigures::RemainingTimePacing::Rule::FewerChunkLinesThanCounted;
    }

    int startNextMessage() const override { return ProgramMessages::StartNextEncode; }

private:
    static std::optional<Failure> accept(const QString &source, const OutputVerification::SourceLength &length,
                                         bool floatCoded, SourceFacts &facts)
    {
        // LAME turns a source without samples into an MP3 of one header frame, which players refuse.
        if (length.announcedFrames <= 0 && length.framesPresent <= 0)
            return FailureReasons::NoSamples;
        facts.length = length;
        facts.tagBytes = TagCopy::mp3TagBytes(source);
        // LAME's reader scales float samples to their peak; the peak tells it how to keep their level.
        if (floatCoded) {
            if (const auto peak = AudioSource::floatPeak(source)) {
                if (!std::isfinite(*peak))
                    return FailureReasons::NotFiniteSamples;
                facts.switches = AudioSource::scaleSwitch(*peak);
            }
        }
        return std::nullopt;
    }
};

class Decoding final : public ConversionKind
{
public:
    std::unique_ptr<OutputParser> makeParser(TFileProgress &file, ParserEvents &events,
                                             ProgressTableLayout &) const override
    {
        return std::make_unique<DecoderOutputParser>(file, events);
    }

    std::optional<Failure> checkSource(const QString &source, SourceFacts &facts, std::stop_token) const override
    {
        facts.stream = MpegAudio::findStream(source);
        if (facts.stream) {
            MpegAudio::walkFrames(source, *facts.stream);
            return MpegAudio::refusal(*facts.stream);
        }
        if (const auto why = unreadable(source))
            return why;
        return FailureReasons::notMpegAudio(FileKind::describeFile(source));
    }

    QString switches(const TMP3Settings &) const override { return QStringLiteral(" --decode"); }

    QString tagRoomSwitch(qint64) const override { return {}; }

    QString copyTags(const QString &source, const QString &output, const TagCopy::Values &) const override
    {
        return TagCopy::toWave(source, output);
    }

    FileVerdict verify(const SourceFacts &facts, const TFileProgress &file, const QString &written) const override
    {
        return facts.stream ? OutputVerification::checkDecoded(*facts.stream, file, WaveHeader::read(written))
                            : FileVerdict::done();
    }

    BatchFigures::RemainingTimePacing::Rule remainingPacing() const override
    {
        return BatchFigures::RemainingTimePacing::Rule::EveryHundredFirstLine;
    }

    int startNextMessage() const override { return ProgramMessages::StartNextDecode; }
};

} // namespace

std::optional<double> SourceFacts::audioSeconds() const
{
    if (length && length->sampleRate > 0)
        return double(length->framesPresent) / length->sampleRate;
    if (stream && stream->framesFound > 0 && stream->header.sampleRate > 0)
        return double(stream->framesFound) * stream->header.samplesPerFrame() / stream->header.sampleRate;
    return std::nullopt;
}

const ConversionKind &ConversionKind::of(const ProgramDescription &program)
{
    static const Encoding encoding;
    static const Decoding decoding;
    switch (program.kind) {
    case ProgramDescription::Kind::Encoder:
        break;
    case ProgramDescription::Kind::Decoder:
        return decoding;
    }
    return encoding;
}
