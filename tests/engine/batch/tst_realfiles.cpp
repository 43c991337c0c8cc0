// Files people really have, made by other tools, often under a name that is not what they are, through the real
// LAME with Delete on: a source goes only when its output holds all of it, and every failure says why.

#include "audiotools.h"
#include "batchcontroller.h"
#include "filequeue.h"
#include "mpegaudio.h"
#include "oggpages.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "tglobalvars.h"
#include "wavfile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <sys/inotify.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>
#include <unistd.h>

using TestSupport::make;
using TestSupport::mp3Levels;
using TestSupport::mp3Seconds;
using TestSupport::readAll;
using TestSupport::SessionFixture;
using TestSupport::writeAll;

namespace {

/** A WAV header of the given format, then a second of bytes that sound like nothing in particular. */
QByteArray handMadeWave(int tag, int channels, int bits)
{
    const QByteArray samples(44100 * channels * ((bits + 7) / 8), '\x55');
    return TestSupport::waveHeader(tag, channels, 44100, bits, quint32(samples.size())) + samples;
}

/** A FLAC file's frames without the "fLaC" marker and the metadata blocks before them, as a stream capture has them. */
QByteArray flacFrames(const QByteArray &flac)
{
    // Each block: a byte of the last-block flag and the type, three bytes of length, then the block.
    qsizetype at = 4;
    for (bool last = false; !last && at + 4 <= flac.size();) {
        last = quint8(flac.at(at)) & 0x80;
        at += 4 + qsizetype(qFromBigEndian<quint32>(flac.constData() + at) & 0xFFFFFF);
    }
    return flac.mid(at);
}

/** The line of the run log just before the file's error line: the reason it failed. */
QString reasonFor(const QStringList &log, const QString &errorLine)
{
    const qsizetype at = log.indexOf(errorLine);
    return at > 0 ? log.at(at - 1) : QStringLiteral("<no error line>");
}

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
    void encoder_otherFormats_convertWholeAtTheirLevel();
    void encoder_judgedByContent_notByName();
    void encoder_tagsAndCover_carriedOver();
    void decoder_tagsAndCover_carriedOver();
    void encoder_lengthsHeadersLeaveOpenOrGetWrong();
    void decoder_lowRatesTrailingTagsAndPadding();
    void decoder_tagsAsTaggersWroteThem_carriedOver();
    void sourcesAreOnlyRead();
    void encoder_otherFormatsCutShort_keepTheirOutput();
    void encoder_oggFiles_judgedByTheirPages();
    void outputFolderFull_failsNamingTheCause_data();
    void outputFolderFull_failsNamingTheCause();
};

