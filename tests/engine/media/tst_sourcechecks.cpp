// What the programs make of a source before the converter sees it, and of an output before a source is deleted:
// small made-up files, and encoders' files changed by hand, each showing one way a file can be other than its name
// or its tool says.

#include "audiosource.h"
#include "audiotools.h"
#include "filekind.h"
#include "fileprogress.h"
#include "files.h"
#include "mpegaudio.h"
#include "oggpages.h"
#include "outputverification.h"
#include "waveheader.h"
#include "wavfile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using TestSupport::writeAll;

namespace {

/** A failure as the run log words it; empty for none. */
QString wording(const std::optional<Failure> &failure)
{
    // Lets a row state success as an empty string, so one comparison covers both outcomes.
    return failure ? failure->text() : QString();
}

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, stereo: 417 bytes a frame.
const QByteArray Mpeg1Layer3 = QByteArray::fromHex("fffb9000");
// MPEG-2.5 Layer III, 8 kbit/s, 8 kHz, mono: 72 bytes a frame.
const QByteArray Mpeg25Layer3 = QByteArray::fromHex("ffe318c0");
// MPEG-1 Layer II, 192 kbit/s, 44.1 kHz: 626 bytes a frame.
const QByteArray Mpeg1Layer2 = QByteArray::fromHex("fffda000");
// MPEG-1 Layer III, free format, 44.1 kHz: the length is the stream's own.
const QByteArray FreeFormat = QByteArray::fromHex("fffb0000");
// MPEG-1 Layer III, 128 kbit/s, 48 kHz, stereo: 384 bytes a frame.
const QByteArray Mpeg1Layer3At48k = QByteArray::fromHex("fffb9400");
// MPEG-2 Layer III, 64 kbit/s, 22.05 kHz, stereo: 208 bytes a frame.
const QByteArray Mpeg2Layer3 = QByteArray::fromHex("fff38000");

/** count frames of the given header, each padded with zeros to length bytes. */
QByteArray frames(const QByteArray &header, int length, int count)
{
    // The length covers the header too, so the next header starts exactly length bytes after this
    // one. A length that differs from what the header implies makes a stream whose frames do not
    // follow each other.
    QByteArray frame = header + QByteArray(length - header.size(), '\0');
    return frame.repeated(count);
}

// The same seed gives the same bytes in every run, so a row that passes on random data does not
// fail by chance the next time.
QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Builds an ID3v2.4 tag of 10 bytes of header, the body and, if asked for, a 10-byte footer. The
// size field counts the body alone, in four bytes of seven bits each: 5000 is 39 * 128 + 8 and is
// written 00 00 27 08. With a footer the whole tag is bodySize + 20 bytes, and a reader has to
// learn that from the flag 0x10.
QByteArray id3Tag(int bodySize, bool footer)
{
    QByteArray tag = "ID3";
    tag += char(4);
    tag += char(0);
    tag += char(footer ? 0x10 : 0);
    for (int shift : {21, 14, 7, 0})
        tag += char((bodySize >> shift) & 0x7f);
    tag += QByteArray(bodySize, 'p'); // a picture, say
    // The footer repeats the header's version, flags and size, seven bytes from offset 3, behind
    // the reversed mark.
    if (footer)
        tag += "3DI" + tag.mid(3, 7);
    return tag;
}

/** A first frame that carries an Info header announcing frameCount frames, as LAME writes it. */
QByteArray infoFrame(quint32 frameCount)
{
    QByteArray frame = frames(Mpeg1Layer3, 417, 1);
    // The header takes 4 bytes and the side information of an MPEG-1 stereo frame 32, so the mark
    // stands at offset 36. Flags follow at 40 and the count at 44. A mono or MPEG-2 frame has
    // shorter side information and would need other offsets.
    frame.replace(4 + 32, 4, "Info");
    // Only the lowest flag is set: a frame count follows, and no byte count, seek table or
    // quality.
    frame.replace(4 + 32 + 4, 4, QByteArray::fromHex("00000001"));
    char count[4];
    qToBigEndian(frameCount, count);
    frame.replace(4 + 32 + 8, 4, QByteArray(count, 4));
    return frame;
}

/** A WAV header, then dataBytes bytes of samples. */
QByteArray wave(int tag, int channels, int rate, int bits, quint32 dataSize, int dataBytes)
{
    // dataSize is what the header claims and dataBytes what really follows. Keeping them apart
    // lets a row make a file cut short or one written as a stream.
    return TestSupport::waveHeader(tag, channels, rate, bits, dataSize) + QByteArray(dataBytes, '\1');
}

/** The format WaveHeader reads from a file of the bytes. */
std::optional<WaveHeader::Format> formatOf(const QByteArray &bytes)
{
    // The folder and the file are gone when this returns, so callers work with the numbers in the
    // Format and nothing can be read again later. An empty result means that either the writing or
    // the reading failed.
    QTemporaryDir dir;
    if (!writeAll(dir.filePath("a.wav"), bytes))
        return std::nullopt;
    return WaveHeader::read(dir.filePath("a.wav"));
}

} // namespace

