// Albums that are not WAV, as whole processes with JOBS at once: TRACKS tagged FLAC tracks of SECONDS of music-like
// sound with an embedded cover (28 × 240 s), which LAME's own reader takes, and the same tracks as M4A (AAC), which
// the program decodes with FFmpeg and feeds to LAME through a pipe:
//   - by "tolvane --batch -j JOBS -o DIR" over each album's folder, its lines to /dev/null,
//   - by "tolvane -C" with Jobs JOBS over the FLAC album, exit-when-done on,
//   - by "xargs -P JOBS" over LAME's command lines for the FLAC tracks, its progress printed to nowhere,
//   - by "xargs -P JOBS" over "ffmpeg -i TRACK -f wav - | lame - OUT" for the M4A tracks (LAME cannot read them),
//   - by "xargs -P JOBS" over ffmpeg's own LAME encoder for both albums (128 kbit/s CBR, joint stereo, LAME's
//     default quality, as the program's default switches "-b 128 -m j"),
//   - and, when a second program folder is given, by its "tolvane --batch" too, to compare two builds,
// all at LAME's idle priority, in ROUNDS rounds of one run each, the order turned each round; medians of the wall
// times, and of the ratios within each round.
//   bench_feed PROGRAM_FOLDER [ROUNDS] [JOBS] [TRACKS] [SECONDS] [OTHER_PROGRAM_FOLDER]   (under xvfb-run: "-C"
//   reads the clipboard)
#include "wholeprocess.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace WholeProcess;