void TestRealFiles::decoder_onlyMpegAudioConverts()
{
    Fixture f(ProgramDescription::mirrosk());
    const QString wav = f.path("source.wav");
    TestSupport::writeWav(wav, 3);
    QVERIFY(make("lame", {"--quiet", wav, f.path("real.mp3")}));
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-c:a", "aac", "-f", "mp4", f.path("m4a.mp3")}));
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-c:a", "aac", "-f", "adts", f.path("aac.mp3")}));
    QVERIFY(make("oggenc", {"--quiet", wav, "-o", f.path("vorbis.mp3")}));
    QVERIFY(make("opusenc", {"--quiet", wav, f.path("opus.mp3")}));
    QVERIFY(make("flac", {"--silent", wav, "-o", f.path("flac.mp3")}));
    QVERIFY(QFile::copy(wav, f.path("wave.mp3")));
    QByteArray noise(100000, Qt::Uninitialized);
    QRandomGenerator random(5);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QVERIFY(writeAll(f.path("random.mp3"), noise));
    QVERIFY(writeAll(f.path("page.mp3"), "<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n"));
    // LAME's own MP3 cut in the middle: its Info header still announces every frame.
    QVERIFY(writeAll(f.path("cut.mp3"), readAll(f.path("real.mp3")).left(24000)));
    // MPEG-2 AAC, whose sync is a FLAC frame's too; FLAC frames without their header, as a capture writes them.
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-c:a", "aac", "-f", "adts", "-write_mpeg2", "1",
                            f.path("mpeg-2 aac.mp3")}));
    QVERIFY(make("flac", {"--silent", wav, "-o", f.path("whole.flac")}));
    QVERIFY(writeAll(f.path("flac frames.mp3"), flacFrames(readAll(f.path("whole.flac")))));
    // Two encodes joined end to end, at 44.1 kHz and then at 48 kHz.
    QVERIFY(make("sox", {wav, "-r", "48000", f.path("48k.wav")}));
    QVERIFY(make("lame", {"--quiet", f.path("48k.wav"), f.path("48k.mp3")}));
    QVERIFY(writeAll(f.path("two rates.mp3"), readAll(f.path("real.mp3")) + readAll(f.path("48k.mp3"))));

    const QList<std::pair<QString, QString>> failing{
        {"m4a.mp3", "not MPEG audio (an MP4/M4A file)"},
        {"aac.mp3", "not MPEG audio (a raw AAC stream)"},
        {"mpeg-2 aac.mp3", "not MPEG audio (a raw AAC stream)"},
        {"flac frames.mp3", "not MPEG audio (a FLAC stream without its header)"},
        {"two rates.mp3",
         "MPEG audio whose sample rate changes from 44100 to 48000 Hz, which LAME cannot decode whole"},
        {"vorbis.mp3", "not MPEG audio (an Ogg file)"},
        {"opus.mp3", "not MPEG audio (an Ogg file)"},
        {"flac.mp3", "not MPEG audio (a FLAC file)"},
        {"wave.mp3", "not MPEG audio (a WAV file)"},
        {"random.mp3", "not MPEG audio"},
        {"page.mp3", "not MPEG audio (an HTML page)"},
    };
    QStringList kept;
    for (const auto &[name, reason] : failing) {
        QVERIFY(f.fileList.AddFile(f.path(name)));
        kept.append(f.path(name));
    }
    QVERIFY(f.fileList.AddFile(f.path("cut.mp3")));
    QVERIFY(f.fileList.AddFile(f.path("real.mp3")));
    const QByteArray cut = readAll(f.path("cut.mp3"));

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 1);
    QCOMPARE(f.run().FailCount(), int(failing.size()) + 1);
    QVERIFY(!QFileInfo::exists(f.path("real.mp3")));
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("real.wav")) - 3 * 44100) < 1152);
    for (const auto &[name, reason] : failing) {
        QVERIFY2(QFileInfo::exists(f.path(name)), qPrintable(name));
        QVERIFY2(!QFileInfo::exists(f.path(name).replace(".mp3", ".wav")), qPrintable(name));
        QCOMPARE(f.reason(name), reason);
    }
    // The cut file went through LAME, which ended with status 0: its header announces 116 frames, the file holds
    // about half, and what LAME wrote holds all of that. The WAV is kept; the file still fails and stays.
    QCOMPARE(readAll(f.path("cut.mp3")), cut);
    QCOMPARE(f.reason("cut.mp3"), QString("the source holds 1.5 s of the 3.0 s its header announces; the output "
                                          "holds all of it and was kept"));
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("cut.wav")) - 57 * 1152) < 3 * 1152);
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

    f.runBatch();
    QVERIFY2(f.run().FailCount() == 0, qPrintable(f.run().RunLog().join('\n')));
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
    QVERIFY(writeAll(f.path("36-bit.wav"), handMadeWave(1, 2, 36)));
    QVERIFY(writeAll(f.path("45-bit.wav"), handMadeWave(1, 1, 45)));
    TestSupport::writeWav(f.path("whole.wav"), 4);
    TestSupport::writeWav(f.path("silence.wav"), 0);
    // Cut short in a copy: the header promises four seconds, the file holds two.
    QVERIFY(writeAll(f.path("cut short.wav"), readAll(f.path("whole.wav")).left(44 + 2 * 44100 * 4)));
    // A size of 0 with samples after it: LAME takes the 0 and writes an empty MP3.
    QByteArray zeroSize = readAll(f.path("whole.wav"));
    zeroSize.replace(40, 4, QByteArray(4, '\0'));
    QVERIFY(writeAll(f.path("zero size.wav"), zeroSize));
    // A format chunk cut to 8 bytes: the file begins like a WAV file, yet says nothing of its samples.
    QByteArray damaged = readAll(f.path("whole.wav"));
    damaged.replace(16, 4, TestSupport::littleEndian(8, 4));
    QVERIFY(writeAll(f.path("damaged header.wav"), damaged));
    // AAC in a WAV file, as ffmpeg writes it when asked: LAME reads the coded bytes as samples, and FFmpeg cannot
    // take its frames apart either.
    QVERIFY(make("ffmpeg", {"-v", "quiet", "-i", f.path("whole.wav"), "-c:a", "aac", f.path("aac.wav")}));
    const QList<std::pair<QString, QString>> failing{
        {"aac.wav", "the WAV file's audio is coded as 0x00FF, which LAME's reader cannot decode (it would read it as "
                    "noise); convert it with ffmpeg first"},
        {"damaged header.wav",
         "the WAV header is damaged: its format chunk is missing, cut short or after the samples"},
        {"36-bit.wav", "36-bit samples: LAME reads 8 to 32 bits"},
        {"45-bit.wav", "45-bit samples: LAME reads 8 to 32 bits"},
        {"zero size.wav", "the output holds 0.0 s of the 4.0 s in the source"},
        // LAME would make an MP3 of one header frame of it, which players refuse.
        {"silence.wav", "the source holds no audio"},
    };
    for (const auto &[name, reason] : failing)
        QVERIFY(f.fileList.AddFile(f.path(name)));
    QVERIFY(f.fileList.AddFile(f.path("cut short.wav")));
    QVERIFY(f.fileList.AddFile(f.path("whole.wav")));

    f.runBatch();
    for (const auto &[name, reason] : failing) {
        QVERIFY2(QFileInfo::exists(f.path(name)), qPrintable(name));
        QVERIFY2(!QFileInfo::exists(f.path(name).replace(".wav", ".mp3")), qPrintable(name));
        QCOMPARE(f.reason(name), reason);
    }
    // The MP3 of a file cut short of its header holds all the file has: it is kept, the source too.
    QCOMPARE(f.reason("cut short.wav"), QString("the source holds 2.0 s of the 4.0 s its header announces; the output "
                                                "holds all of it and was kept"));
    QVERIFY(QFileInfo::exists(f.path("cut short.wav")));
    const double kept = mp3Seconds(f.path("cut short.mp3"));
    QVERIFY2(kept >= 2.0 && kept < 2.2, qPrintable(QString::number(kept)));
    QCOMPARE(f.run().FailCount(), int(failing.size()) + 1);
    QCOMPARE(f.run().DoneCount(), 1);
    QVERIFY(!QFileInfo::exists(f.path("whole.wav")));
    QCOMPARE(f.fileList.count(), failing.size() + 1);
}

void TestRealFiles::folderAtTheOutput_isNoFileToOverwrite()
{
    Fixture f(ProgramDescription::tolvane());
    f.add("song.wav", 0.5);
    QVERIFY(QDir(f.dir.path()).mkdir("song.mp3"));
    QVERIFY(writeAll(f.path("song.mp3/inside.txt"), "keep me"));

    f.runBatch();
    QCOMPARE(f.host.questions, QStringList{"view log"}); // no "Overwrite file?" for a folder
    QCOMPARE(f.run().FailCount(), 1);
    QVERIFY(QFileInfo::exists(f.path("song.wav")));
    QCOMPARE(readAll(f.path("song.mp3/inside.txt")), QByteArray("keep me"));
    QCOMPARE(f.reason("song.wav"), QString("the converted file could not be put in place: Is a directory"));
}

