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
    const QByteArray samples(44100 * channels * ((bits + 7) / 8), '\x55');
    return TestSupport::waveHeader(tag, channels, 44100, bits, quint32(samples.size())) + samples;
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
        QVERIFY(f.fileList.AddFile(f.path(name)));
        kept.append(f.path(name));
    }
    QVERIFY(f.fileList.AddFile(f.path("cut.mp3")));
    QVERIFY(f.fileList.AddFile(f.path("real.mp3")));
    const QByteArray cut = readAll(f.path("cut.mp3"));

    f.controller.ActionDecodeExecute();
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
    TestSupport::writeWav(f.path("three channels.wav"), 1, 44100, 3);
    QVERIFY(writeAll(f.path("36-bit.wav"), handMadeWave(1, 2, 36)));
    QVERIFY(writeAll(f.path("45-bit.wav"), handMadeWave(1, 1, 45)));
    QVERIFY(writeAll(f.path("three channels of doubles.wav"), handMadeWave(3, 3, 64)));
    TestSupport::writeWav(f.path("whole.wav"), 4);
    // Cut short in a copy: the header promises four seconds, the file holds two.
    QVERIFY(writeAll(f.path("cut short.wav"), readAll(f.path("whole.wav")).left(44 + 2 * 44100 * 4)));
    // A size of 0 with samples after it: LAME takes the 0 and writes an empty MP3.
    QByteArray zeroSize = readAll(f.path("whole.wav"));
    zeroSize.replace(40, 4, QByteArray(4, '\0'));
    QVERIFY(writeAll(f.path("zero size.wav"), zeroSize));
    const QList<std::pair<QString, QString>> failing{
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
    QCOMPARE(f.run().DoneCount(), 2);
    QVERIFY(!QFileInfo::exists(f.path("whole.wav")));
    QVERIFY(QFileInfo(f.path("silence.mp3")).size() > 0);
    QCOMPARE(f.fileList.rowCount(), failing.size() + 1);
}

void TestRealFiles::folderAtTheOutput_isNoFileToOverwrite()
{
    Fixture f(ProgramDescription::tolvane());
    f.add("song.wav", 0.5);
    QVERIFY(QDir(f.dir.path()).mkdir("song.mp3"));
    QVERIFY(writeAll(f.path("song.mp3/inside.txt"), "keep me"));

    f.controller.ActionDecodeExecute();
    QCOMPARE(f.host.questions, QStringList{"view log"}); // no "Overwrite file?" for a folder
    QCOMPARE(f.run().FailCount(), 1);
    QVERIFY(QFileInfo::exists(f.path("song.wav")));
    QCOMPARE(readAll(f.path("song.mp3/inside.txt")), QByteArray("keep me"));
    QCOMPARE(f.reason("song.wav"), QString("the converted file could not be put in place: Is a directory"));
}

QTEST_GUILESS_MAIN(TestRealFiles)
#include "tst_realfiles.moc"