namespace {

/** Runs a shell line to its end; whether it ended well. */
bool shell(const QString &line)
{
    return QProcess::execute("/bin/bash", {"-c", line}) == 0;
}

/** Writes the lines into a file for xargs and gives its path. */
QString commandFile(const QString &path, const QStringList &lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(lines.join(u'\n').toUtf8() + '\n');
    return path;
}

/** xargs running each line of the file at the idle priority LAME gets from the program. */
QString parallel(int jobs, const QString &commands)
{
    return QStringLiteral("xargs -d '\\n' -P %1 -I CMD nice -n 19 bash -c CMD < '%2'").arg(jobs).arg(commands);
}

void printRatio(const char *what, const std::vector<double> &ratios)
{
    if (ratios.empty())
        return;
    std::printf("%s: %.3f (rounds %.3f-%.3f)\n", what, median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: bench_feed PROGRAM_FOLDER [ROUNDS] [JOBS] [TRACKS] [SECONDS] [OTHER_PROGRAM_FOLDER]\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const int jobs = argc > 3 ? std::max(2, atoi(argv[3])) : 2;
    const int tracks = argc > 4 ? std::max(1, atoi(argv[4])) : 28;
    const double seconds = argc > 5 ? std::max(1.0, atof(argv[5])) : 240.0;
    const QString otherFolder = argc > 6 ? QString::fromLocal8Bit(argv[6]) : QString();
    const QString lame = QStandardPaths::findExecutable("lame");

    QTemporaryDir dir;
    const auto makeProgramFolder = [&](const QString &name, const QString &from) {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        QFile::copy(from + "/tolvane", folder + "/tolvane");
        QFile::link(lame, folder + "/utils");
        QFile ini(folder + "/tolvane.ini");
        ini.open(QIODevice::WriteOnly);
        ini.write("[General]\nExitWhenDone=1\nJobs=" + QByteArray::number(jobs) + "\n");
        return folder;
    };
    const QString program = makeProgramFolder("program", programFolder);
    const QString other = otherFolder.isEmpty() ? QString() : makeProgramFolder("other", otherFolder);

    // The tracks as WAV first, then packed and tagged JOBS at once, the cover a spectrogram of the first track.
    const QString flacFolder = dir.filePath("flac");
    const QString m4aFolder = dir.filePath("m4a");
    QDir().mkpath(flacFolder);
    QDir().mkpath(m4aFolder);
    const QString cover = dir.filePath("cover.png");
    QStringList names;
    QStringList packing;
    for (int i = 0; i < tracks; ++i) {
        const QString name = QStringLiteral("track %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        names.append(name);
        const QString wave = dir.filePath(name + ".wav");
        writeMusic(wave, seconds, quint32(i + 1));
        if (i == 0)
            shell(QStringLiteral("sox '%1' -n trim 0 10 spectrogram -x 500 -y 500 -r -o '%2'").arg(wave, cover));
        packing.append(
            QStringLiteral("flac --silent -T ARTIST=\"The Bench\" -T ALBUM=Feed -T TITLE=\"%1\" -T TRACKNUMBER=%2 "
                           "\"%3\" -o \"%4/%1.flac\" && metaflac --import-picture-from=\"%5\" \"%4/%1.flac\" && "
                           "ffmpeg -nostdin -v error -i \"%3\" -i \"%5\" -map 0:a -map 1:v -c:a aac -b:a 192k "
                           "-c:v copy -disposition:v attached_pic -metadata artist=\"The Bench\" -metadata album=Feed "
                           "-metadata title=\"%1\" -metadata track=%2 \"%6/%1.m4a\" && rm \"%3\"")
                .arg(name)
                .arg(i + 1)
                .arg(wave, flacFolder, cover, m4aFolder));
    }
    shell(parallel(jobs, commandFile(dir.filePath("packing"), packing)));

    // Each contender writes into a folder of its own, emptied before it runs.
    const auto outputFolder = [&](const QString &name) {
        return dir.filePath("out-" + name);
    };
    QStringList lameFlac, ffmpegFlac, pipeM4a, ffmpegM4a;
    for (const QString &name : names) {
        const QString flac = flacFolder + "/" + name + ".flac";
        const QString m4a = m4aFolder + "/" + name + ".m4a";
        lameFlac.append(QStringLiteral("'%1' -b 128 -m j '%2' '%3/%4.mp3' 2>/dev/null")
                            .arg(lame, flac, outputFolder("lame-flac"), name));
        ffmpegFlac.append(QStringLiteral("ffmpeg -nostdin -v error -i '%1' -c:a libmp3lame -b:a 128k '%2/%3.mp3'")
                              .arg(flac, outputFolder("ffmpeg-flac"), name));
        pipeM4a.append(QStringLiteral("ffmpeg -nostdin -v error -i '%1' -f wav - | '%2' -b 128 -m j - '%3/%4.mp3' "
                                      "2>/dev/null")
                           .arg(m4a, lame, outputFolder("pipe-m4a"), name));
        ffmpegM4a.append(QStringLiteral("ffmpeg -nostdin -v error -i '%1' -c:a libmp3lame -b:a 128k '%2/%3.mp3'")
                             .arg(m4a, outputFolder("ffmpeg-m4a"), name));
    }
    const QString lameFlacRun = parallel(jobs, commandFile(dir.filePath("lame-flac"), lameFlac));
    const QString ffmpegFlacRun = parallel(jobs, commandFile(dir.filePath("ffmpeg-flac"), ffmpegFlac));
    const QString pipeM4aRun = parallel(jobs, commandFile(dir.filePath("pipe-m4a"), pipeM4a));
    const QString ffmpegM4aRun = parallel(jobs, commandFile(dir.filePath("ffmpeg-m4a"), ffmpegM4a));
    QStringList flacSources;
    for (const QString &name : names)
        flacSources.append(flacFolder + "/" + name + ".flac");
    QGuiApplication::clipboard()->setText(flacSources.join('\n'));

    const auto batch = [&](const QString &folder, const QString &album, const QString &output) {
        return run(folder + "/tolvane",
                   {"--batch", "-j", QString::number(jobs), "--overwrite=yes", "--name", "", "-o", output, album}, {},
                   true);
    };
    struct Contender
    {
        QString name;
        /** Where its last track's MP3 lands. */
        QString output;
        std::function<Outcome()> run;
    };
    std::vector<Contender> contenders{
        {"flac batch", outputFolder("flac-batch"),
         [&] {
             return batch(program, flacFolder, outputFolder("flac-batch"));
         }},
        {"flac window", flacFolder,
         [&] {
             return run(program + "/tolvane", {"-C"});
         }},
        {"flac xargs lame", outputFolder("lame-flac"),
         [&] {
             return run("/bin/bash", {"-c", lameFlacRun});
         }},
        {"flac xargs ffmpeg", outputFolder("ffmpeg-flac"),
         [&] {
             return run("/bin/bash", {"-c", ffmpegFlacRun});
         }},
        {"m4a batch", outputFolder("m4a-batch"),
         [&] {
             return batch(program, m4aFolder, outputFolder("m4a-batch"));
         }},
        {"m4a xargs pipe", outputFolder("pipe-m4a"),
         [&] {
             return run("/bin/bash", {"-c", pipeM4aRun});
         }},
        {"m4a xargs ffmpeg", outputFolder("ffmpeg-m4a"),
         [&] {
             return run("/bin/bash", {"-c", ffmpegM4aRun});
         }},
    };
    if (!other.isEmpty())
        contenders.push_back({"flac other batch", outputFolder("flac-other"), [&] {
                                  return batch(other, flacFolder, outputFolder("flac-other"));
                              }});

    std::map<QString, std::vector<double>> walls;
    std::map<QString, std::vector<double>> ratios;
    const auto ratio = [&](const QString &what, std::map<QString, double> &wall, const QString &of,
                           const QString &against) {
        if (wall.count(of) && wall.count(against))
            ratios[what].push_back(wall[of] / wall[against]);
    };
    std::printf("%d tracks of %.0f s, FLAC and M4A, %d rounds, %d at once\n", tracks, seconds, rounds, jobs);
    for (int round = 0; round < rounds; ++round) {
        std::map<QString, double> wall;
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const Contender &contender = contenders[(k + std::size_t(round)) % contenders.size()];
            // The LAME contender writes beside the tracks; its MP3s must be gone before any other contender looks
            // at the album's folder, or a batch over that folder would take them as sources too.
            for (const QString &name : names)
                QFile::remove(flacFolder + "/" + name + ".mp3");
            if (contender.output != flacFolder) {
                QDir(contender.output).removeRecursively();
                QDir().mkpath(contender.output);
            }
            const Outcome outcome = contender.run();
            const bool converted = QFileInfo(contender.output + "/" + names.last() + ".mp3").size() > 0 &&
                                   QFileInfo(contender.output + "/" + names.first() + ".mp3").size() > 0;
            wall[contender.name] = outcome.wall;
            walls[contender.name].push_back(outcome.wall);
            const bool ours = contender.name.contains("batch") || contender.name.contains("window");
            std::printf("round %d %-18s %7.3f s%s%s\n", round + 1, qPrintable(contender.name), outcome.wall,
                        ours ? qPrintable(QStringLiteral(", own CPU %1 s").arg(outcome.ownCpu, 0, 'f', 2)) : "",
                        converted ? "" : " NOT CONVERTED");
            std::fflush(stdout);
        }
        ratio("FLAC: tolvane --batch / xargs lame", wall, "flac batch", "flac xargs lame");
        ratio("FLAC: tolvane --batch / xargs ffmpeg", wall, "flac batch", "flac xargs ffmpeg");
        ratio("FLAC: tolvane -C / xargs lame", wall, "flac window", "flac xargs lame");
        ratio("FLAC: other --batch / tolvane --batch", wall, "flac other batch", "flac batch");
        ratio("M4A: tolvane --batch / xargs ffmpeg | lame", wall, "m4a batch", "m4a xargs pipe");
        ratio("M4A: tolvane --batch / xargs ffmpeg", wall, "m4a batch", "m4a xargs ffmpeg");
    }
    std::printf("\nmedians:\n");
    for (const auto &[name, values] : walls)
        std::printf("  %-18s %7.3f s (rounds %.3f-%.3f)\n", qPrintable(name), median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    for (const auto &[what, values] : ratios)
        printRatio(qPrintable(what), values);
    return 0;
}