void TestRealFiles::encoder_floatSources_keepTheirLevel_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<double>("gain");
    const QStringList float32{"-e", "floating-point", "-b", "32"};
    const QStringList float64{"-e", "floating-point", "-b", "64"};
    QTest::newRow("32-bit stereo sine at -12 dBFS") << "sox" << float32 + QStringList{"-c", "2"} << "sine 440" << -12.0;
    QTest::newRow("64-bit mono pink noise at -20 dBFS")
        << "sox" << float64 + QStringList{"-c", "1"} << "pinknoise" << -20.0;
    QTest::newRow("32-bit mono sine at -20 dBFS") << "sox" << float32 + QStringList{"-c", "1"} << "sine 1000" << -20.0;
    // ffmpeg's float WAV: the plain format tag, no PEAK chunk.
    QTest::newRow("ffmpeg's 32-bit stereo at -12 dBFS") << "ffmpeg" << QStringList{"pcm_f32le"} << "sine 440" << -12.0;
    QTest::newRow("ffmpeg's 64-bit stereo at -20 dBFS") << "ffmpeg" << QStringList{"pcm_f64le"} << "sine 440" << -20.0;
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
        QVERIFY(make("ffmpeg",
                     {"-loglevel", "error", "-i", f.path("integer.wav"), "-c:a", format.first(), f.path("float.wav")}));
    }
    QVERIFY(f.fileList.AddFile(f.path("float.wav")));
    QVERIFY(f.fileList.AddFile(f.path("integer.wav")));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 2);

    const auto [floatPeak, floatRms] = mp3Levels(f.path("float.mp3"));
    const auto [integerPeak, integerRms] = mp3Levels(f.path("integer.mp3"));
    if (gain < -100) {
        // Silence stays silence, not the noise LAME makes of a float file scaled by 1/0.
        QVERIFY2(floatPeak < -90, qPrintable(QString::number(floatPeak)));
        return;
    }
    const QString measured = QString("float %1/%2 dB, integer %3/%4 dB")
                                 .arg(floatPeak, 0, 'f', 2)
                                 .arg(floatRms, 0, 'f', 2)
                                 .arg(integerPeak, 0, 'f', 2)
                                 .arg(integerRms, 0, 'f', 2);
    QVERIFY2(std::abs(floatRms - integerRms) < 0.2 && std::abs(floatPeak - integerPeak) < 0.2, qPrintable(measured));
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
    ape += TestSupport::apeTag("Title", "Hello");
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

    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 3);
    for (const char *name : {"id3v1", "ape", "ffmpeg"}) {
        const qint64 frames = TestSupport::wavFrames(f.path(QString(name) + ".wav"));
        QVERIFY2(qAbs(frames - 3 * 44100) < 1152 * 2, qPrintable(QString(name) + ' ' + QString::number(frames)));
    }
    QCOMPARE(f.reason("aac.mp3"), QString("not MPEG audio (a raw AAC stream)"));
    QVERIFY2(f.reason("frames in noise.mp3").startsWith("not MPEG audio: its frames cover only "),
             qPrintable(f.reason("frames in noise.mp3")));
    QCOMPARE(f.fileList.count(), 2);
    QVERIFY(QFileInfo::exists(f.path("aac.mp3")) && !QFileInfo::exists(f.path("aac.wav")));
}

void TestRealFiles::encoder_otherFormats_convertWholeAtTheirLevel()
{
    Fixture f(ProgramDescription::tolvane());
    const QString wav = f.path("source.wav");
    constexpr double Seconds = 3;
    QVERIFY(make("sox",
                 {"-R", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "3", "sine", "440", "gain", "-12"}));
    // The formats LAME reads through libsndfile, as the tools people have write them; the float-coded ones too.
    const QList<std::pair<QString, QStringList>> formats{
        {"flac", {"flac", "--silent", wav, "-o", f.path("flac16.flac")}},
        {"flac24", {"sox", wav, "-b", "24", "-r", "48000", f.path("flac24.flac")}},
        {"aiff", {"sox", wav, f.path("aiff.aiff")}},
        {"aifc", {"sox", wav, "-e", "floating-point", f.path("float aifc.aifc")}},
        {"ogg", {"oggenc", "--quiet", wav, "-o", f.path("vorbis.ogg")}},
        {"opus", {"opusenc", "--quiet", wav, f.path("opus.opus")}},
        {"caf", {"sox", wav, f.path("caf.caf")}},
        {"w64", {"sox", wav, f.path("w64.w64")}},
        {"au", {"sox", wav, f.path("au.au")}},
    };
    QStringList outputs;
    for (const auto &[name, command] : formats) {
        QVERIFY2(make(command.first(), command.mid(1)), qPrintable(name));
        const QString source = command.last();
        QVERIFY2(f.fileList.AddFile(source), qPrintable(source));
        outputs.append(QString(source).replace(QRegularExpression("\\.[a-z0-9]+$"), ".mp3"));
    }
    QVERIFY(f.fileList.AddFile(wav));
    f.runBatch();
    QVERIFY2(f.run().FailCount() == 0, qPrintable(f.run().RunLog().join('\n')));
    QCOMPARE(f.run().DoneCount(), int(formats.size()) + 1);
    const auto [referencePeak, referenceRms] = mp3Levels(f.path("source.mp3"));
    for (const QString &output : outputs) {
        const double seconds = mp3Seconds(output);
        QVERIFY2(seconds >= Seconds && seconds < Seconds + 0.2, qPrintable(output + ' ' + QString::number(seconds)));
        const auto [peak, rms] = mp3Levels(output);
        QVERIFY2(std::abs(peak - referencePeak) < 0.5 && std::abs(rms - referenceRms) < 0.5,
                 qPrintable(QString("%1: %2/%3 dB against %4/%5 dB")
                                .arg(output)
                                .arg(peak, 0, 'f', 2)
                                .arg(rms, 0, 'f', 2)
                                .arg(referencePeak, 0, 'f', 2)
                                .arg(referenceRms, 0, 'f', 2)));
    }
}