// Feeds built bytes to the header readers, the frame walker and the length checks, and compares
// both the figures they find and the wording of a refusal. Rows come in pairs where it helps: one
// that passes and one that differs in a single respect and must not.
class TestSourceChecks : public QObject
{
    Q_OBJECT

private slots:
    void findStream_data();
    void findStream();
    void tags_skippedBySizeFromTheFile();
    void fileKinds_data();
    void fileKinds();
    void waveRefusals_data();
    void waveRefusals();
    void promisedFrames_data();
    void promisedFrames();
    void encodedLength_data();
    void encodedLength();
    void decodedLength_data();
    void decodedLength();
    void walkFrames_data();
    void walkFrames();
    void oggShape_data();
    void oggShape();
};

// A row with -1 as its first frame expects no stream at all; its remaining columns are only
// fillers and are not compared.
void TestSourceChecks::findStream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("firstFrame"); // -1: no MPEG audio
    QTest::addColumn<int>("samplesPerFrame");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<qint64>("announced"); // -1: no Xing, Info or VBRI header
    QTest::newRow("plain frames") << frames(Mpeg1Layer3, 417, 3) << 0LL << 1152 << 44100 << -1LL;
    QTest::newRow("junk before the first frame")
        << QByteArray(1000, 'j') + frames(Mpeg1Layer3, 417, 2) << 1000LL << 1152 << 44100 << -1LL;
    QTest::newRow("MPEG-2.5 Layer III at 8 kHz") << frames(Mpeg25Layer3, 72, 2) << 0LL << 576 << 8000 << -1LL;
    QTest::newRow("Layer II") << frames(Mpeg1Layer2, 626, 2) << 0LL << 1152 << 44100 << -1LL;
    // Layer I counts its length in four-byte slots: 384 kbit/s at 48 kHz is 96 of them.
    QTest::newRow("Layer I") << frames(QByteArray::fromHex("ffffc400"), 384, 2) << 0LL << 384 << 48000 << -1LL;
    // MPEG-2 Layer II keeps 1152 samples a frame, so 144 bytes a bit per sample: 64 kbit/s at 24 kHz is 384 bytes.
    QTest::newRow("MPEG-2 Layer II") << frames(QByteArray::fromHex("fff58400"), 384, 2) << 0LL << 1152 << 24000 << -1LL;
    // The header stands for 384 bytes but the next one comes after 383, so no frame is confirmed
    // by a successor, even though three good headers are there.
    QTest::newRow("Layer I at another length")
        << frames(QByteArray::fromHex("ffffc400"), 383, 3) << -1LL << 0 << 0 << -1LL;
    // The header gives no bitrate and so no length; the spacing of the headers, 500 bytes, has to
    // supply it. The seven bytes in front show that the search does not depend on starting at 0.
    QTest::newRow("free format") << QByteArray(7, 'j') + frames(FreeFormat, 500, 3) << 7LL << 1152 << 44100 << -1LL;
    // The announced count is taken from the header as it stands: 1234, although just two frames
    // are in the bytes.
    QTest::newRow("Info header") << infoFrame(1234) + frames(Mpeg1Layer3, 417, 1) << 0LL << 1152 << 44100 << 1234LL;
    // A single header proves nothing, since its pattern also turns up in other data. Without a
    // second frame there is no stream, even if the first one is complete.
    QTest::newRow("one frame, nothing after it") << frames(Mpeg1Layer3, 417, 1) << -1LL << 0 << 0 << -1LL;
    QTest::newRow("a lonely frame sync in random bytes")
        << noise(20000, 7) + Mpeg1Layer3 + noise(20000, 8) << -1LL << 0 << 0 << -1LL;
    QTest::newRow("random bytes") << noise(100000, 1) << -1LL << 0 << 0 << -1LL;
    QTest::newRow("free format once") << FreeFormat + noise(3000, 3) << -1LL << 0 << 0 << -1LL;
    // The bytes FF E7 carry the version bits of MPEG-2.5 and the layer bits of Layer I, a
    // combination that is not defined, so evenly spaced repeats do not help.
    QTest::newRow("MPEG-2.5 Layer I does not exist")
        << frames(QByteArray::fromHex("ffe71000"), 100, 3) << -1LL << 0 << 0 << -1LL;
}

