// Files people really have, made by other tools, often under a name that is not what they are, through the real
// LAME with Delete on: a source goes only when its output holds all of it, and every failure says why.

#include "batchcontroller.h"
#include "filelistmodel.h"
#include "mpegaudio.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "tglobalvars.h"
#include "wavfile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using TestSupport::readAll;
using TestSupport::SessionFixture;
using TestSupport::writeAll;

namespace {

/** Runs a tool that makes a test file; the test fails when the tool is missing or fails. */
bool make(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << "did not make its file:" << process.errorString();
        return false;
    }
    return true;
}

/** The seconds of audio an MP3 that LAME made holds, from the frame count LAME wrote into its Info header. */
double mp3Seconds(const QString &path)
{
    const auto stream = MpegAudio::findStream(path);
    if (!stream || !stream->announcedFrames)
        return -1;
    return double(*stream->announcedFrames * stream->header.samplesPerFrame()) / stream->header.sampleRate;
}

/** A WAV header of the given format, then a second of bytes that sound like nothing in particular. */
QByteArray handMadeWave(int tag, int channels, int bits)
{
    // Bits are rounded up to whole bytes: 36 bits take (36 + 7) / 8 = 5 bytes, 45 bits take 6. A
    // second of 36-bit stereo is thus 44100 * 2 * 5 = 441000 bytes.
    const QByteArray samples(44100 * channels * ((bits + 7) / 8), '\x55');
    return TestSupport::waveHeader(tag, channels, 44100, bits, quint32(samples.size())) + samples;
}

/** The line of the run log just before the file's error line: the reason it failed. */
QString reasonFor(const QStringList &log, const QString &errorLine)
{
    // Position 0 is turned down together with -1, because no line comes before it. The placeholder
    // then appears in the failed comparison instead of an index out of range.
    const qsizetype at = log.indexOf(errorLine);
    return at > 0 ? log.at(at - 1) : QStringLiteral("<no error line>");
}

/** The peak and the RMS level, in dB of full scale, of a 16-bit WAV file's samples. */
std::pair<double, double> levels(const QString &wav)
{
    const auto format = WaveHeader::read(wav);
    if (!format || format->bitsPerSample != 16)
        return {0, 0};
    const QByteArray bytes = readAll(wav).mid(format->dataOffset, format->framesPresent() * format->blockAlign);
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    double peak = 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double sample = samples[i] / 32768.0;
        peak = std::max(peak, std::abs(sample));
        sum += sample * sample;
    }
    return {20 * std::log10(peak), 10 * std::log10(sum / double(count))};
}

/** The levels of what an MP3 decodes to. */
std::pair<double, double> mp3Levels(const QString &mp3)
{
    const QString wav = mp3 + ".decoded.wav";
    if (!make("lame", {"--quiet", "--decode", mp3, wav}))
        return {0, 0};
    return levels(wav);
}

// Delete is on in every test here, so whether a source still exists afterwards shows how its
// conversion was judged.
struct Fixture : SessionFixture
{
    explicit Fixture(const ProgramDescription &program)
        : SessionFixture(program)
    {
        globals.Delete = true;
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString errorLine(const QString &name) const
    {
        // The error text comes from the program description, with the full path filled in, so one
        // helper serves the encoder and the decoder. It must match a log line exactly for
        // reasonFor() to find it.
        return run().RunLog().isEmpty() ? QString() : session.program().errorLine.arg(path(name));
    }
    QString reason(const QString &name) const { return reasonFor(run().RunLog(), errorLine(name)); }
};

} // namespace

class TestRealFiles : public QObject
{
    Q_OBJECT

private slots:
    void decoder_onlyMpegAudioConverts();
    void encoder_formatsLameReads_convertWhole();
    void encoder_formatsLameMisreads_failAndStay();
    void folderAtTheOutput_isNoFileToOverwrite();
    void encoder_floatSources_keepTheirLevel_data();
    void encoder_floatSources_keepTheirLevel();
    void decoder_taggedMp3sConvert_aacWithFrameLookalikesFails();
};