void TestRealFiles::encoder_judgedByContent_notByName()
{
    Fixture f(ProgramDescription::tolvane());
    TestSupport::writeWav(f.path("real.wav"), 2);
    QVERIFY(make("flac", {"--silent", f.path("real.wav"), "-o", f.path("flac named.wav")}));
    QVERIFY(QFile::rename(f.path("real.wav"), f.path("wave named.flac")));
    QByteArray noise(50000, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QVERIFY(writeAll(f.path("noise.flac"), noise));
    // Six channels are mixed to two, whatever the name.
    QVERIFY(TestSupport::writeWav(f.path("six channels.flac"), 2, 44100, 6) > 0);
    // Kinds LAME's reader takes, which it cannot open: a FLAC file cut within its header, a CAF file cut in half
    // (its data chunk tells its size, which the file no longer holds).
    QVERIFY(writeAll(f.path("cut header.flac"), readAll(f.path("flac named.wav")).left(30)));
    QVERIFY(make("sox", {f.path("wave named.flac"), f.path("whole.caf")}));
    const QByteArray caf = readAll(f.path("whole.caf"));
    QVERIFY(writeAll(f.path("cut.caf"), caf.left(caf.size() / 2)));
    // FLAC frames without their header, as a capture writes them, and AAC whose sync is a FLAC frame's too, under
    // a FLAC file's name.
    QVERIFY(writeAll(f.path("frames.flac"), flacFrames(readAll(f.path("flac named.wav")))));
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", f.path("wave named.flac"), "-c:a", "aac", "-f", "adts",
                            "-write_mpeg2", "1", f.path("mpeg-2 aac.flac")}));
    // A whole FLAC frame header (16-bit stereo at 44.1 kHz, frame 0, its CRC-8 right), then noise for its audio.
    QVERIFY(writeAll(f.path("damaged frames.flac"), QByteArray::fromHex("fff8c9880023") + noise));
    for (const char *name : {"flac named.wav", "wave named.flac", "noise.flac", "six channels.flac", "cut header.flac",
                             "cut.caf", "frames.flac", "mpeg-2 aac.flac", "damaged frames.flac"})
        QVERIFY(f.fileList.AddFile(f.path(name)));

    f.runBatch();
    // FFmpeg tells the FLAC frames from the AAC frames whose sync they share, and decodes each as what it is.
    QCOMPARE(f.run().DoneCount(), 5);
    for (const char *name : {"flac named.mp3", "wave named.mp3", "six channels.mp3", "frames.mp3", "mpeg-2 aac.mp3"}) {
        const double seconds = mp3Seconds(f.path(name));
        QVERIFY2(seconds >= 2 && seconds < 2.2, qPrintable(QString(name) + ' ' + QString::number(seconds)));
    }
    QCOMPARE(f.reason("noise.flac"), QString("not audio LAME reads"));
    QCOMPARE(f.reason("cut header.flac"),
             QString("a FLAC file that LAME's reader cannot open: it is damaged or cut short"));
    // What LAME's reader cannot open, FFmpeg decodes as far as it goes: kept as that, and the file fails.
    QCOMPARE(f.reason("cut.caf"), QString("the source breaks off after 1.0 s (it ends inside a frame of its audio); "
                                          "the output holds all of it before that and was kept"));
    const QString damagedFrames = f.reason("damaged frames.flac");
    QVERIFY2(QRegularExpression("^a FLAC stream without its header that cannot be decoded: it is damaged or cut short "
                                "\\(.+\\)$")
                 .match(damagedFrames)
                 .hasMatch(),
             qPrintable(damagedFrames));
    QVERIFY(QFileInfo::exists(f.path("noise.flac")) && !QFileInfo::exists(f.path("noise.mp3")));
    QVERIFY(!QFileInfo::exists(f.path("damaged frames.mp3")));
}

namespace {

/** A float WAV of a quiet sine, with one sample replaced. */
QByteArray floatWaveWith(float odd)
{
    QByteArray samples;
    for (int i = 0; i < 44100; ++i) {
        float value = i == 1000 ? odd : 0.25f * float(std::sin(i * 0.0627));
        samples.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    return TestSupport::waveHeader(3, 1, 44100, 32, quint32(samples.size())) + samples;
}

/** An ID3v2.4 tag with a footer, as taggers append one after the audio; sizes stay below 128, one sync-safe byte. */
QByteArray appendedId3v24(const QByteArray &title)
{
    const auto size = [](qsizetype bytes) {
        return QByteArray(3, '\0') + char(bytes);
    };
    const QByteArray frame = "TIT2" + size(title.size() + 1) + QByteArray(2, '\0') + '\3' + title;
    const QByteArray flags = QByteArray::fromHex("040010"); // version 4.0, a footer
    return "ID3" + flags + size(frame.size()) + frame + "3DI" + flags + size(frame.size());
}

/** A small PNG picture: its bytes must arrive unchanged. */
QByteArray pngCover()
{
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGP4zwAE/xkgFAAb8gP91pbyKwAAAABJRU5ErkJggg==");
}

QString text(const TagLib::String &value)
{
    return QString::fromStdWString(value.toWString());
}

} // namespace

void TestRealFiles::encoder_tagsAndCover_carriedOver()
{
    Fixture f(ProgramDescription::tolvane());
    const QString wav = f.path("plain.wav");
    TestSupport::writeWav(wav, 1);
    // In a folder of its own: beside the sources, it would be the plain one's cover.
    QVERIFY(QDir(f.dir.path()).mkdir("art"));
    QVERIFY(writeAll(f.path("art/cover.png"), pngCover()));
    const QString title = QString::fromUtf8("Καλημέρα — café");
    QVERIFY(
        make("flac", {"--silent", wav, "-o", f.path("tagged.flac"), "--tag=TITLE=" + title, "--tag=ARTIST=Ärzte",
                      "--tag=ALBUM=Album", "--tag=ALBUMARTIST=Various", "--tag=TRACKNUMBER=3", "--tag=TRACKTOTAL=12",
                      "--tag=DISCNUMBER=1", "--tag=DISCTOTAL=2", "--tag=DATE=1999", "--tag=GENRE=Jazz",
                      "--tag=COMPOSER=Someone", "--picture=3||front||" + f.path("art/cover.png")}));
    // A WAV with a LIST/INFO title, as ffmpeg writes it; an AIFF with an ID3 tag.
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-metadata", "title=Info title", "-metadata",
                            "artist=Info artist", f.path("info.wav")}));
    QVERIFY(make("ffmpeg", {"-loglevel", "error", "-i", wav, "-write_id3v2", "1", "-metadata", "title=Aiff title",
                            f.path("id3.aiff")}));
    for (const char *name : {"tagged.flac", "info.wav", "id3.aiff", "plain.wav"})
        QVERIFY(f.fileList.AddFile(f.path(name)));
    // Whatever the locale: LAME's own tag switches would lose the Greek and the "é" under C.
    const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    std::setlocale(LC_ALL, "C");
    f.runBatch();
    if (hadLocale)
        qputenv("LC_ALL", locale);
    else
        qunsetenv("LC_ALL");
    std::setlocale(LC_ALL, "");
    QCOMPARE(f.run().DoneCount(), 4);

    TagLib::MPEG::File tagged(QFile::encodeName(f.path("tagged.mp3")).constData());
    QVERIFY(tagged.hasID3v2Tag());
    TagLib::ID3v2::Tag *tag = tagged.ID3v2Tag();
    QCOMPARE(tag->header()->majorVersion(), 3u);
    QCOMPARE(text(tag->title()), title);
    QCOMPARE(text(tag->artist()), QString::fromUtf8("Ärzte"));
    const TagLib::PropertyMap properties = tag->properties();
    QCOMPARE(text(properties["ALBUMARTIST"].front()), QString("Various"));
    QCOMPARE(text(properties["TRACKNUMBER"].front()), QString("3/12"));
    QCOMPARE(text(properties["DISCNUMBER"].front()), QString("1/2"));
    QCOMPARE(tag->year(), 1999u);
    QCOMPARE(text(tag->genre()), QString("Jazz"));
    QCOMPARE(text(properties["COMPOSER"].front()), QString("Someone"));
    const TagLib::ID3v2::FrameList pictures = tag->frameList("APIC");
    QCOMPARE(pictures.size(), 1u);
    const auto *cover = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
    QVERIFY(cover);
    QCOMPARE(cover->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    QCOMPARE(QByteArray(cover->picture().data(), int(cover->picture().size())), pngCover());
    // LAME's Info frame still comes first after the tag, and says the length.
    QVERIFY(mp3Seconds(f.path("tagged.mp3")) >= 1);

    TagLib::MPEG::File info(QFile::encodeName(f.path("info.mp3")).constData());
    QCOMPARE(text(info.ID3v2Tag()->title()), QString("Info title"));
    QCOMPARE(text(info.ID3v2Tag()->artist()), QString("Info artist"));
    TagLib::MPEG::File aiff(QFile::encodeName(f.path("id3.mp3")).constData());
    QCOMPARE(text(aiff.ID3v2Tag()->title()), QString("Aiff title"));
    // No tags in, no tags out.
    TagLib::MPEG::File plain(QFile::encodeName(f.path("plain.mp3")).constData());
    QVERIFY(!plain.hasID3v2Tag() && !plain.hasID3v1Tag());
}

