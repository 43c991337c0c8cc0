#pragma once

// The kinds of source LAME's own reader does not read whole, each made by the tool people make it with, from one
// tone: short files, tagged where the container keeps tags, with a cover where it keeps pictures.

#include "audiotools.h"
#include "dsdfile.h"
#include "wavfile.h"

#include <QDir>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace TestSupport {

/** How one kind of source is made and what it holds. */
struct SourceKind
{
    /** The table's row: what the kind is. */
    QString name{};
    /** The file made, in the test's folder. */
    QString file{};
    /**
     * The commands that make it; "{wav}", "{six}", "{eight}", "{deep}", "{cover}" and "{out}" stand for files. None
     * for the DSD files, which no tool writes: they are written by hand.
     */
    QList<QStringList> commands{};
    /** The channels it decodes to: 1 for mono, 2 for anything else, downmixed where the source has more. */
    int channels = 2;
    /** Its channel layout as FFmpeg describes it, for a source of more than two. */
    QString layout{};
    /** The rate it decodes at. */
    int rate = 44100;
    /** Bits per sample of an odd-depth file, written first as a WAV file ("{deep}") for flac to take. */
    int deepBits = 0;
    bool lossy = false;
    bool tagged = false;
    bool covered = false;
};

/** The tone every kind is made from, and how long it is. */
constexpr double KindSeconds = 2;
inline const QString KindTitle = QStringLiteral("Tïtle of the tone");
inline const QString KindArtist = QStringLiteral("Ärtist");

inline QList<SourceKind> sourceKinds()
{
    const QStringList tags{"-metadata", "title=" + KindTitle, "-metadata", "artist=" + KindArtist};
    const QStringList ffmpeg{"ffmpeg", "-v", "error", "-y", "-i", "{wav}"};
    // The cover as a second input, kept as the container's attached picture.
    const QStringList withCover{"ffmpeg", "-v",      "error",          "-y",          "-i",   "{wav}",
                                "-i",     "{cover}", "-map",           "0:a",         "-map", "1",
                                "-c:v",   "copy",    "-disposition:v", "attached_pic"};
    const QStringList flacTags{"-T", "TITLE=" + KindTitle, "-T", "ARTIST=" + KindArtist};
    return {
        {.name = "AAC in M4A",
         .file = "aac.m4a",
         .commands = {withCover + QStringList{"-c:a", "aac"} + tags + QStringList{"{out}"}},
         .lossy = true,
         .tagged = true,
         .covered = true},
        {.name = "ALAC in M4A",
         .file = "alac.m4a",
         .commands = {withCover + QStringList{"-c:a", "alac"} + tags + QStringList{"{out}"}},
         .tagged = true,
         .covered = true},
        {.name = "mono AAC in M4A",
         .file = "mono.m4a",
         .commands = {ffmpeg + QStringList{"-ac", "1", "-c:a", "aac"} + tags + QStringList{"{out}"}},
         .channels = 1,
         .lossy = true,
         .tagged = true},
        {.name = "TTA", .file = "tone.tta", .commands = {ffmpeg + tags + QStringList{"{out}"}}, .tagged = true},
        // ffmpeg writes a cover into ASF as a video stream, where no player looks for one: WMA's is left out.
        {.name = "WMA",
         .file = "tone.wma",
         .commands = {ffmpeg + QStringList{"-c:a", "wmav2"} + tags + QStringList{"{out}"}},
         .lossy = true,
         .tagged = true},
        {.name = "MP2", .file = "tone.mp2", .commands = {ffmpeg + QStringList{"-c:a", "mp2", "{out}"}}, .lossy = true},
        {.name = "AC-3", .file = "tone.ac3", .commands = {ffmpeg + QStringList{"-c:a", "ac3", "{out}"}}, .lossy = true},
        {.name = "5.1 AC-3",
         .file = "six.ac3",
         .commands = {ffmpeg.mid(0, 5) + QStringList{"{six}", "-c:a", "ac3", "{out}"}},
         .layout = "5.1",
         .lossy = true},
        {.name = "MP3",
         .file = "tone.mp3",
         .commands = {{"lame", "--quiet", "--tt", "Title of the tone", "--ta", "Artist", "--ti", "{cover}", "{wav}",
                       "{out}"}},
         .lossy = true,
         .tagged = true,
         .covered = true},
        {.name = "WavPack",
         .file = "tone.wv",
         .commands = {{"wavpack", "-q", "-y", "-w", "Title=" + KindTitle, "-w", "Artist=" + KindArtist,
                       "--write-binary-tag", "Cover Art (Front)=@{cover}", "{wav}", "-o", "{out}"}},
         .tagged = true,
         .covered = true},
        {.name = "12-bit FLAC",
         .file = "twelve.flac",
         .commands = {QStringList{"flac", "--silent"} + flacTags + QStringList{"{deep}", "-o", "{out}"}},
         .deepBits = 12,
         .tagged = true},
        // FLAC's subset, which players in hardware keep to, has no 15-bit samples: flac writes them only when told.
        {.name = "15-bit FLAC",
         .file = "fifteen.flac",
         .commands = {QStringList{"flac", "--silent", "--lax"} + flacTags + QStringList{"{deep}", "-o", "{out}"}},
         .deepBits = 15,
         .tagged = true},
        {.name = "20-bit FLAC",
         .file = "twenty.flac",
         .commands = {QStringList{"flac", "--silent"} + flacTags + QStringList{"{deep}", "-o", "{out}"}},
         .deepBits = 20,
         .tagged = true},
        {.name = "6-channel FLAC",
         .file = "six.flac",
         .commands = {QStringList{"flac", "--silent"} + flacTags +
                      QStringList{"--picture={cover}", "{six}", "-o", "{out}"}},
         .layout = "5.1",
         .tagged = true,
         .covered = true},
        {.name = "8-channel WAV",
         .file = "eight.wav",
         .commands = {{"sox", "{eight}", "{out}"}},
         .layout = "7.1",
         .rate = 48000},
        // DSD decodes to floats at an eighth of its rate, which LAME takes down to 48 kHz; its tag is an ID3v2 tag
        // that only FFmpeg reads.
        {.name = "DSF", .file = "tone.dsf", .rate = DsdRate / 8, .lossy = true, .tagged = true},
        {.name = "DSDIFF", .file = "tone.dff", .rate = DsdRate / 8, .lossy = true},
    };
}