void TestRealFiles::decoder_onlyMpegAudioConverts()
{
    // This program goes from MP3 to WAV; the encoder tests use the other description and go from
    // sound files to MP3.
    Fixture f(ProgramDescription::mirrosk());
    const QString wav = f.path("source.wav");
    TestSupport::writeWav(wav, 3);
    QVERIFY(make("lame", {"--quiet", wav, f.path("real.mp3")}));
    // The container is named with -f because ffmpeg would otherwise choose it by the .mp3 ending
    // of the output.
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-c:a", "aac", "-f", "mp4", f.path("m4a.mp3")}));
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-c:a", "aac", "-f", "adts", f.path("aac.mp3")}));
    QVERIFY(make("oggenc", {"--quiet", wav, "-o", f.path("vorbis.mp3")}));
    QVERIFY(make("opusenc", {"--quiet", wav, f.path("opus.mp3")}));
    QVERIFY(make("flac", {"--silent", wav, "-o", f.path("flac.mp3")}));
    QVERIFY(QFile::copy(wav, f.path("wave.mp3")));
    QByteArray noise(100000, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so chance cannot put a valid frame into one
    // run and not into another.
    QRandomGenerator random(5);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QVERIFY(writeAll(f.path("random.mp3"), noise));
    QVERIFY(writeAll(f.path("page.mp3"), "<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n"));
    // LAME's own MP3 cut in the middle: its Info header still announces every frame.
    QVERIFY(writeAll(f.path("cut.mp3"), readAll(f.path("real.mp3")).left(24000)));

    // The file names with the reason expected in the log for each. Random bytes match no known
    // format, so their reason has no bracketed guess.
    const QList<std::pair<QString, QString>> failing{
        {"m4a.mp3", "not MPEG audio (an MP4/M4A file)"},
        {"aac.mp3", "not MPEG audio (a raw AAC stream)"},
        {"vorbis.mp3", "not MPEG audio (an Ogg file)"},
        {"opus.mp3", "not MPEG audio (an Ogg file)"},
        {"flac.mp3", "not MPEG audio (a FLAC file)"},
        {"wave.mp3", "not MPEG audio (a WAV file)"},
        {"random.mp3", "not MPEG audio"},
        {"page.mp3", "not MPEG audio (an HTML page)"},
    };
    QStringList kept;
    for (const auto &[name, reason] : failing) {
        // The list takes the file by its name, so the refusal has to come from the run itself.
        QVERIFY(f.fileList.AddFile(f.path(name)));
        kept.append(f.path(name));
    }
    QVERIFY(f.fileList.AddFile(f.path("cut.mp3")));
    QVERIFY(f.fileList.AddFile(f.path("real.mp3")));
    // The bytes are read before the run, to show afterwards that the failed source was not
    // altered.
    const QByteArray cut = readAll(f.path("cut.mp3"));

    f.controller.ActionDecodeExecute();
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), int(failing.size()) + 1);
    QVERIFY(!QFileInfo::exists(f.path("real.mp3")));
    // Three seconds are 132300 samples, and the result may differ by less than one MPEG frame of
    // 1152.
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("real.wav")) - 3 * 44100) < 1152);
    for (const auto &[name, reason] : failing) {
        QVERIFY2(QFileInfo::exists(f.path(name)), qPrintable(name));
        // A refused file must not leave even an empty WAV beside it.
        QVERIFY2(!QFileInfo::exists(f.path(name).replace(".mp3", ".wav")), qPrintable(name));
        QCOMPARE(f.reason(name), reason);
    }
    // The cut file went through LAME, which ended with status 0: its header announces 116 frames, the file holds
    // about half, and what LAME wrote holds all of that. The WAV is kept; the file still fails and stays.
    QCOMPARE(readAll(f.path("cut.mp3")), cut);
    // At LAME's default of 128 kbit/s a frame takes about 418 bytes, so 24000 bytes hold 57 whole
    // frames. These are 65664 samples, or 1.5 s at 44.1 kHz.
    QCOMPARE(f.reason("cut.mp3"), QString("the source holds 1.5 s of the 3.0 s its header announces; the output "
                                          "holds all of it and was kept"));
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("cut.wav")) - 57 * 1152) < 3 * 1152);
    // The failed files stay in the order in which they were added; only real.mp3 has left the
    // list.
    QCOMPARE(f.fileList.fullPaths(), kept + QStringList{f.path("cut.mp3")});
}