void TestRealFiles::decoder_tagsAndCover_carriedOver()
{
    Fixture f(ProgramDescription::mirrosk());
    const QString wav = f.path("source.wav");
    TestSupport::writeWav(wav, 1);
    QVERIFY(writeAll(f.path("cover.png"), pngCover()));
    QVERIFY(make("lame", {"--quiet", "--id3v2-only",
                          "--tt",    "Title",
                          "--ta",    "Artist",
                          "--tl",    "Album",
                          "--tn",    "4/9",
                          "--ty",    "2001",
                          "--tg",    "Rock",
                          "--tc",    "A comment",
                          "--ti",    f.path("cover.png"),
                          wav,       f.path("tagged.mp3")}));
    QVERIFY(make("lame", {"--quiet", "--id3v1-only", "--tt", "Old title", wav, f.path("v1.mp3")}));
    QVERIFY(f.fileList.AddFile(f.path("tagged.mp3")));
    QVERIFY(f.fileList.AddFile(f.path("v1.mp3")));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 2);

    TagLib::RIFF::WAV::File tagged(QFile::encodeName(f.path("tagged.wav")).constData());
    QVERIFY(tagged.hasInfoTag() && tagged.hasID3v2Tag());
    QCOMPARE(text(tagged.InfoTag()->title()), QString("Title"));
    QCOMPARE(text(tagged.InfoTag()->artist()), QString("Artist"));
    QCOMPARE(text(tagged.InfoTag()->album()), QString("Album"));
    QCOMPARE(tagged.InfoTag()->track(), 4u);
    QCOMPARE(tagged.InfoTag()->year(), 2001u);
    QCOMPARE(text(tagged.InfoTag()->comment()), QString("A comment"));
    const TagLib::ID3v2::FrameList pictures = tagged.ID3v2Tag()->frameList("APIC");
    QCOMPARE(pictures.size(), 1u);
    const auto *cover = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
    QCOMPARE(QByteArray(cover->picture().data(), int(cover->picture().size())), pngCover());
    // The samples are those LAME wrote: the tags go after them.
    QVERIFY(qAbs(TestSupport::wavFrames(f.path("tagged.wav")) - 44100) < 1152 * 2);

    TagLib::RIFF::WAV::File v1(QFile::encodeName(f.path("v1.wav")).constData());
    QCOMPARE(text(v1.InfoTag()->title()), QString("Old title"));
}

void TestRealFiles::encoder_lengthsHeadersLeaveOpenOrGetWrong()
{
    Fixture f(ProgramDescription::tolvane());
    const QString wav = f.path("source.wav");
    QVERIFY(make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "3", "sine", "440"}));
    // flac writing to a pipe cannot go back to its header: "total samples 0", the length unknown.
    QProcess flac;
    flac.setStandardOutputFile(f.path("streamed.flac"));
    flac.start("flac", {"--silent", "-c", wav});
    QVERIFY(flac.waitForFinished(30000) && flac.exitCode() == 0);
    // Headers of no samples: an AU whose data size is 0, an AIFF whose sound chunk holds no frames.
    QVERIFY(writeAll(f.path("empty.au"), QByteArray::fromHex("2e736e640000001800000000000000030000ac4400000001") +
                                             QByteArray(2000, '\x20')));
    const QByteArray comm = "COMM" + QByteArray::fromHex("00000012"
                                                         "0001"
                                                         "00000000"
                                                         "0010"
                                                         "400eac44000000000000");
    const QByteArray ssnd = "SSND" + QByteArray::fromHex("00000008"
                                                         "00000000"
                                                         "00000000");
    QVERIFY(writeAll(f.path("no frames.aiff"), "FORM" + QByteArray::fromHex("0000002e") + "AIFF" + comm + ssnd));
    // Eight samples at 1 Hz: LAME makes 17 s of them.
    QVERIFY(
        make("sox", {"-n", "-r", "1", "-c", "1", "-b", "16", f.path("one hertz.wav"), "synth", "8", "sine", "0.1"}));
    QVERIFY(writeAll(f.path("infinity.wav"), floatWaveWith(std::numeric_limits<float>::infinity())));
    QVERIFY(writeAll(f.path("nan.wav"), floatWaveWith(std::numeric_limits<float>::quiet_NaN())));
    const QList<std::pair<QString, QString>> failing{
        {"empty.au", "the source holds no audio"},
        {"no frames.aiff", "the source holds no audio"},
        {"one hertz.wav", "the output holds 16.9 s, more than the 8.0 s in the source"},
        {"infinity.wav", "its floating-point samples include infinite or undefined values, which LAME would turn "
                         "into silence or noise; it was not converted"},
    };
    for (const auto &[name, reason] : failing)
        QVERIFY(f.fileList.AddFile(f.path(name)));
    QVERIFY(f.fileList.AddFile(f.path("streamed.flac")));
    QVERIFY(f.fileList.AddFile(f.path("nan.wav")));

    f.runBatch();
    for (const auto &[name, reason] : failing) {
        QCOMPARE(f.reason(name), reason);
        QVERIFY2(QFileInfo::exists(f.path(name)), qPrintable(name));
    }
    QCOMPARE(f.run().DoneCount(), 2);
    const double seconds = mp3Seconds(f.path("streamed.mp3"));
    QVERIFY2(seconds >= 3 && seconds < 3.2, qPrintable(QString::number(seconds)));
    // A NaN is no peak: the sine keeps its level of -12 dBFS.
    const double peak = mp3Levels(f.path("nan.mp3")).first;
    QVERIFY2(peak > -13 && peak < -11.5, qPrintable(QString::number(peak)));
}