void TestSourceChecks::findStream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, firstFrame);
    QFETCH(int, samplesPerFrame);
    QFETCH(int, sampleRate);
    QFETCH(qint64, announced);
    const auto stream = MpegAudio::findStream(bytes);
    QCOMPARE(stream ? stream->firstFrame : -1, firstFrame);
    // Nothing further to compare: the check above has already ended the test if a stream was
    // expected.
    if (!stream)
        return;
    QCOMPARE(stream->header.samplesPerFrame(), samplesPerFrame);
    QCOMPARE(stream->header.sampleRate, sampleRate);
    QCOMPARE(stream->announcedFrames.value_or(-1), announced);
}

// Uses the overload that takes a path. The positions it gives count from the start of the file,
// tags included, so they equal the size of whatever stands before the audio.
void TestSourceChecks::tags_skippedBySizeFromTheFile()
{
    QTemporaryDir dir;
    const QByteArray audio = frames(Mpeg1Layer3, 417, 4);
    // A tag of megabytes (a cover picture) is no reason to doubt the audio behind it.
    const QByteArray big = id3Tag(3 * 1024 * 1024, false);
    const QByteArray withFooter = id3Tag(5000, true);
    QVERIFY(writeAll(dir.filePath("big.mp3"), big + audio));
    QVERIFY(writeAll(dir.filePath("footer.mp3"), withFooter + audio));
    QVERIFY(writeAll(dir.filePath("two tags.mp3"), withFooter + id3Tag(100, false) + audio));
    QVERIFY(writeAll(dir.filePath("tag only.mp3"), big));
    // The junk fills the search window exactly, which puts the first frame on the first byte after
    // it.
    QVERIFY(writeAll(dir.filePath("far.mp3"), QByteArray(MpegAudio::SearchWindow, 'j') + audio));

    QCOMPARE(MpegAudio::findStream(dir.filePath("big.mp3")).value().firstFrame, big.size());
    QCOMPARE(MpegAudio::findStream(dir.filePath("footer.mp3")).value().firstFrame, withFooter.size());
    // The second tag has 10 bytes of header and 100 of body and no footer. Finding the audio at
    // 5020 + 110 = 5130 takes a search that goes on to look for another tag after the first.
    QCOMPARE(MpegAudio::findStream(dir.filePath("two tags.mp3")).value().firstFrame, withFooter.size() + 110);
    QVERIFY(!MpegAudio::findStream(dir.filePath("tag only.mp3")));
    QVERIFY(!MpegAudio::findStream(dir.filePath("far.mp3"))); // beyond the window it reads
    QVERIFY(!MpegAudio::findStream(dir.filePath("missing.mp3")));
    QCOMPARE(FileKind::describeFile(dir.filePath("tag only.mp3")), QString("an ID3 tag without audio"));
}