void TestRealFiles::encoder_formatsLameReads_convertWhole()
{
    Fixture f(ProgramDescription::tolvane());
    // What sox writes for each: the format tag, the extensible header where it needs one, a "fact" chunk.
    const QList<QStringList> formats{
        {"float32.wav", "-r", "44100", "-c", "2", "-e", "floating-point", "-b", "32"},
        {"float64.wav", "-r", "44100", "-c", "1", "-e", "floating-point", "-b", "64"},
        {"int24.wav", "-r", "48000", "-c", "2", "-b", "24"},
        {"int32.wav", "-r", "44100", "-c", "2", "-b", "32"},
        {"int8.wav", "-r", "22050", "-c", "1", "-b", "8"},
        {"mulaw.wav", "-r", "8000", "-c", "1", "-e", "mu-law"},
        {"alaw.wav", "-r", "8000", "-c", "1", "-e", "a-law"},
        {"imaadpcm.wav", "-r", "22050", "-c", "1", "-e", "ima-adpcm"},
        {"msadpcm.wav", "-r", "22050", "-c", "2", "-e", "ms-adpcm"},
    };
    constexpr double Seconds = 2.5;
    for (const QStringList &format : formats) {
        QVERIFY(make("sox", QStringList{"-n"} + format.mid(1) +
                                QStringList{f.path(format.first()), "synth", QString::number(Seconds), "sine", "440"}));
        QVERIFY(f.fileList.AddFile(f.path(format.first())));
    }
    // A recorder that streams leaves the data size at 0xFFFFFFFF: "to the end of the file".
    TestSupport::writeWav(f.path("streamed.wav"), Seconds);
    QByteArray streamed = readAll(f.path("streamed.wav"));
    streamed.replace(40, 4, QByteArray(4, '\xff'));
    QVERIFY(writeAll(f.path("streamed.wav"), streamed));
    QVERIFY(f.fileList.AddFile(f.path("streamed.wav")));

    f.controller.ActionDecodeExecute();
    QCOMPARE(f.run().FailCount(), 0);
    QCOMPARE(f.run().DoneCount(), int(formats.size()) + 1);
    for (const QStringList &format : formats + QList<QStringList>{{"streamed.wav"}}) {
        QVERIFY2(!QFileInfo::exists(f.path(format.first())), qPrintable(format.first()));
        const double seconds = mp3Seconds(f.path(format.first()).replace(".wav", ".mp3"));
        QVERIFY2(seconds >= Seconds && seconds < Seconds + 0.2, qPrintable(format.first() + QString::number(seconds)));
    }
}

