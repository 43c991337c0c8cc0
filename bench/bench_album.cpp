// The album comparison: TRACKS tracks of SECONDS of music-like sound (10 × 180 s), converted as whole processes
//   - by a shell loop of the program's LAME command lines, their progress printed to nowhere,
//   - by the same loop with LAME's --quiet (the floor the front end stands on),
//   - by "xargs -P JOBS" over the same command lines,
//   - by "tolvane -C" with Jobs 1 and with JOBS, exit-when-done on,
//   - by "tolvane --batch -j JOBS" over the album's folder, its lines to /dev/null,
//   - by "tolvane --batch -j JOBS" over the same album as one FLAC image with its cue sheet, split as it goes,
//   - by "tolvane --batch -j JOBS --replaygain" over the album's folder, its loudness measured beside LAME,
// in ROUNDS rounds of one run each, the order turned each round; medians of the wall times, and of the ratios within
// each round. The program's own CPU (utime + stime of its process, its children excluded) is read from its zombie
// before it is reaped. A one-second file through a timing stand-in in front of LAME gives the start (program
// started to LAME started) and the close (LAME ended to program gone).
//   bench_album PROGRAM_FOLDER [ROUNDS] [JOBS] [TRACKS] [SECONDS]   (under xvfb-run: "-C" reads the clipboard)
#include "wholeprocess.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace WholeProcess;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_album PROGRAM_FOLDER [ROUNDS] [JOBS] [TRACKS] [SECONDS]\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const int jobs = argc > 3 ? std::max(2, atoi(argv[3])) : 2;
    const int tracks = argc > 4 ? std::max(1, atoi(argv[4])) : 10;
    const double seconds = argc > 5 ? std::max(1.0, atof(argv[5])) : 180.0;
    const QString lame = QStandardPaths::findExecutable("lame");

    QTemporaryDir dir;
    const auto makeProgramFolder = [&](const QString &name, int jobCount) {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        QFile::copy(programFolder + "/tolvane", folder + "/tolvane");
        QFile::link(lame, folder + "/utils");
        QFile ini(folder + "/tolvane.ini");
        ini.open(QIODevice::WriteOnly);
        ini.write("[General]\nExitWhenDone=1\nJobs=" + QByteArray::number(jobCount) + "\n");
        return folder;
    };
    const QString single = makeProgramFolder("one", 1);
    const QString several = makeProgramFolder("several", jobs);

    QStringList inputs;
    QStringList loud;
    QStringList quiet;
    QDir().mkpath(dir.filePath("album"));
    for (int i = 0; i < tracks; ++i) {
        const QString input = dir.filePath(QStringLiteral("album/track %1.wav").arg(i + 1, 2, 10, QLatin1Char('0')));
        writeMusic(input, seconds, quint32(i + 1));
        inputs.append(input);
        const QString output = QString(input).replace(".wav", ".mp3");
        loud.append(QStringLiteral("'%1' -b 128 -m j '%2' '%3' 2>/dev/null").arg(lame, input, output));
        quiet.append(QStringLiteral("'%1' --quiet -b 128 -m j '%2' '%3'").arg(lame, input, output));
    }
    // The same tracks as a disc's image: their samples one after the other, packed to FLAC, and a sheet that
    // starts each track where it began.
    const QString imageFolder = dir.filePath("image");
    QDir().mkpath(imageFolder);
    {
        QByteArray samples;
        for (const QString &input : inputs) {
            QFile track(input);
            track.open(QIODevice::ReadOnly);
            samples += track.readAll().mid(44);
        }
        QFile image(imageFolder + "/Album.wav");
        image.open(QIODevice::WriteOnly);
        image.write(TestSupport::waveHeader(1, 2, 44100, 16, quint32(samples.size())));
        image.write(samples);
    }
    QProcess::execute(
        "flac", {"--silent", "--delete-input-file", imageFolder + "/Album.wav", "-o", imageFolder + "/Album.flac"});
    QByteArray sheet = "FILE \"Album.flac\" WAVE\n";
    for (int i = 0; i < tracks; ++i) {
        const qint64 start = qint64(std::llround(i * seconds * 44100)) / 588;
        sheet += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 %2:%3:%4\n")
                     .arg(i + 1, 2, 10, QLatin1Char('0'))
                     .arg(start / 75 / 60, 2, 10, QLatin1Char('0'))
                     .arg(start / 75 % 60, 2, 10, QLatin1Char('0'))
                     .arg(start % 75, 2, 10, QLatin1Char('0'))
                     .toUtf8();
    }
    QFile sheetFile(imageFolder + "/Album.cue");
    sheetFile.open(QIODevice::WriteOnly);
    sheetFile.write(sheet);
    sheetFile.close();
    const auto trackOutput = [&](int i) {
        return imageFolder + QStringLiteral("/%1.mp3").arg(i + 1, 2, 10, QLatin1Char('0'));
    };
    const auto removeOutputs = [&] {
        for (const QString &input : inputs)
            QFile::remove(QString(input).replace(".wav", ".mp3"));
        for (int i = 0; i < tracks; ++i)
            QFile::remove(trackOutput(i));
    };
    QFile commandFile(dir.filePath("commands"));
    commandFile.open(QIODevice::WriteOnly);
    commandFile.write(loud.join(u'\n').toUtf8() + '\n');
    commandFile.close();
    // The same idle priority as the program gives LAME, for every contender.
    const QString niced = QStringLiteral("nice -n 19 bash -c ");
    const QString parallel = QStringLiteral("xargs -d '\\n' -P %1 -I CMD nice -n 19 bash -c CMD < '%2'")
                                 .arg(jobs)
                                 .arg(commandFile.fileName());
    QGuiApplication::clipboard()->setText(inputs.join('\n'));

    struct Contender
    {
        QString name;
        std::function<Outcome()> run;
    };
    const std::vector<Contender> contenders{
        {"loop",
         [&] {
             return run("/bin/bash", {"-c", "nice -n 19 bash -c \"$0\"", loud.join('\n')});
         }},
        {"quiet loop",
         [&] {
             return run("/bin/bash", {"-c", "nice -n 19 bash -c \"$0\"", quiet.join('\n')});
         }},
        {QStringLiteral("xargs -P %1").arg(jobs),
         [&] {
             return run("/bin/bash", {"-c", parallel});
         }},
        {"tolvane",
         [&] {
             return run(single + "/tolvane", {"-C"});
         }},
        {QStringLiteral("tolvane Jobs=%1").arg(jobs),
         [&] {
             return run(several + "/tolvane", {"-C"});
         }},
        {QStringLiteral("batch -j %1").arg(jobs),
         [&] {
             return run(several + "/tolvane",
                        {"--batch", "-j", QString::number(jobs), "--overwrite=yes", dir.filePath("album")}, {}, true);
         }},
        {QStringLiteral("replaygain -j %1").arg(jobs),
         [&] {
             return run(
                 several + "/tolvane",
                 {"--batch", "-j", QString::number(jobs), "--overwrite=yes", "--replaygain", dir.filePath("album")}, {},
                 true);
         }},
        {QStringLiteral("cue -j %1").arg(jobs),
         [&] {
             return run(several + "/tolvane", {"--batch", "-j", QString::number(jobs), "--overwrite=yes", imageFolder},
                        {}, true);
         }},
    };
    Q_UNUSED(niced);
    std::map<QString, std::vector<double>> walls;
    std::map<QString, std::vector<double>> cpus;
    std::vector<double> againstLoop, floorRatio, severalAgainstXargs, batchAgainstXargs, cueAgainstXargs;
    std::printf("%d tracks of %.0f s, %d rounds, Jobs %d\n", tracks, seconds, rounds, jobs);
    for (int round = 0; round < rounds; ++round) {
        std::map<QString, double> wall;
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const Contender &contender = contenders[(k + std::size_t(round)) % contenders.size()];
            removeOutputs();
            const Outcome outcome = contender.run();
            const bool cue = contender.name.startsWith("cue");
            const bool converted =
                QFileInfo(cue ? trackOutput(tracks - 1) : QString(inputs.last()).replace(".wav", ".mp3")).size() > 0;
            wall[contender.name] = outcome.wall;
            walls[contender.name].push_back(outcome.wall);
            const bool ours = contender.name.startsWith("tolvane") || contender.name.startsWith("batch") ||
                              contender.name.startsWith("replaygain") || cue;
            if (ours)
                cpus[contender.name].push_back(outcome.ownCpu);
            std::printf("round %d %-14s %7.3f s%s%s\n", round + 1, qPrintable(contender.name), outcome.wall,
                        ours ? qPrintable(QStringLiteral(", own CPU %1 s").arg(outcome.ownCpu, 0, 'f', 2)) : "",
                        converted ? "" : " NOT CONVERTED");
        }
        againstLoop.push_back(wall["tolvane"] / wall["loop"]);
        floorRatio.push_back(wall["loop"] / wall["quiet loop"]);
        severalAgainstXargs.push_back(wall[QStringLiteral("tolvane Jobs=%1").arg(jobs)] /
                                      wall[QStringLiteral("xargs -P %1").arg(jobs)]);
        batchAgainstXargs.push_back(wall[QStringLiteral("batch -j %1").arg(jobs)] /
                                    wall[QStringLiteral("xargs -P %1").arg(jobs)]);
        cueAgainstXargs.push_back(wall[QStringLiteral("cue -j %1").arg(jobs)] /
                                  wall[QStringLiteral("xargs -P %1").arg(jobs)]);
    }
    std::printf("\nmedians:\n");
    for (const auto &[name, values] : walls)
        std::printf("  %-14s %7.3f s\n", qPrintable(name), median(values));
    std::printf("tolvane / loop: %.3f (rounds %.3f-%.3f)\n", median(againstLoop),
                *std::min_element(againstLoop.begin(), againstLoop.end()),
                *std::max_element(againstLoop.begin(), againstLoop.end()));
    std::printf("loop / quiet loop: %.3f\n", median(floorRatio));
    std::printf("tolvane Jobs=%d / xargs -P %d: %.3f (rounds %.3f-%.3f)\n", jobs, jobs, median(severalAgainstXargs),
                *std::min_element(severalAgainstXargs.begin(), severalAgainstXargs.end()),
                *std::max_element(severalAgainstXargs.begin(), severalAgainstXargs.end()));
    std::printf("tolvane --batch -j %d / xargs -P %d: %.3f (rounds %.3f-%.3f)\n", jobs, jobs, median(batchAgainstXargs),
                *std::min_element(batchAgainstXargs.begin(), batchAgainstXargs.end()),
                *std::max_element(batchAgainstXargs.begin(), batchAgainstXargs.end()));
    std::printf("tolvane --batch -j %d over the image and sheet / xargs -P %d over the cut tracks: %.3f (rounds "
                "%.3f-%.3f)\n",
                jobs, jobs, median(cueAgainstXargs), *std::min_element(cueAgainstXargs.begin(), cueAgainstXargs.end()),
                *std::max_element(cueAgainstXargs.begin(), cueAgainstXargs.end()));
    for (const auto &[name, values] : cpus)
        std::printf("%s own CPU: median %.2f s\n", qPrintable(name), median(values));

    // One second of audio through a timing stand-in: start and close.
    const QString timed = makeProgramFolder("timed", 1);
    QFile::remove(timed + "/utils");
    QFile::copy(QCoreApplication::applicationDirPath() + "/bench_timedconverter", timed + "/utils");
    const QString shortFile = dir.filePath("short.wav");
    writeMusic(shortFile, 1.0, 99);
    QGuiApplication::clipboard()->setText(shortFile);
    std::vector<double> starts, closes, ownCpu, lameAlone;
    for (int i = 0; i < std::max(5, rounds); ++i) {
        const QString timingLog = dir.filePath(QStringLiteral("timing%1.log").arg(i));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TOLVANE_TIMING_LOG", timingLog);
        environment.insert("TOLVANE_REAL_LAME", lame);
        QFile::remove(dir.filePath("short.mp3"));
        const Outcome outcome = run(timed + "/tolvane", {"-C"}, environment);
        QFile log(timingLog);
        log.open(QIODevice::ReadOnly);
        qint64 lameStart = 0;
        qint64 lameEnd = 0;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2 && parts[0] == "start")
                lameStart = parts[1].toLongLong();
            if (parts.size() == 2 && parts[0] == "end")
                lameEnd = parts[1].toLongLong();
        }
        starts.push_back(double(lameStart - outcome.startNs) / 1e6);
        closes.push_back(double(outcome.endNs - lameEnd) / 1e6);
        ownCpu.push_back(outcome.ownCpu);
        QFile::remove(dir.filePath("short.mp3"));
        lameAlone.push_back(run(lame, {"--quiet", "-b", "128", "-m", "j", shortFile, dir.filePath("short.mp3")}).wall);
    }
    std::printf("one second of audio: program started to LAME started median %.1f ms, LAME ended to program gone "
                "median %.1f ms, own CPU median %.3f s; LAME alone %.3f s\n",
                median(starts), median(closes), median(ownCpu), median(lameAlone));
    return 0;
}