// The rows that are hard to tell apart start with FF F1, FF F8 or FF F9, where raw AAC, FLAC
// frames and MPEG audio look alike. An empty kind, as for the random bytes, means that no
// description is given.
void TestSourceChecks::fileKinds_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("kind");
    const QByteArray zeros(200, '\0');
    QTest::newRow("MP4") << QByteArray::fromHex("00000020") + "ftypM4A " + zeros << "an MP4/M4A file";
    QTest::newRow("Ogg") << "OggS" + zeros << "an Ogg file";
    QTest::newRow("FLAC") << "fLaC" + zeros << "a FLAC file";
    QTest::newRow("WAV") << wave(1, 2, 44100, 16, 4, 4) << "a WAV file";
    QTest::newRow("raw AAC") << frames(QByteArray::fromHex("fff15080"), 300, 3) << "a raw AAC stream";
    // The first frame's header as flac writes it for 16-bit stereo at 44.1 kHz: block size 4096, left/side
    // channels, frame 0, then its CRC-8 (0x23).
    QTest::newRow("FLAC frames without the header")
        << frames(QByteArray::fromHex("fff8c9880023"), 300, 3) << "a FLAC stream without its header";
    // Numbered by samples, as a variable block size has them: the sync 0xFFF9 that MPEG-2 AAC has too.
    QTest::newRow("FLAC frames of variable block size without the header")
        << frames(QByteArray::fromHex("fff9c9880035"), 300, 3) << "a FLAC stream without its header";
    // Only the check byte differs from the fixed block size row, 24 for 23. That alone turns the
    // answer from FLAC to AAC, whose sync pattern these bytes match as well.
    QTest::newRow("a FLAC frame header whose CRC-8 is wrong")
        << frames(QByteArray::fromHex("fff8c9880024"), 300, 3) << "a raw AAC stream";
    // MPEG-2 AAC, 44.1 kHz stereo, frames of 202 bytes whose sixth byte happens to be the CRC-8 of the five before:
    // the next frame where the length says tells it from FLAC.
    QTest::newRow("MPEG-2 AAC whose header passes for a FLAC frame's")
        << frames(QByteArray::fromHex("fff950801941fc"), 202, 3) << "a raw AAC stream";
    QTest::newRow("HTML page") << QByteArray("\n  <!DOCTYPE html><html><body>Not found</body></html>")
                               << "an HTML page";
    QTest::newRow("text") << QByteArray("Track 1: Intro\nTrack 2: Rain\n") << "a text file";
    QTest::newRow("MP3") << frames(Mpeg1Layer3, 417, 3) << "an MP3 file";
    QTest::newRow("empty") << QByteArray() << "an empty file";
    QTest::newRow("random bytes") << noise(4096, 2) << "";
}

void TestSourceChecks::fileKinds()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, kind);
    QCOMPARE(FileKind::describe(head), kind);
    // Whatever was described as something else must not pass for an MPEG stream too. The AAC and
    // FLAC rows come close, as their sync shares its first eleven bits; their layer bits are 00,
    // which MPEG audio reserves.
    if (kind != "an MP3 file")
        QVERIFY(!MpegAudio::findStream(head));
}

// Format tag 1 is integer PCM, 3 floating point and 7 mu-law. The accepted rows expect an empty
// refusal.
void TestSourceChecks::waveRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("16-bit stereo") << wave(1, 2, 44100, 16, 8, 8) << "";
    QTest::newRow("8-bit mono") << wave(1, 1, 8000, 8, 8, 8) << "";
    QTest::newRow("32-bit integer") << wave(1, 2, 48000, 32, 8, 8) << "";
    QTest::newRow("64-bit float") << wave(3, 2, 44100, 64, 16, 16) << "";
    QTest::newRow("mu-law") << wave(7, 1, 8000, 8, 8, 8) << "";
    QTest::newRow("three channels") << wave(1, 3, 44100, 16, 6, 6) << "3 channels: LAME encodes one or two";
    QTest::newRow("no channels") << wave(1, 0, 44100, 16, 6, 6) << "0 channels: LAME encodes one or two";
    QTest::newRow("36-bit samples") << wave(1, 2, 44100, 36, 10, 10) << "36-bit samples: LAME reads 8 to 32 bits";
    QTest::newRow("53-bit samples") << wave(1, 1, 44100, 53, 7, 7) << "53-bit samples: LAME reads 8 to 32 bits";
    QTest::newRow("16-bit float") << wave(3, 2, 44100, 16, 4, 4)
                                  << "16-bit floating-point samples: LAME reads 32 or 64 bits";
    QTest::newRow("rate 0") << wave(1, 2, 0, 16, 4, 4) << "a sample rate of 0 in the WAV header";
    // A plain PCM file has 12 bytes of RIFF header and 24 of format chunk, so keeping 36 cuts it
    // off right where the data chunk would begin.
    QTest::newRow("no data chunk") << wave(1, 2, 44100, 16, 4, 4).left(36) << "the WAV file holds no data chunk";
}

void TestSourceChecks::waveRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const auto format = formatOf(bytes);
    // The header has to be readable even with no channels or a rate of 0; refusing it is left to
    // the next call, which can then name the reason.
    QVERIFY(format);
    QCOMPARE(wording(WaveHeader::refusal(*format)), refusal);
}