void TestRealFiles::encoder_formatsLameMisreads_failAndStay()
{
    Fixture f(ProgramDescription::tolvane());
    // The last two arguments are the sample rate and the number of channels.
    TestSupport::writeWav(f.path("three channels.wav"), 1, 44100, 3);
    QVERIFY(writeAll(f.path("36-bit.wav"), handMadeWave(1, 2, 36)));
    QVERIFY(writeAll(f.path("45-bit.wav"), handMadeWave(1, 1, 45)));
    QVERIFY(writeAll(f.path("three channels of doubles.wav"), handMadeWave(3, 3, 64)));
    TestSupport::writeWav(f.path("whole.wav"), 4);
    // Cut short in a copy: the header promises four seconds, the file holds two.
    QVERIFY(writeAll(f.path("cut short.wav"), readAll(f.path("whole.wav")).left(44 + 2 * 44100 * 4)));
    // A size of 0 with samples after it: LAME takes the 0 and writes an empty MP3.
    QByteArray zeroSize = readAll(f.path("whole.wav"));
    // The size field of the data chunk again; the four seconds of samples behind it stay in the
    // file.
    zeroSize.replace(40, 4, QByteArray(4, '\0'));
    QVERIFY(writeAll(f.path("zero size.wav"), zeroSize));
    // A format chunk cut to 8 bytes: the file begins like a WAV file, yet says nothing of its samples.
    QByteArray damaged = readAll(f.path("whole.wav"));
    // Offset 16 holds the size of the format chunk. With 8 in place of 16 the chunk ends after the
    // sample rate, so the bits per sample are no longer part of it.
    damaged.replace(16, 4, TestSupport::littleEndian(8, 4));
    QVERIFY(writeAll(f.path("damaged header.wav"), damaged));
    // The reasons expected, one per file. For the three channels of doubles the channel count is
    // named, not the 64 bits: doubles alone convert, as float64.wav shows in
    // encoder_formatsLameReads_convertWhole().
    const QList<std::pair<QString, QString>> failing{
        {"damaged header.wav",
         "the WAV header is damaged: its format chunk is missing, cut short or after the samples"},
        {"three channels.wav", "3 channels: LAME encodes one or two"},
        {"36-bit.wav", "36-bit samples: LAME reads 8 to 32 bits"},
        {"45-bit.wav", "45-bit samples: LAME reads 8 to 32 bits"},
        {"three channels of doubles.wav", "3 channels: LAME encodes one or two"},
        {"zero size.wav", "the output holds 0.0 s of the 4.0 s in the source"},
    };
    for (const auto &[name, reason] : failing)
        QVERIFY(f.fileList.AddFile(f.path(name)));
    QVERIFY(f.fileList.AddFile(f.path("cut short.wav")));
    // A WAV without samples holds no audio to lose: it converts as LAME converts it.
    TestSupport::writeWav(f.path("silence.wav"), 0);
    QVERIFY(f.fileList.AddFile(f.path("silence.wav")));
    QVERIFY(f.fileList.AddFile(f.path("whole.wav")));

    f.controller.ActionDecodeExecute();
    for (const auto &[name, reason] : failing) {
        QVERIFY2(QFileInfo::exists(f.path(name)), qPrintable(name));
        // Not even the empty MP3 that LAME made for the zero size may stay behind.
        QVERIFY2(!QFileInfo::exists(f.path(name).replace(".wav", ".mp3")), qPrintable(name));
        QCOMPARE(f.reason(name), reason);
    }
    // The MP3 of a file cut short of its header holds all the file has: it is kept, the source too.
    QCOMPARE(f.reason("cut short.wav"), QString("the source holds 2.0 s of the 4.0 s its header announces; the output "
                                                "holds all of it and was kept"));
    QVERIFY(QFileInfo::exists(f.path("cut short.wav")));
    const double kept = mp3Seconds(f.path("cut short.mp3"));
    // Two seconds are what the file really holds; four would be its header's promise.
    QVERIFY2(kept >= 2.0 && kept < 2.2, qPrintable(QString::number(kept)));
    QCOMPARE(f.run().FailCount(), int(failing.size()) + 1);
    // The two that succeed are whole.wav and silence.wav.
    QCOMPARE(f.run().DoneCount(), 2);
    QVERIFY(!QFileInfo::exists(f.path("whole.wav")));
    QVERIFY(QFileInfo(f.path("silence.mp3")).size() > 0);
    // The six refused files and the cut one stay in the list; the two converted ones are gone from
    // it.
    QCOMPARE(f.fileList.rowCount(), failing.size() + 1);
}

void TestRealFiles::folderAtTheOutput_isNoFileToOverwrite()
{
    Fixture f(ProgramDescription::tolvane());
    f.add("song.wav", 0.5);
    // The folder has the very name the output of song.wav would get.
    QVERIFY(QDir(f.dir.path()).mkdir("song.mp3"));
    QVERIFY(writeAll(f.path("song.mp3/inside.txt"), "keep me"));

    f.controller.ActionDecodeExecute();
    QCOMPARE(f.host.questions, QStringList{"view log"}); // no "Overwrite file?" for a folder
    QCOMPARE(f.run().FailCount(), 1);
    // Delete is on, yet the source has to stay, as its MP3 never reached its place.
    QVERIFY(QFileInfo::exists(f.path("song.wav")));
    QCOMPARE(readAll(f.path("song.mp3/inside.txt")), QByteArray("keep me"));
    // The end of the line is the system's own text for the error of putting a file where a folder
    // stands.
    QCOMPARE(f.reason("song.wav"), QString("the converted file could not be put in place: Is a directory"));
}

