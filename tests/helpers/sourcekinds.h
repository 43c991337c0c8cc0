#pragma once

// The kinds of source LAME's own reader does not read whole, each made by the tool people make it with, from one
// tone: short files, tagged where the container keeps tags, with a cover where it keeps pictures.

#include "audiotools.h"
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
    QString name;
    /** The file made, in the test's folder. */
    QString file;
    /** The commands that make it; "{wav}", "{six}", "{eight}", "{deep}", "{cover}" and "{out}" stand for files. */
    QList<QStringList> commands;
    /** The channels it decodes to: 1 for mono, 2 for anything else, downmixed where the source has more. */
    int channels = 2;
    /** Its channel layout as FFmpeg describes it, for a source of more than two. */
    QString layout;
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
    return {
        {"AAC in M4A",
         "aac.m4a",
         {withCover + QStringList{"-c:a", "aac"} + tags + QStringList{"{out}"}},
         2,
         {},
         0,
         true,
         true,
         true},
        {"ALAC in M4A",
         "alac.m4a",
         {withCover + QStringList{"-c:a", "alac"} + tags + QStringList{"{out}"}},
         2,
         {},
         0,
         false,
         true,
         true},
        {"mono AAC in M4A",
         "mono.m4a",
         {ffmpeg + QStringList{"-ac", "1", "-c:a", "aac"} + tags + QStringList{"{out}"}},
         1,
         {},
         0,
         true,
         true,
         false},
        {"TTA", "tone.tta", {ffmpeg + tags + QStringList{"{out}"}}, 2, {}, 0, false, true, false},
        {"WMA",
         "tone.wma",
         {withCover + QStringList{"-c:a", "wmav2"} + tags + QStringList{"{out}"}},
         2,
         {},
         0,
         true,
         true,
         true},
        {"MP2", "tone.mp2", {ffmpeg + QStringList{"-c:a", "mp2", "{out}"}}, 2, {}, 0, true, false, false},
        {"AC-3", "tone.ac3", {ffmpeg + QStringList{"-c:a", "ac3", "{out}"}}, 2, {}, 0, true, false, false},
        {"5.1 AC-3",
         "six.ac3",
         {ffmpeg.mid(0, 5) + QStringList{"{six}", "-c:a", "ac3", "{out}"}},
         2,
         "5.1",
         0,
         true,
         false,
         false},
        {"MP3",
         "tone.mp3",
         {{"lame", "--quiet", "--tt", "Title of the tone", "--ta", "Artist", "--ti", "{cover}", "{wav}", "{out}"}},
         2,
         {},
         0,
         true,
         true,
         true},
        {"WavPack",
         "tone.wv",
         {{"wavpack", "-q", "-y", "-w", "Title=" + KindTitle, "-w", "Artist=" + KindArtist, "--write-binary-tag",
           "Cover Art (Front)=@{cover}", "{wav}", "-o", "{out}"}},
         2,
         {},
         0,
         false,
         true,
         true},
        {"12-bit FLAC",
         "twelve.flac",
         {{"flac", "--silent", "-T", "TITLE=" + KindTitle, "-T", "ARTIST=" + KindArtist, "{deep}", "-o", "{out}"}},
         2,
         {},
         12,
         false,
         true,
         false},
        // FLAC's subset, which players in hardware keep to, has no 15-bit samples: flac writes them only when told.
        {"15-bit FLAC",
         "fifteen.flac",
         {{"flac", "--silent", "--lax", "-T", "TITLE=" + KindTitle, "-T", "ARTIST=" + KindArtist, "{deep}", "-o",
           "{out}"}},
         2,
         {},
         15,
         false,
         true,
         false},
        {"20-bit FLAC",
         "twenty.flac",
         {{"flac", "--silent", "-T", "TITLE=" + KindTitle, "-T", "ARTIST=" + KindArtist, "{deep}", "-o", "{out}"}},
         2,
         {},
         20,
         false,
         true,
         false},
        {"6-channel FLAC",
         "six.flac",
         {{"flac", "--silent", "-T", "TITLE=" + KindTitle, "-T", "ARTIST=" + KindArtist, "--picture={cover}", "{six}",
           "-o", "{out}"}},
         2,
         "5.1",
         0,
         false,
         true,
         true},
        {"8-channel WAV", "eight.wav", {{"sox", "{eight}", "{out}"}}, 2, "7.1", 0, false, false, false},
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
    const QString cover = file("cover.jpg");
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