// Compares the frames the header promises with those the file has room for. For 16-bit stereo a
// frame is 4 bytes: 400 promised bytes are 100 frames, and the 100 bytes left in the cut file are
// 25.
void TestSourceChecks::promisedFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("promised");
    QTest::addColumn<qint64>("present");
    QTest::newRow("whole") << wave(1, 2, 44100, 16, 400, 400) << 100LL << 100LL;
    QTest::newRow("cut short") << wave(1, 2, 44100, 16, 400, 100) << 100LL << 25LL;
    // Programs that write to a pipe cannot go back to fill in the size, so this value is no
    // promise. The rest of the file counts instead, and promised and present agree.
    QTest::newRow("streaming, 0xFFFFFFFF") << wave(1, 2, 44100, 16, 0xFFFFFFFF, 400) << 100LL << 100LL;
    // A size of 0 is read the same way if samples follow. With nothing after it, as in the next
    // row, it means an empty file.
    QTest::newRow("streaming, 0 with samples after") << wave(1, 2, 44100, 16, 0, 400) << 100LL << 100LL;
    QTest::newRow("no samples") << wave(1, 2, 44100, 16, 0, 0) << 0LL << 0LL;
    QTest::newRow("24-bit mono") << wave(1, 1, 44100, 24, 300, 300) << 100LL << 100LL;
}

void TestSourceChecks::promisedFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, promised);
    QFETCH(qint64, present);
    const auto format = formatOf(bytes);
    QVERIFY(format);
    QCOMPARE(format->promisedFrames(), promised);
    QCOMPARE(format->framesPresent(), present);
}

void TestSourceChecks::encodedLength_data()
{
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<int>("outputRate");
    QTest::addColumn<int>("samplesPerFrame");
    QTest::addColumn<qint64>("framesInFile");
    QTest::addColumn<FileVerdict::Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("outputHeader");
    // Kept as hex text and turned into bytes in the test itself.
    const QByteArray mpeg1 = "fffb9000"; // 44.1 kHz
    const QByteArray mpeg2 = "fff39000"; // 22.05 kHz
    const auto done = FileVerdict::Kind::Done;
    const auto failed = FileVerdict::Kind::Failed;
    // The source: 10 s at 44.1 kHz, 441000 sample frames; LAME adds its priming and padding.
    QTest::newRow("all of it") << 385LL << 44100 << 1152 << 441000LL << done << "" << mpeg1;
    // 381 * 1152 = 438912 samples, 2088 fewer than the source. That is less than two frames of
    // 1152 and is let through.
    QTest::newRow("two frames short, LAME's own slack") << 381LL << 44100 << 1152 << 441000LL << done << "" << mpeg1;
    // 192 * 1152 = 221184 samples, which at 44.1 kHz are 5.0 s.
    QTest::newRow("half of it") << 192LL << 44100 << 1152 << 441000LL << failed
                                << "the output holds 5.0 s of the 10.0 s in the source" << mpeg1;
    // The lengths have to be compared as time, not as samples: 385 * 576 = 221760 is about half
    // the source's count, but at 22.05 kHz it lasts 10.06 s.
    QTest::newRow("resampled to 22.05 kHz") << 385LL << 22050 << 576 << 441000LL << done << "" << mpeg2;
    QTest::newRow("no frame count") << -1LL << 44100 << 1152 << 441000LL << failed
                                    << "LAME reported no frame count, so the output cannot be checked" << mpeg1;
    // The file holds 1.7 s of the 10 s its header announces.
    QTest::newRow("source cut short, all it holds encoded")
        << 66LL << 44100 << 1152 << 74970LL << FileVerdict::Kind::SourceCutShort
        << "the source holds 1.7 s of the 10.0 s its header announces; the output holds all of it and was kept"
        << mpeg1;
    QTest::newRow("source cut short, output shorter still")
        << 30LL << 44100 << 1152 << 74970LL << failed << "the output holds 0.8 s of the 10.0 s in the source" << mpeg1;
}

