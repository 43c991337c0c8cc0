// Sources LAME's own reader does not read whole, made by the tools people make them with, through the real LAME
// with Delete on: FFmpeg decodes them into the pipe LAME reads, each converts at its length, and one cut short is
// never taken for whole.

#include "audiotools.h"
#include "batchcontroller.h"
#include "filequeue.h"
#include "mpegaudio.h"
#include "programdescription.h"
#include "sessionfixture.h"
#include "sourcekinds.h"
#include "tglobalvars.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

using TestSupport::make;
using TestSupport::mp3Seconds;
using TestSupport::readAll;
using TestSupport::SessionFixture;
using TestSupport::SourceKind;
using TestSupport::writeAll;

namespace {

/** The line of the run log just before the file's error line: the reason it failed. */
QString reasonFor(const SessionFixture &f, const QString &source)
{
    const QStringList &log = f.run().RunLog();
    const qsizetype at = log.indexOf(f.session.program().errorLine.arg(source));
    return at > 0 ? log.at(at - 1) : QStringLiteral("<no error line>");
}

/** The frames the ffmpeg program decodes the source to, as a user who converts it with ffmpeg gets them. */
qint64 ffmpegFrames(const QString &source, const QString &scratch)
{
    if (!make("ffmpeg", {"-v", "error", "-y", "-i", source, "-f", "s16le", "-ac", "1", scratch}))
        return -1;
    return QFileInfo(scratch).size() / 2;
}

QString text(const TagLib::String &value)
{
    return QString::fromStdWString(value.toWString());
}

} // namespace

class TestFedSources : public QObject
{
    Q_OBJECT

private slots:
    void kinds_convertAtTheirLength_data();
    void kinds_convertAtTheirLength();
    void cutShort_failsAndStays_data();
    void cutShort_failsAndStays();
    void flacWithoutItsHeader_converts();
    void notWhatItsNameSays_judgedByContent_data();
    void notWhatItsNameSays_judgedByContent();
    void layoutChangingInsideTheStream_mixedThroughout_data();
    void layoutChangingInsideTheStream_mixedThroughout();
    void wavesLameCannotRead_areFed_data();
    void wavesLameCannotRead_areFed();
};

void TestFedSources::kinds_convertAtTheirLength_data()
{
    QTest::addColumn<SourceKind>("kind");
    for (const SourceKind &kind : TestSupport::sourceKinds())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

void TestFedSources::kinds_convertAtTheirLength()
{
    QFETCH(SourceKind, kind);
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    f.globals.OutDir = f.path("out/");
    const QString source = TestSupport::makeKind(QDir(f.dir.path()), kind);
    QVERIFY(!source.isEmpty());
    const qint64 reference = ffmpegFrames(source, f.path("reference.raw"));
    QVERIFY(reference > 0);
    QVERIFY(f.fileList.AddFile(source));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 1, qPrintable(f.run().RunLog().join('\n')));
    QVERIFY(!QFileInfo::exists(source));
    const QString mp3 = f.path("out/" + QFileInfo(kind.file).completeBaseName() + ".mp3");
    const auto stream = MpegAudio::findStream(mp3);
    QVERIFY(stream);
    QCOMPARE(stream->header.mono, kind.channels == 1);
    // LAME's own frames hold its delay and padding, up to two frames and a half beyond the samples it was given.
    const double frame = double(stream->header.samplesPerFrame()) / stream->header.sampleRate;
    const double wanted = double(reference) / kind.rate;
    const double seconds = mp3Seconds(mp3);
    QVERIFY2(seconds >= wanted - frame && seconds <= wanted + 3 * frame,
             qPrintable(QString("%1 s for %2 s").arg(seconds).arg(wanted)));
    // The layout as FFmpeg names it: "5.1", or "5.1(side)" where the surround channels are at the sides.
    const QRegularExpression downmix("^downmixed from " + QRegularExpression::escape(kind.layout) +
                                     "(\\(side\\))? to stereo$");
    QCOMPARE(!f.run().RunLog().filter(downmix).isEmpty(), !kind.layout.isEmpty());
    if (kind.tagged) {
        TagLib::MPEG::File tagged(QFile::encodeName(mp3).constData());
        QVERIFY(tagged.hasID3v2Tag());
        // LAME's own tag switches, which made the MP3 source's, take plain text.
        const QString title = text(tagged.ID3v2Tag()->title());
        QVERIFY2(title == TestSupport::KindTitle || title == "Title of the tone", qPrintable(title));
        const QString artist = text(tagged.ID3v2Tag()->artist());
        QVERIFY2(artist == TestSupport::KindArtist || artist == "Artist", qPrintable(artist));
        const TagLib::ID3v2::FrameList pictures = tagged.ID3v2Tag()->frameList("APIC");
        QCOMPARE(pictures.size(), kind.covered ? 1u : 0u);
        if (kind.covered) {
            const auto *cover = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
            QVERIFY(cover);
            QCOMPARE(QByteArray(cover->picture().data(), int(cover->picture().size())), readAll(f.path("picture.jpg")));
        }
    }
}