void TestRealFiles::decoder_lowRatesTrailingTagsAndPadding()
{
    Fixture f(ProgramDescription::mirrosk());
    const QString wav = f.path("source.wav");
    // A length at which LAME's padding at 11 kHz is more than two of the stream's frames.
    QVERIFY(make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "4.6", "sine", "440"}));
    // MPEG-2 and 2.5: 576 samples a frame, LAME's padding still in blocks of 1152.
    for (const char *rate : {"22.05", "11.025", "8"})
        QVERIFY(make("lame", {"--quiet", "-V", "5", "--resample", rate, wav, f.path(QString("vbr %1.mp3").arg(rate))}));
    QVERIFY(make("lame", {"--quiet", "-b", "128", wav, f.path("plain.mp3")}));
    const QByteArray plain = readAll(f.path("plain.mp3"));
    const QByteArray id3v1 = "TAG" + QByteArray(125, ' ');
    QVERIFY(writeAll(f.path("ape then id3v2.4.mp3"), plain + TestSupport::apeTag("Title", "A") + appendedId3v24("B")));
    QVERIFY(writeAll(f.path("zeros then id3v1.mp3"), plain + QByteArray(30000, '\0') + id3v1));
    // Fraunhofer's VBRI header in the first frame, announcing every frame of a file cut in half. LAME reads no
    // VBRI header and guesses the total from what is left.
    QVERIFY(make("lame", {"--quiet", "-b", "128", "-t", wav, f.path("no info.mp3")}));
    QByteArray vbri = readAll(f.path("no info.mp3"));
    auto first = MpegAudio::findStream(f.path("no info.mp3"));
    QVERIFY(first);
    MpegAudio::walkFrames(f.path("no info.mp3"), *first);
    const QByteArray header = "VBRI" +
                              QByteArray::fromHex("0001"
                                                  "0000"
                                                  "0050") +
                              QByteArray::fromHex(QByteArray::number(vbri.size(), 16).rightJustified(8, '0')) +
                              QByteArray::fromHex(QByteArray::number(first->framesFound, 16).rightJustified(8, '0'));
    vbri.replace(first->firstFrame + 4, 32 + header.size(), QByteArray(32, '\0') + header);
    QVERIFY(writeAll(f.path("vbri cut.mp3"), vbri.left(vbri.size() / 2)));
    QVERIFY(writeAll(f.path("xing cut.mp3"), plain.left(plain.size() / 2)));
    const QStringList converting{"vbr 22.05.mp3", "vbr 11.025.mp3", "vbr 8.mp3", "ape then id3v2.4.mp3",
                                 "zeros then id3v1.mp3"};
    for (const QString &name : converting + QStringList{"vbri cut.mp3", "xing cut.mp3"})
        QVERIFY(f.fileList.AddFile(f.path(name)));

    f.runBatch();
    QVERIFY2(f.run().DoneCount() == int(converting.size()), qPrintable(f.run().RunLog().join('\n')));
    for (const QString &name : converting) {
        const qint64 frames = TestSupport::wavFrames(f.path(name).replace(".mp3", ".wav"));
        const double seconds =
            double(frames) / (name.startsWith("vbr ") ? name.mid(4, name.size() - 8).toDouble() * 1000 : 44100.0);
        QVERIFY2(std::abs(seconds - 4.6) < 0.01, qPrintable(name + ' ' + QString::number(seconds)));
    }
    // The same cut, whichever header announced the whole: the output is kept, the source fails and stays.
    for (const char *name : {"vbri cut.mp3", "xing cut.mp3"}) {
        QVERIFY2(QRegularExpression("^the source holds 2\\.[34] s of the 4\\.6 s its header announces; the output "
                                    "holds all of it and was kept$")
                     .match(f.reason(name))
                     .hasMatch(),
                 qPrintable(f.reason(name)));
        QVERIFY(QFileInfo::exists(f.path(name)));
        QVERIFY(TestSupport::wavFrames(f.path(name).replace(".mp3", ".wav")) > 44100);
    }
}

namespace {

/** An ID3v2.3 frame: its size in plain bytes, no flags. */
QByteArray id3v23Frame(const QByteArray &id, const QByteArray &data)
{
    QByteArray size(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), size.data());
    return id + size + QByteArray(2, '\0') + data;
}

QByteArray id3v23Tag(const QByteArray &frames)
{
    QByteArray size(4, '\0');
    for (int i = 3, value = int(frames.size()); i >= 0; --i, value >>= 7)
        size[i] = char(value & 0x7f);
    return "ID3" + QByteArray::fromHex("030000") + size + frames;
}

QByteArray latin1(const QByteArray &text)
{
    return '\0' + text;
}