// Checks each row twice: first with the rate and frame size reported in the progress record, then
// with a header parsed from the output. Both have to lead to the same verdict.
void TestSourceChecks::encodedLength()
{
    QFETCH(qint64, frames);
    QFETCH(int, outputRate);
    QFETCH(int, samplesPerFrame);
    QFETCH(qint64, framesInFile);
    QFETCH(FileVerdict::Kind, kind);
    QFETCH(QString, reason);
    QFETCH(QByteArray, outputHeader);
    WaveHeader::Format source;
    source.formatTag = WaveHeader::Pcm;
    source.channels = 2;
    source.sampleRate = 44100;
    source.blockAlign = 4;
    source.bitsPerSample = 16;
    source.dataOffset = 44;
    source.dataSize = 441000 * 4;
    // dataSize above always promises the full 441000 frames, while the file size follows the row.
    // With 74970 frames the file ends after 299924 bytes, which is how a source cut short is
    // recognised.
    source.fileSize = 44 + framesInFile * 4;
    TFileProgress file;
    file.FramesDone = frames;
    file.OutputRate = outputRate;
    file.SamplesPerFrame = samplesPerFrame;
    // A QCOMPARE that fails in here leaves the lambda and not the test function, so the second
    // check still runs after a failure in the first.
    const auto check = [&](const FileVerdict &verdict) {
        QCOMPARE(verdict.kind, kind);
        QCOMPARE(wording(verdict.failure), reason);
    };
    const auto length = OutputVerification::SourceLength::of(source);
    check(OutputVerification::checkEncoded(length, file, std::nullopt));
    // The output's own frames say what it is, whatever LAME's words were taken to mean.
    file.OutputRate = 8000;
    // The rate set just before is wrong on purpose: 385 frames would last 55 s at 8000 Hz. The
    // verdict stays right only if this header decides. The temporary array that parseHeader reads
    // from lives until the end of the statement, by which time the header has been copied.
    const MpegAudio::FrameHeader header = *MpegAudio::parseHeader(QByteArray::fromHex(outputHeader).constData());
    check(OutputVerification::checkEncoded(length, file, MpegAudio::Stream{0, header, {}}));
}

// Four counts meet here: the frames the source announces, the frames LAME reports as done and as
// total, the frames found in the file and the samples written. The rows show which of them decides
// when they disagree.
void TestSourceChecks::decodedLength_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<qint64>("framesDone");
    QTest::addColumn<qint64>("framesTotal");
    QTest::addColumn<qint64>("framesFound");
    QTest::addColumn<qint64>("written");
    QTest::addColumn<FileVerdict::Kind>("kind");
    QTest::addColumn<QString>("reason");
    const auto done = FileVerdict::Kind::Done;
    const auto failed = FileVerdict::Kind::Failed;
    // 116 frames of 1152 samples; LAME drops its 1105 samples of priming and some padding.
    QTest::newRow("all of it") << true << 116LL << 116LL << 117LL << 132300LL << done << "";
    // The file really holds its 116 frames and the header's own, 117 in all, so stopping at 57 is
    // a failure of the decoding and not of the source.
    QTest::newRow("cut in the middle") << true << 57LL << 116LL << 117LL << 64332LL << failed
                                       << "LAME decoded 57 of the 116 frames in the source";
    // Neither a header nor a count of the file's frames backs the 116 here, so the 57 decoded
    // frames are accepted.
    QTest::newRow("a guessed total is no promise") << false << 57LL << 116LL << 0LL << 64332LL << done << "";
    QTest::newRow("without a header, the frames in the file are")
        << false << 57LL << 116LL << 116LL << 64332LL << failed << "LAME decoded 57 of the 116 frames in the source";
    // Differs from the row cut in the middle only in the frames found: 58 instead of 117. LAME
    // decoded what there was, so the output is kept and the source gets the blame.
    QTest::newRow("header announces more than the file holds")
        << true << 57LL << 116LL << 58LL << 64332LL << FileVerdict::Kind::SourceCutShort
        << "the source holds 1.5 s of the 3.0 s its header announces; the output holds all of it and was kept";
    // 116 * 1152 = 133632 samples were decoded, far more than the 60000 written. Priming and
    // padding explain a small gap but not this one.
    QTest::newRow("output short of the frames") << true << 116LL << 116LL << 117LL << 60000LL << failed
                                                << "the output holds 60000 of the 133632 samples LAME decoded";
    QTest::newRow("no samples") << false << 2LL << 7456543LL << 0LL << 0LL << failed << "the output holds no audio";
}

void TestSourceChecks::decodedLength()
{
    QFETCH(bool, announced);
    QFETCH(qint64, framesDone);
    QFETCH(qint64, framesTotal);
    QFETCH(qint64, framesFound);
    QFETCH(qint64, written);
    QFETCH(FileVerdict::Kind, kind);
    QFETCH(QString, reason);
    // The count is set below for rows with a header only; in the others it stays empty and the
    // total in the progress record is just a guess.
    MpegAudio::Stream source{0, *MpegAudio::parseHeader(Mpeg1Layer3.constData()), {}};
    if (announced)
        source.announcedFrames = framesTotal;
    source.framesFound = framesFound;
    TFileProgress file;
    file.FramesDone = framesDone;
    file.FramesTotal = framesTotal;
    // A sample frame is 4 bytes in 16-bit stereo, so the output holds exactly the number of
    // samples the row names.
    const auto output = formatOf(wave(1, 2, 44100, 16, quint32(written * 4), int(written * 4)));
    const FileVerdict verdict = OutputVerification::checkDecoded(source, file, output);
    QCOMPARE(verdict.kind, kind);
    QCOMPARE(wording(verdict.failure), reason);
    // Without a readable WAV header the output fails for that reason in every row, including those
    // whose counts are in order.
    QCOMPARE(OutputVerification::checkDecoded(source, file, std::nullopt).failure,
             std::optional<Failure>(FailureReasons::OutputNotWave));
}