void TestFedSources::cutShort_failsAndStays_data()
{
    kinds_convertAtTheirLength_data();
}

void TestFedSources::cutShort_failsAndStays()
{
    QFETCH(SourceKind, kind);
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    f.globals.OutDir = f.path("out/");
    const QString whole = TestSupport::makeKind(QDir(f.dir.path()), kind);
    QVERIFY(!whole.isEmpty());
    const QByteArray bytes = readAll(whole);
    const QString cut = f.path("cut-" + kind.file);
    QVERIFY(writeAll(cut, bytes.left(bytes.size() * 6 / 10 + 7)));
    QVERIFY(f.fileList.AddFile(cut));
    f.runBatch();
    QCOMPARE(f.run().DoneCount(), 0);
    QCOMPARE(readAll(cut), bytes.left(bytes.size() * 6 / 10 + 7));
    const QString reason = reasonFor(f, cut);
    const QString mp3 = f.path("out/cut-" + QFileInfo(kind.file).completeBaseName() + ".mp3");
    // Refused before LAME, or converted as far as it goes and kept as that, saying so.
    if (QFileInfo::exists(mp3)) {
        QVERIFY2(reason.endsWith("the output holds all of it and was kept") ||
                     reason.endsWith("the output holds all of it before that and was kept"),
                 qPrintable(reason));
        QVERIFY(mp3Seconds(mp3) < TestSupport::KindSeconds * 0.8);
    } else {
        QVERIFY2(reason != "<no error line>", qPrintable(f.run().RunLog().join('\n')));
    }
}

void TestFedSources::flacWithoutItsHeader_converts()
{
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    TestSupport::writeWav(f.path("tone.wav"), 2);
    QVERIFY(make("flac", {"--silent", f.path("tone.wav"), "-o", f.path("whole.flac")}));
    // A stream caught from its first frame on, as a capture or a cut from the middle of a stream has it: without
    // "fLaC" and the metadata blocks after it.
    const QByteArray flac = readAll(f.path("whole.flac"));
    qsizetype at = 4;
    for (bool last = false; !last && at + 4 <= flac.size();) {
        last = quint8(flac.at(at)) & 0x80;
        at += 4 + ((quint8(flac.at(at + 1)) << 16) | (quint8(flac.at(at + 2)) << 8) | quint8(flac.at(at + 3)));
    }
    QCOMPARE(quint8(flac.at(at)), quint8(0xff));
    QVERIFY(writeAll(f.path("frames.flac"), flac.mid(at)));
    QVERIFY(f.fileList.AddFile(f.path("frames.flac")));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 1, qPrintable(f.run().RunLog().join('\n')));
    const double seconds = mp3Seconds(f.path("frames.mp3"));
    QVERIFY2(seconds >= 2 && seconds < 2.1, qPrintable(QString::number(seconds)));
}

void TestFedSources::notWhatItsNameSays_judgedByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a web page named M4A") << "page.m4a"
                                          << "^not audio LAME reads \\(an HTML page\\)$";
    QTest::newRow("random bytes named WavPack") << "noise.wv"
                                                << "^not audio LAME reads$";
    QTest::newRow("random bytes named MP3") << "noise.mp3"
                                            << "^not audio LAME reads$";
    // ffmpeg writes an MP4 file's index last: cut short, nothing says where its samples are.
    QTest::newRow("an M4A file cut short") << "cut.m4a"
                                           << "^an MP4/M4A file that cannot be decoded: it is damaged or cut short "
                                              "\\(.+\\)$";
    QTest::newRow("a FLAC file named M4A") << "flac.m4a" << QString();
    QTest::newRow("an M4A file named WMA") << "m4a.wma" << QString();
}

void TestFedSources::notWhatItsNameSays_judgedByContent()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    // An MP3 source would be its own output beside itself.
    f.globals.OutDir = f.path("out/");
    TestSupport::writeWav(f.path("tone.wav"), 1);
    QByteArray noise(100000, Qt::Uninitialized);
    quint32 state = 3;
    for (char &byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    const QString path = f.path(name);
    if (name.startsWith("page"))
        QVERIFY(writeAll(path, "<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n"));
    else if (name.startsWith("noise"))
        QVERIFY(writeAll(path, noise));
    else if (name.startsWith("flac"))
        QVERIFY(make("flac", {"--silent", f.path("tone.wav"), "-o", path}));
    else
        QVERIFY(make("ffmpeg", {"-v", "error", "-i", f.path("tone.wav"), "-c:a", "aac", "-f", "mp4", path}));
    if (name.startsWith("cut"))
        QVERIFY(writeAll(path, readAll(path).left(int(QFileInfo(path).size() / 2))));
    const QByteArray before = readAll(path);
    QVERIFY(f.fileList.AddFile(path));
    f.runBatch();
    if (reason.isEmpty()) {
        QVERIFY2(f.run().DoneCount() == 1, qPrintable(f.run().RunLog().join('\n')));
        const double seconds = mp3Seconds(f.path("out/" + QFileInfo(name).completeBaseName() + ".mp3"));
        QVERIFY2(seconds >= 1 && seconds < 1.1, qPrintable(QString::number(seconds)));
        return;
    }
    QCOMPARE(f.run().DoneCount(), 0);
    QVERIFY2(QRegularExpression(reason).match(reasonFor(f, path)).hasMatch(), qPrintable(reasonFor(f, path)));
    // Refused before LAME saw it: nothing written, the source as it was.
    QVERIFY(!QFileInfo::exists(f.path("out/" + QFileInfo(name).completeBaseName() + ".mp3")));
    QCOMPARE(readAll(path), before);
}