QByteArray id3v1(const QByteArray &title, const QByteArray &album, const QByteArray &year)
{
    const auto field = [](const QByteArray &text, int size) {
        return text.leftJustified(size, '\0', true);
    };
    return "TAG" + field(title, 30) + field({}, 30) + field(album, 30) + field(year, 4) + field({}, 30) + '\xff';
}

/** What ffprobe reads of a file's tags, and whatever it complained of. */
std::pair<QMap<QString, QString>, QString> probedTags(const QString &path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "format_tags", "-of", "default=noprint_wrappers=1", path});
    probe.waitForFinished(30000);
    QMap<QString, QString> tags;
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QString entry = line.section("TAG:", 1);
        tags.insert(entry.section('=', 0, 0).toLower(), entry.section('=', 1));
    }
    return {tags, QString::fromUtf8(probe.readAllStandardError()).trimmed()};
}

} // namespace

void TestRealFiles::decoder_tagsAsTaggersWroteThem_carriedOver()
{
    Fixture f(ProgramDescription::mirrosk());
    const QString wav = f.path("source.wav");
    TestSupport::writeWav(wav, 1);
    QVERIFY(make("lame", {"--quiet", wav, f.path("plain.mp3")}));
    const QByteArray audio = readAll(f.path("plain.mp3"));
    const QByteArray title = id3v23Frame("TIT2", latin1("Title"));
    const QByteArray artist = id3v23Frame("TPE1", latin1("Artist"));
    const QList<std::pair<QString, QByteArray>> files{
        // Title and artist in the ID3v2 tag, album and year only in the ID3v1 tag.
        {"both tags.mp3", id3v23Tag(title + artist) + audio + id3v1("Old", "Album", "1999")},
        // A frame of size 0 before the title: TagLib stops reading there.
        {"empty frame.mp3", id3v23Tag(id3v23Frame("TPE2", {}) + title + artist) + audio},
        // UTF-16 without its byte-order mark, little-endian as most taggers wrote it.
        {"no bom.mp3", id3v23Tag(id3v23Frame("TIT2", QByteArray("\1T\0i\0t\0l\0e\0", 11)) + artist) + audio},
        // An empty Latin-1 album: written back, it must stay something ffmpeg reads.
        {"empty album.mp3", id3v23Tag(id3v23Frame("TALB", latin1({})) + title + artist) + audio},
    };
    for (const auto &[name, bytes] : files) {
        QVERIFY(writeAll(f.path(name), bytes));
        QVERIFY(f.fileList.AddFile(f.path(name)));
    }
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), int(files.size()));

    for (const auto &[name, bytes] : files) {
        const auto [tags, complaint] = probedTags(f.path(name).replace(".mp3", ".wav"));
        QVERIFY2(complaint.isEmpty(), qPrintable(name + ": " + complaint));
        QCOMPARE(tags.value("title"), QString("Title"));
        QCOMPARE(tags.value("artist"), QString("Artist"));
    }
    const auto both = probedTags(f.path("both tags.wav")).first;
    QCOMPARE(both.value("album"), QString("Album"));
    QCOMPARE(both.value("date"), QString("1999"));
}

void TestRealFiles::sourcesAreOnlyRead()
{
    for (const ProgramDescription &program : {ProgramDescription::tolvane(), ProgramDescription::mirrosk()}) {
        Fixture f(program);
        f.globals.Delete = false;
        const QString wav = f.path("source.wav");
        TestSupport::writeWav(wav, 1);
        const QString source = f.path(program.isEncoder() ? "tagged.flac" : "tagged.mp3");
        QVERIFY(program.isEncoder() ? make("flac", {"--silent", wav, "-o", source, "--tag=TITLE=T"})
                                    : make("lame", {"--quiet", "--tt", "T", wav, source}));
        // Whoever opened the source for writing closes it so, even without writing; the kernel tells, to root too.
        const int watch = ::inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0 && ::inotify_add_watch(watch, QFile::encodeName(source).constData(), IN_CLOSE_WRITE) >= 0);
        QVERIFY(f.fileList.AddFile(source));
        f.runBatch();
        alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
        const auto closedForWriting = ::read(watch, events, sizeof events);
        ::close(watch);
        QCOMPARE(f.run().DoneCount(), 1);
        QCOMPARE(probedTags(f.path("tagged") + program.outputExtension).first.value("title"), QString("T"));
        QVERIFY2(closedForWriting < 0, qPrintable(program.outputExtension));
    }
}

void TestRealFiles::encoder_otherFormatsCutShort_keepTheirOutput()
{
    Fixture f(ProgramDescription::tolvane());
    const QString wav = f.path("whole.wav");
    QVERIFY(make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "4", "pinknoise"}));
    QVERIFY(make("flac", {"--silent", wav, "-o", f.path("whole.flac")}));
    for (const char *kind : {"aiff", "au", "w64"})
        QVERIFY(make("sox", {wav, f.path(QString("whole.") + kind)}));
    QVERIFY(make("oggenc", {"--quiet", wav, "-o", f.path("whole.ogg")}));
    QVERIFY(make("opusenc", {"--quiet", wav, f.path("whole.opus")}));
    // Copied and cut in half: each header still promises four seconds; the Ogg streams promise no length, and
    // break off.
    QMap<QString, QByteArray> cuts;
    for (const char *kind : {"flac", "aiff", "au", "w64", "ogg", "opus"}) {
        const QByteArray bytes = readAll(f.path(QString("whole.") + kind));
        const QString cut = QString("cut-%1.%1").arg(kind);
        cuts.insert(cut, bytes.left(bytes.size() / 2));
        QVERIFY(writeAll(f.path(cut), cuts.value(cut)));
        QVERIFY(f.fileList.AddFile(f.path(cut)));
    }
    f.globals.OutDir = f.path("out/");
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 0);
    for (auto cut = cuts.cbegin(); cut != cuts.cend(); ++cut) {
        const bool ogg = cut.key().endsWith(".ogg") || cut.key().endsWith(".opus");
        const QRegularExpression reason(
            ogg ? "^the source's stream breaks off after ([0-9.]+) s, so the file was cut short; the output holds all "
                  "of it and was kept$"
                : "^the source holds (1\\.9|2\\.0) s of the 4\\.0 s its header announces; the output holds all of "
                  "it and was kept$");
        const QRegularExpressionMatch said = reason.match(f.reason(cut.key()));
        QVERIFY2(said.hasMatch(), qPrintable(cut.key() + ": " + f.reason(cut.key())));
        // Delete is on, and the source stays: it failed.
        QCOMPARE(readAll(f.path(cut.key())), cut.value());
        const double seconds =
            mp3Seconds(f.path("out/" + QString(cut.key()).replace(QRegularExpression("\\..*$"), ".mp3")));
        // Half an Ogg file's bytes hold what its pages hold (Opus's first pages hold less sound): what it says.
        const double held = ogg ? said.captured(1).toDouble() : 2.0;
        QVERIFY2(held > 0.5 && seconds > held - 0.2 && seconds < held + 0.2,
                 qPrintable(cut.key() + ": " + QString::number(seconds)));
    }
}