// audioBytes is the file without the tags at its end, and percent is the share of it that the
// stream's own frames cover, rounded down. Frames at another rate lower the share, as junk does.
void TestSourceChecks::walkFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<qint64>("audioBytes");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("refusal");
    const QByteArray three = frames(Mpeg1Layer3, 417, 3);
    QTest::newRow("frames alone") << three << 3LL << 1251LL << 100 << "";
    QTest::newRow("ID3v1") << three + "TAG" + QByteArray(125, ' ') << 3LL << 1251LL << 100 << "";
    QTest::newRow("APE with its header, then ID3v1")
        << three + TestSupport::apeTag("Ti", "xy") + "TAG" + QByteArray(125, ' ') << 3LL << 1251LL << 100 << "";
    // The six digits count the text before them: 11 bytes of LYRICSBEGIN and 10 of the field make
    // 21. The digits and the closing mark are not included.
    QTest::newRow("Lyrics3") << three + "LYRICSBEGIN" + "IND0000210" + "000021LYRICS200" << 3LL << 1251LL << 100 << "";
    // A size that points outside the file is no tag: the trailer counts as junk after the frames.
    QTest::newRow("Lyrics3 of a negative size") << three + "-00100LYRICS200" << 3LL << 1266LL << 98 << "";
    QTest::newRow("Lyrics3 larger than the file") << three + "999999LYRICS200" << 3LL << 1266LL << 98 << "";
    // Six frames of 417 bytes are 2502 of 4502, or 55%. The frames after the junk are found again
    // and counted.
    QTest::newRow("junk between frames") << three + QByteArray(2000, 'j') + three << 6LL << 4502LL << 55
                                         << "not MPEG audio: its frames cover only 55% of the file";
    const QString changes = "MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole";
    // 5 * 417 = 2085 of 3621 bytes belong to the first rate, 57%. The rest is intact audio at 48
    // kHz, so the refusal names the change of rate and not the low share.
    QTest::newRow("44.1 kHz frames, then 48 kHz ones") << frames(Mpeg1Layer3, 417, 5) + frames(Mpeg1Layer3At48k, 384, 4)
                                                       << 5LL << 3621LL << 57 << changes.arg(44100).arg(48000);
    QTest::newRow("48 kHz frames amid 44.1 kHz ones")
        << three + frames(Mpeg1Layer3At48k, 384, 3) + three << 6LL << 3654LL << 68 << changes.arg(44100).arg(48000);
    // 6 * 208 = 1248 bytes follow 1251, which gives 50%. A change of MPEG version is reported by
    // its rates like any other.
    QTest::newRow("MPEG-1 at 44.1 kHz, then MPEG-2 at 22.05 kHz")
        << three + frames(Mpeg2Layer3, 208, 6) << 3LL << 2499LL << 50 << changes.arg(44100).arg(22050);
    // Two frames at another rate may be bytes that only look like frames; the stream's own cover the file well enough.
    QTest::newRow("two 48 kHz frames after the stream")
        << frames(Mpeg1Layer3, 417, 20) + frames(Mpeg1Layer3At48k, 384, 2) << 20LL << 9108LL << 91 << "";
    // Even with the three 48 kHz frames added, only 2403 of 5403 bytes would be audio, so the
    // refusal speaks of the share and not of the rate.
    QTest::newRow("48 kHz frames amid junk") << three + QByteArray(3000, 'j') + frames(Mpeg1Layer3At48k, 384, 3) << 3LL
                                             << 5403LL << 23 << "not MPEG audio: its frames cover only 23% of the file";
}