void TestFedSources::layoutChangingInsideTheStream_mixedThroughout_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("told");
    // A broadcast recording that goes from a film's 5.1 to the news in stereo, and back.
    QTest::newRow("5.1, then stereo") << 6 << 2 << "downmixed from 5.1(side) to stereo";
    QTest::newRow("stereo, then 5.1") << 2 << 6 << QString();
}

void TestFedSources::layoutChangingInsideTheStream_mixedThroughout()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, told);
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    f.globals.OutDir = f.path("out/");
    QByteArray stream;
    for (const int channels : {first, second}) {
        const QString part = f.path(QString("part%1.ac3").arg(channels));
        QVERIFY(make("sox", {"-n", "-r", "48000", "-c", QString::number(channels), "-b", "16", part + ".wav", "synth",
                             "1", "sine", "440", "gain", "-12"}));
        QVERIFY(make("ffmpeg", {"-v", "error", "-i", part + ".wav", "-c:a", "ac3", part}));
        stream += readAll(part);
    }
    const QString source = f.path("broadcast.ac3");
    QVERIFY(writeAll(source, stream));
    const qint64 reference = ffmpegFrames(source, f.path("reference.raw"));
    QVERIFY(f.fileList.AddFile(source));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 1, qPrintable(f.run().RunLog().join('\n')));
    const QString mp3 = f.path("out/broadcast.mp3");
    const auto output = MpegAudio::findStream(mp3);
    QVERIFY(output && !output->header.mono);
    const double frame = 1152.0 / 48000;
    const double seconds = mp3Seconds(mp3);
    QVERIFY2(seconds >= reference / 48000.0 - frame && seconds <= reference / 48000.0 + 3 * frame,
             qPrintable(QString("%1 s for %2 frames").arg(seconds).arg(reference)));
    // What the first frame holds is what the log tells; the rest is mixed to it.
    const QStringList downmixes = f.run().RunLog().filter("downmixed from");
    QCOMPARE(downmixes, told.isEmpty() ? QStringList{} : QStringList{told});
}

void TestFedSources::wavesLameCannotRead_areFed_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("layout");
    // sox names no layout for three channels: FFmpeg takes the usual one for three, 2.1.
    QTest::newRow("three channels") << QStringList{"sox", "-n", "-c", "3", "-b", "16"} << "three.wav"
                                    << "2.1";
    QTest::newRow("three channels of doubles")
        << QStringList{"sox", "-n", "-c", "3", "-e", "floating-point", "-b", "64"} << "doubles.wav"
        << "2.1";
    QTest::newRow("24-bit, four channels") << QStringList{"sox", "-n", "-c", "4", "-b", "24"} << "four.wav"
                                           << "quad";
}

void TestFedSources::wavesLameCannotRead_areFed()
{
    QFETCH(QStringList, command);
    QFETCH(QString, file);
    QFETCH(QString, layout);
    SessionFixture f(ProgramDescription::tolvane());
    f.globals.Delete = true;
    const QStringList tone{"-r", "44100", f.path(file), "synth", "2", "sine", "440", "gain", "-6"};
    QVERIFY(make(command.first(), command.mid(1) + tone));
    QVERIFY(f.fileList.AddFile(f.path(file)));
    f.runBatch();
    QVERIFY2(f.run().DoneCount() == 1, qPrintable(f.run().RunLog().join('\n')));
    const QString mp3 = f.path(QFileInfo(file).completeBaseName() + ".mp3");
    const double seconds = mp3Seconds(mp3);
    QVERIFY2(seconds >= 2 && seconds < 2.1, qPrintable(QString::number(seconds)));
    const auto [peak, rms] = TestSupport::mp3Levels(mp3);
    // Not noise: a tone at no more than full scale.
    QVERIFY2(peak < 0.1 && rms < -6, qPrintable(QString("%1 %2").arg(peak).arg(rms)));
    QCOMPARE(f.run().RunLog().contains("downmixed from " + layout + " to stereo"), !layout.isEmpty());
}

QTEST_MAIN(TestFedSources)
#include "tst_fedsources.moc"