void TestRealFiles::encoder_floatSources_keepTheirLevel_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<double>("gain");
    // sox takes these options as they are. The ffmpeg rows below carry just a codec name instead,
    // and the test tells them apart by the tool column.
    const QStringList float32{"-e", "floating-point", "-b", "32"};
    const QStringList float64{"-e", "floating-point", "-b", "64"};
    // The signal is split at its blank into arguments for sox: "sine 440" with -12 becomes "synth
    // 4 sine 440 gain -12".
    QTest::newRow("32-bit stereo sine at -12 dBFS") << "sox" << float32 + QStringList{"-c", "2"} << "sine 440" << -12.0;
    QTest::newRow("64-bit mono pink noise at -20 dBFS")
        << "sox" << float64 + QStringList{"-c", "1"} << "pinknoise" << -20.0;
    QTest::newRow("32-bit mono sine at -20 dBFS") << "sox" << float32 + QStringList{"-c", "1"} << "sine 1000" << -20.0;
    // ffmpeg's float WAV: the plain format tag, no PEAK chunk.
    QTest::newRow("ffmpeg's 32-bit stereo at -12 dBFS") << "ffmpeg" << QStringList{"pcm_f32le"} << "sine 440" << -12.0;
    QTest::newRow("ffmpeg's 64-bit stereo at -20 dBFS") << "ffmpeg" << QStringList{"pcm_f64le"} << "sine 440" << -20.0;
    // A gain of -200 dB leaves a ten-thousand-millionth of full scale, far under the -90 dB which
    // the test takes as silent.
    QTest::newRow("silence") << "sox" << float32 + QStringList{"-c", "2"} << "sine 440" << -200.0;
}

void TestRealFiles::encoder_floatSources_keepTheirLevel()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, format);
    QFETCH(QString, signal);
    QFETCH(double, gain);
    Fixture f(ProgramDescription::tolvane());
    // The same sound as 16-bit integers, which LAME reads as they are: what the float file must sound like.
    const QStringList synth =
        QStringList{"synth", "4"} + signal.split(' ') + QStringList{"gain", QString::number(gain)};
    // Repeatable (-R): both syntheses of noise draw the same numbers.
    const qsizetype channelsAt = format.indexOf("-c");
    const QString channels = channelsAt >= 0 ? format.at(channelsAt + 1) : QStringLiteral("2");
    QVERIFY(
        make("sox", QStringList{"-R", "-n", "-r", "44100", "-c", channels, "-b", "16", f.path("integer.wav")} + synth));
    if (tool == "sox") {
        QVERIFY(
            make("sox", QStringList{"-R", "-n", "-r", "44100"} + format + QStringList{f.path("float.wav")} + synth));
    } else {
        // ffmpeg converts the integer file rather than making its own tone, so both sources hold
        // the same sound.
        QVERIFY(make("ffmpeg",
                     {"-loglevel", "error", "-i", f.path("integer.wav"), "-c:a", format.first(), f.path("float.wav")}));
    }
    QVERIFY(f.fileList.AddFile(f.path("float.wav")));
    QVERIFY(f.fileList.AddFile(f.path("integer.wav")));
    f.controller.ActionDecodeExecute();
    QCOMPARE(f.run().DoneCount(), 2);

    // Both MP3s are measured in the same way, so what LAME itself does to the level falls out of
    // the comparison.
    const auto [floatPeak, floatRms] = mp3Levels(f.path("float.mp3"));
    const auto [integerPeak, integerRms] = mp3Levels(f.path("integer.mp3"));
    if (gain < -100) {
        // Silence stays silence, not the noise LAME makes of a float file scaled by 1/0.
        QVERIFY2(floatPeak < -90, qPrintable(QString::number(floatPeak)));
        // Silence ends the test here: a comparison of levels so far down would say nothing about
        // the scaling.
        return;
    }
    const QString measured = QString("float %1/%2 dB, integer %3/%4 dB")
                                 .arg(floatPeak, 0, 'f', 2)
                                 .arg(floatRms, 0, 'f', 2)
                                 .arg(integerPeak, 0, 'f', 2)
                                 .arg(integerRms, 0, 'f', 2);
    // Peak and RMS are both compared: a wrong scale moves the two together, while clipping may
    // change one more than the other.
    QVERIFY2(std::abs(floatRms - integerRms) < 0.2 && std::abs(floatPeak - integerPeak) < 0.2, qPrintable(measured));
    // Only a sine has its peak at the gain asked for, so at -12 the peak must lie between -12.5
    // and -11.5 dB. For noise the comparison with the integer file has to do.
    if (signal.startsWith("sine")) {
        // LAME itself takes about 0.45 dB off any source's peak; a float file read at full scale gained 12-20 dB.
        QVERIFY2(std::abs(floatPeak - gain) < 0.5, qPrintable(measured));
    }
    // The length is whole, too.
    const double seconds = mp3Seconds(f.path("float.mp3"));
    QVERIFY2(seconds >= 4 && seconds < 4.2, qPrintable(QString::number(seconds)));
}