void TestSourceChecks::walkFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, frames);
    QFETCH(qint64, audioBytes);
    QFETCH(int, percent);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath("stream.mp3");
    QVERIFY(TestSupport::writeAll(path, bytes));
    auto stream = MpegAudio::findStream(path);
    QVERIFY(stream);
    // Fills in the frame and byte counts of the stream passed to it. The percentage and the
    // refusal below rest on them, so the walk has to come first.
    MpegAudio::walkFrames(path, *stream);
    QCOMPARE(stream->framesFound, frames);
    QCOMPARE(stream->audioBytes, audioBytes);
    QCOMPARE(stream->coveredPercent(), percent);
    QCOMPARE(wording(MpegAudio::refusal(*stream)), refusal);
}

// Starts from real files that oggenc and opusenc make of three seconds of noise, then alters their
// bytes. A missing end flag alone does not count as broken off; the rows that do each show another
// sign of it. The QVERIFY calls come before the first row, so a tool that fails ends this function
// without any.
void TestSourceChecks::oggShape_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("links"); // -1: not an Ogg file
    QTest::addColumn<bool>("brokenOff");
    QTemporaryDir dir;
    const QString wav = dir.filePath("source.wav");
    QVERIFY(TestSupport::make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "3", "pinknoise"}));
    QVERIFY(TestSupport::make("oggenc", {"--quiet", wav, "-o", dir.filePath("vorbis.ogg")}));
    QVERIFY(TestSupport::make("opusenc", {"--quiet", wav, dir.filePath("opus.opus")}));
    // Read into memory because the folder is deleted when this function returns, before the rows
    // are used.
    const QByteArray vorbis = TestSupport::readAll(dir.filePath("vorbis.ogg"));
    const QByteArray opus = TestSupport::readAll(dir.filePath("opus.opus"));
    using TestSupport::withoutEndFlag;
    QTest::newRow("Vorbis, closed") << vorbis << 1 << false;
    QTest::newRow("Vorbis, left open") << withoutEndFlag(vorbis) << 1 << false;
    QTest::newRow("Opus, left open") << withoutEndFlag(opus) << 1 << false;
    QTest::newRow("Vorbis, closed, cut within its last page") << vorbis.chopped(100) << 1 << true;
    QTest::newRow("Vorbis, left open, cut within its last page") << withoutEndFlag(vorbis).chopped(100) << 1 << true;
    QTest::newRow("Opus, left open, cut within its last page") << withoutEndFlag(opus).chopped(40) << 1 << true;
    QByteArray damaged = opus;
    // Flips one bit of the last byte. The length and the end flag stay as they were, so the page's
    // checksum is what gives it away.
    damaged[damaged.size() - 1] = char(damaged.back() ^ 0x01);
    QTest::newRow("Opus, closed, its last page damaged") << damaged << 1 << true;
    // A granule position of -1 is Ogg's way of saying that no packet ends on the page.
    QTest::newRow("Opus, left open, no packet ending on its last page") << withoutEndFlag(opus, -1) << 1 << true;
    // 4410 samples are a tenth of a second at 44.1 kHz. In the Opus row below, 48000 are a full
    // second, as Opus counts its positions at 48 kHz whatever the source's rate.
    QTest::newRow("Vorbis, left open, a granule position beyond its samples")
        << withoutEndFlag(vorbis, TestSupport::lastGranule(vorbis) + 4410) << 1 << true;
    QTest::newRow("Opus, left open, a granule position beyond its samples")
        << withoutEndFlag(opus, TestSupport::lastGranule(opus) + 48000) << 1 << true;
    QTest::newRow("Vorbis, left open after a lost page")
        << withoutEndFlag(TestSupport::withoutPage(vorbis, -3)) << 1 << true;
    // One stream simply appended to another is valid Ogg, so this counts as two links and not as
    // damage.
    QTest::newRow("two Vorbis streams, the second left open") << withoutEndFlag(vorbis + vorbis) << 2 << false;
    QTest::newRow("a WAV file") << TestSupport::readAll(wav) << -1 << false;
}

void TestSourceChecks::oggShape()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, links);
    QFETCH(bool, brokenOff);
    QTemporaryDir dir;
    const QString path = dir.filePath("stream.ogg");
    QVERIFY(writeAll(path, bytes));
    const std::optional<AudioSource::OggShape> shape = AudioSource::oggShape(path);
    QCOMPARE(shape ? shape->links : -1, links);
    // A file that is not Ogg has no shape, and the brokenOff value in its row is a mere filler.
    if (shape)
        QCOMPARE(shape->brokenOff, brokenOff);
}

QTEST_GUILESS_MAIN(TestSourceChecks)
#include "tst_sourcechecks.moc"
