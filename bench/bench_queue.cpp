// A long queue of short files, in whole processes: FILES WAV files of SECONDS each (default 2,000 of 1 s), converted
// beside themselves JOBS at once
//   - by "tolvane --batch -j JOBS --overwrite=yes" over their folder, its lines to /dev/null,
//   - by "tolvane -C" with Jobs JOBS and exit-when-done on, the files' paths on the clipboard,
// each ROUNDS times, in turns. Prints each run's wall time, the program's own CPU, what it wrote itself (wchar, and
// write_bytes: what reached the disk; the converters' outputs are their own) and its peak memory, then the medians
// and the window ÷ --batch ratio of each round.
//   bench_queue PROGRAM_FOLDER [FILES] [SECONDS] [JOBS] [ROUNDS]   (under xvfb-run: "-C" reads the clipboard)
#include "wholeprocess.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace WholeProcess;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_queue PROGRAM_FOLDER [FILES] [SECONDS] [JOBS] [ROUNDS]\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const int files = argc > 2 ? std::max(1, atoi(argv[2])) : 2000;
    const double seconds = argc > 3 ? std::max(0.1, atof(argv[3])) : 1.0;
    const int jobs = argc > 4 ? std::max(1, atoi(argv[4])) : 2;
    const int rounds = argc > 5 ? std::max(1, atoi(argv[5])) : 3;

    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    QDir().mkpath(program);
    QFile::copy(programFolder + "/tolvane", program + "/tolvane");
    QFile::link(QStandardPaths::findExecutable("lame"), program + "/utils");
    {
        QFile ini(program + "/tolvane.ini");
        ini.open(QIODevice::WriteOnly);
        ini.write("[General]\nExitWhenDone=1\nJobs=" + QByteArray::number(jobs) + "\n");
    }
    // Every file its own copy, as a user's files are: one written, the rest copied from it.
    const QString sources = dir.filePath("sources");
    QDir().mkpath(sources);
    const QString first = sources + "/file 00000.wav";
    writeMusic(first, seconds, 1);
    QStringList paths{first};
    for (int i = 1; i < files; ++i) {
        const QString path = sources + QStringLiteral("/file %1.wav").arg(i, 5, 10, QLatin1Char('0'));
        QFile::copy(first, path);
        paths.append(path);
    }
    QGuiApplication::clipboard()->setText(paths.join('\n'));
    const auto removeOutputs = [&] {
        for (const QString &name : QDir(sources).entryList({"*.mp3"}, QDir::Files))
            QFile::remove(sources + "/" + name);
    };

    struct Contender
    {
        const char *name;
        QStringList arguments;
    };
    const std::vector<Contender> contenders{
        {"batch", {"--batch", "-j", QString::number(jobs), "--overwrite=yes", sources}},
        {"window", {"-C"}},
    };
    std::map<std::string, std::vector<double>> walls;
    std::vector<double> ratios;
    std::printf("%d files of %.1f s, %d at once, %d rounds\n", files, seconds, jobs, rounds);
    for (int round = 0; round < rounds; ++round) {
        std::map<std::string, double> wall;
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const Contender &contender = contenders[(k + std::size_t(round)) % contenders.size()];
            removeOutputs();
            const Outcome outcome = run(program + "/tolvane", contender.arguments, {}, true);
            const int converted = int(QDir(sources).entryList({"*.mp3"}, QDir::Files).size());
            wall[contender.name] = outcome.wall;
            walls[contender.name].push_back(outcome.wall);
            std::printf("round %d %-6s %8.3f s, own CPU %6.2f s, wrote %7.2f MB (%6.2f MB to disk), peak %6.1f MB, "
                        "%d of %d converted\n",
                        round + 1, contender.name, outcome.wall, outcome.ownCpu, double(outcome.ownWrites) / 1e6,
                        double(outcome.ownDiskWrites) / 1e6, double(outcome.peakKb) / 1024.0, converted, files);
            std::fflush(stdout);
        }
        ratios.push_back(wall["window"] / wall["batch"]);
    }
    removeOutputs();
    for (const auto &[name, values] : walls)
        std::printf("%-6s median %.3f s\n", name.c_str(), median(values));
    std::printf("window / --batch: %.3f (rounds %.3f-%.3f)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