/**
 * The kind made in the folder, from the tone and its cover made there first, or as an earlier call made it; its
 * path, or an empty string when a tool failed.
 */
inline QString makeKind(const QDir &folder, const SourceKind &kind)
{
    const auto file = [&](const char *name) {
        return folder.filePath(QString::fromLatin1(name));
    };
    const QString wav = file("tone.source.wav");
    // Not a name a folder's cover goes by: a kind without a picture of its own would take it.
    const QString cover = file("picture.jpg");
    if (!QFileInfo::exists(wav)) {
        if (!make("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", QString::number(KindSeconds),
                          "sine", "440", "gain", "-12"}) ||
            !make("sox", {"-n", "-r", "44100", "-c", "6", "-b", "16", file("six.source.wav"), "synth",
                          QString::number(KindSeconds), "sine", "440", "gain", "-12"}) ||
            !make("sox", {"-n", "-r", "48000", "-c", "8", "-b", "24", file("eight.source.wav"), "synth",
                          QString::number(KindSeconds), "sine", "440", "gain", "-12"}) ||
            !make("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=16x16", "-frames:v", "1", cover}))
            return {};
    }
    const QString out = folder.filePath(kind.file);
    if (QFileInfo::exists(out))
        return out;
    const QString deep = folder.filePath(kind.file + ".deep.wav");
    if (kind.deepBits > 0 && writeDeepWav(deep, KindSeconds, kind.deepBits) <= 0)
        return {};
    if (kind.file.endsWith(".dsf"))
        return writeDsf(out, KindSeconds, id3Tag("Title of the tone", "Artist")) ? out : QString();
    if (kind.file.endsWith(".dff"))
        return writeDff(out, KindSeconds) ? out : QString();
    for (QStringList command : kind.commands) {
        for (QString &argument : command) {
            argument.replace("{wav}", wav)
                .replace("{six}", file("six.source.wav"))
                .replace("{eight}", file("eight.source.wav"))
                .replace("{deep}", deep)
                .replace("{cover}", cover)
                .replace("{out}", out);
        }
        if (!make(command.first(), command.mid(1)))
            return {};
    }
    return out;
}

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::SourceKind)