void TestRealFiles::decoder_taggedMp3sConvert_aacWithFrameLookalikesFails()
{
    Fixture f(ProgramDescription::mirrosk());
    const QString wav = f.path("source.wav");
    TestSupport::writeWav(wav, 3);
    // LAME's own ID3v1 tag, an APE tag and a Lyrics3 tag after the frames, and ffmpeg's encoder with its ID3v2.
    QVERIFY(make("lame", {"--quiet", "--id3v1-only", "--tt", "Title", wav, f.path("id3v1.mp3")}));
    QVERIFY(make("lame", {"--quiet", "-b", "192", wav, f.path("ape.mp3")}));
    QByteArray ape = readAll(f.path("ape.mp3"));
    const QByteArray item = TestSupport::littleEndian(5, 4) + QByteArray(4, '\0') + "Title" + '\0' + "Hello";
    const auto apeBlock = [&](quint32 flags) {
        return QByteArray("APETAGEX") + TestSupport::littleEndian(2000, 4) +
               TestSupport::littleEndian(quint32(item.size() + 32), 4) + TestSupport::littleEndian(1, 4) +
               TestSupport::littleEndian(flags, 4) + QByteArray(8, '\0');
    };
    ape += apeBlock(0xA0000000) + item + apeBlock(0x80000000);
    ape += QByteArray("LYRICSBEGIN") + "IND0000210" + "000021LYRICS200";
    QVERIFY(writeAll(f.path("ape.mp3"), ape));
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-c:a", "libmp3lame", "-metadata", "title=T",
                            f.path("ffmpeg.mp3")}));
    // An AAC stream whose frames hold what passes for two MPEG Layer II frames, and the same frames amid noise
    // that is no AAC either: LAME would "decode" a few frames of each and end with status 0.
    const QByteArray layer2 = QByteArray::fromHex("fffd1000") + QByteArray(100, '\x11');
    QByteArray noise(110000, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &byte : noise)
        byte = char(random.bounded(256) & 0x7f);
    QByteArray lookalike = noise;
    lookalike.replace(5000, 2 * 104, layer2 + layer2);
    QVERIFY(writeAll(f.path("aac.mp3"), QByteArray::fromHex("fff15080") + lookalike));
    QVERIFY(writeAll(f.path("frames in noise.mp3"), lookalike));
    for (const char *name : {"id3v1.mp3", "ape.mp3", "ffmpeg.mp3", "aac.mp3", "frames in noise.mp3"})
        QVERIFY(f.fileList.AddFile(f.path(name)));

    f.controller.ActionDecodeExecute();
    QCOMPARE(f.run().DoneCount(), 3);
    for (const char *name : {"id3v1", "ape", "ffmpeg"}) {
        const qint64 frames = TestSupport::wavFrames(f.path(QString(name) + ".wav"));
        QVERIFY2(qAbs(frames - 3 * 44100) < 1152 * 2, qPrintable(QString(name) + ' ' + QString::number(frames)));
    }
    QCOMPARE(f.reason("aac.mp3"), QString("not MPEG audio (a raw AAC stream)"));
    QVERIFY2(f.reason("frames in noise.mp3").startsWith("not MPEG audio: its frames cover only "),
             qPrintable(f.reason("frames in noise.mp3")));
    QCOMPARE(f.fileList.rowCount(), 2);
    QVERIFY(QFileInfo::exists(f.path("aac.mp3")) && !QFileInfo::exists(f.path("aac.wav")));
}

// The batch and its converters need an event loop but no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestRealFiles)
#include "tst_realfiles.moc"