void TestRealFiles::encoder_oggFiles_judgedByTheirPages()
{
    Fixture f(ProgramDescription::tolvane());
    const QString wav = f.path("whole.wav");
    QVERIFY(make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "3", "pinknoise"}));
    QVERIFY(make("oggenc", {"--quiet", wav, "-o", f.path("whole.ogg")}));
    QVERIFY(make("opusenc", {"--quiet", wav, f.path("whole.opus")}));
    const QByteArray vorbis = readAll(f.path("whole.ogg"));
    // A tag some taggers append after the last page, and two streams one after the other (ffmpeg decodes both,
    // LAME's reader only the first).
    QVERIFY(writeAll(f.path("tagged.ogg"), vorbis + "TAG" + QByteArray(125, ' ')));
    QVERIFY(writeAll(f.path("chained.ogg"), vorbis + vorbis));
    QVERIFY(writeAll(f.path("chained opus.opus"), readAll(f.path("whole.opus")).repeated(3)));
    // Streams some muxers and captures end without the end-of-stream flag, whole all the same; one of them cut
    // within its last page.
    QVERIFY(writeAll(f.path("open.ogg"), TestSupport::withoutEndFlag(vorbis)));
    QVERIFY(writeAll(f.path("open opus.opus"), TestSupport::withoutEndFlag(readAll(f.path("whole.opus")))));
    const QByteArray openCut = TestSupport::withoutEndFlag(vorbis).chopped(200);
    QVERIFY(writeAll(f.path("open cut.ogg"), openCut));
    for (const char *name :
         {"whole.ogg", "tagged.ogg", "chained.ogg", "chained opus.opus", "open.ogg", "open opus.opus", "open cut.ogg"})
        QVERIFY(f.fileList.AddFile(f.path(name)));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 4);
    const QList<std::pair<QString, QString>> whole{{"whole.ogg", "whole.mp3"},
                                                   {"tagged.ogg", "tagged.mp3"},
                                                   {"open.ogg", "open.mp3"},
                                                   {"open opus.opus", "open opus.mp3"}};
    for (const auto &[source, output] : whole) {
        const double seconds = mp3Seconds(f.path(output));
        QVERIFY2(seconds >= 3 && seconds < 3.2, qPrintable(output + ' ' + QString::number(seconds)));
        // Delete is on: a source goes once its output holds all of it.
        QVERIFY2(!QFileInfo::exists(f.path(source)), qPrintable(source));
    }
    const QRegularExpression brokenOff("^the source's stream breaks off after ([0-9.]+) s, so the file was cut short; "
                                       "the output holds all of it and was kept$");
    const QRegularExpressionMatch said = brokenOff.match(f.reason("open cut.ogg"));
    QVERIFY2(said.hasMatch(), qPrintable(f.reason("open cut.ogg")));
    QCOMPARE(readAll(f.path("open cut.ogg")), openCut);
    const double kept = mp3Seconds(f.path("open cut.mp3"));
    QVERIFY2(kept > said.captured(1).toDouble() - 0.2 && kept < said.captured(1).toDouble() + 0.2,
             qPrintable(QString::number(kept)));
    const QString chained = "the Ogg file holds %1 streams one after another, and LAME reads only the first; convert "
                            "it to FLAC first, as in \"ffmpeg -i in.ogg out.flac\"";
    QCOMPARE(f.reason("chained.ogg"), chained.arg(2));
    QCOMPARE(f.reason("chained opus.opus"), chained.arg(3));
    QVERIFY(!QFileInfo::exists(f.path("chained.mp3")));
    QCOMPARE(readAll(f.path("chained.ogg")), vorbis + vorbis);
}

void TestRealFiles::outputFolderFull_failsNamingTheCause_data()
{
    QTest::addColumn<QString>("mountOptions");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full") << "size=64k"
                          << "LAME could not write the output in \"%1/\": No space left on device";
    // A folder no file can be made in is found before anything starts.
    QTest::newRow("read-only") << "size=64k,ro"
                               << "refused: Read-only file system";
}

void TestRealFiles::outputFolderFull_failsNamingTheCause()
{
    QFETCH(QString, mountOptions);
    QFETCH(QString, reason);
    if (::geteuid() != 0)
        QSKIP("a file system small enough to fill takes root to mount");
    QTemporaryDir small;
    if (!make("mount", {"-t", "tmpfs", "-o", mountOptions, "tmpfs", small.path()}))
        QSKIP("tmpfs cannot be mounted here");
    const auto unmount = qScopeGuard([&] { make("umount", {small.path()}); });
    for (const ProgramDescription &program : {ProgramDescription::tolvane(), ProgramDescription::mirrosk()}) {
        Fixture f(program);
        f.globals.OutDir = small.path() + '/';
        const QString wav = f.path("source.wav");
        TestSupport::writeWav(wav, 5);
        const QString source = program.isEncoder() ? wav : f.path("source.mp3");
        if (!program.isEncoder())
            QVERIFY(make("lame", {"--quiet", "-b", "320", wav, source}));
        const QByteArray bytes = readAll(source);
        QVERIFY(f.fileList.AddFile(source));
        f.runBatch();
        if (reason.startsWith("refused: "))
            QCOMPARE(f.host.refusalReasons, QStringList{reason.mid(9)});
        else
            QCOMPARE(f.reason(QFileInfo(source).fileName()), reason.arg(small.path()));
        QCOMPARE(readAll(source), bytes);
        QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

QTEST_GUILESS_MAIN(TestRealFiles)
#include "tst_realfiles.moc"
