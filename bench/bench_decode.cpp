// The decoder's comparison: FILES tagged MP3 files of SECONDS of music-like sound (20 × 60 s), decoded as whole
// processes
//   - by "xargs -P JOBS" over "lame --decode" command lines, LAME's progress printed to nowhere,
//   - by the same with LAME's --quiet (the floor: nobody reads LAME's output),
//   - by "mirrosk --batch -j JOBS" over the folder, its lines to /dev/null,
// in ROUNDS rounds of one run each, the order turned each round; medians of the wall times and of the CPU (the
// process and the children it reaped), and of mirrosk's ratios to each within a round. mirrosk's own CPU
// (its process, its children excluded) is read from its zombie.
//   bench_decode PROGRAM_FOLDER [ROUNDS] [JOBS] [FILES] [SECONDS]
#include "wholeprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>

using namespace WholeProcess;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_decode PROGRAM_FOLDER [ROUNDS] [JOBS] [FILES] [SECONDS]\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const int jobs = argc > 3 ? std::max(1, atoi(argv[3])) : 2;
    const int files = argc > 4 ? std::max(1, atoi(argv[4])) : 20;
    const double seconds = argc > 5 ? std::max(1.0, atof(argv[5])) : 60.0;
    const QString lame = QStandardPaths::findExecutable("lame");

    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    QDir().mkpath(program);
    QFile::copy(programFolder + "/mirrosk", program + "/mirrosk");
    QFile::link(lame, program + "/utils");
    const QString sources = dir.filePath("mp3");
    const QString outputs = dir.filePath("wav");
    QDir().mkpath(sources);
    QDir().mkpath(outputs);
    QStringList loud;
    QStringList quiet;
    QStringList outputFiles;
    for (int i = 0; i < files; ++i) {
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString wave = dir.filePath(number + ".wav");
        writeMusic(wave, seconds, quint32(i + 1));
        const QString source = sources + "/" + number + ".mp3";
        // Tagged as rippers leave them: the tags are carried into each WAV file.
        QProcess::execute(lame, {"--quiet", "-b", "192", "--tt", "Song " + number, "--ta", "Band", "--tl", "Record",
                                 "--tn", QString::number(i + 1), wave, source});
        QFile::remove(wave);
        const QString output = outputs + "/" + number + ".wav";
        outputFiles.append(output);
        loud.append(QStringLiteral("'%1' --decode '%2' '%3' 2>/dev/null").arg(lame, source, output));
        quiet.append(QStringLiteral("'%1' --quiet --decode '%2' '%3'").arg(lame, source, output));
    }
    const auto commands = [&](const QString &name, const QStringList &lines) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(lines.join(u'\n').toUtf8() + '\n');
        return QStringLiteral("xargs -d '\\n' -P %1 -I CMD nice -n 19 bash -c CMD < '%2'")
            .arg(jobs)
            .arg(file.fileName());
    };
    const QString loudXargs = commands("loud", loud);
    const QString quietXargs = commands("quiet", quiet);

    struct Contender
    {
        QString name;
        std::function<Outcome()> run;
    };
    const QString xargsName = QStringLiteral("xargs -P %1").arg(jobs);
    const QString quietName = QStringLiteral("quiet xargs -P %1").arg(jobs);
    const QString mirroskName = QStringLiteral("mirrosk -j %1").arg(jobs);
    const std::vector<Contender> contenders{
        {xargsName,
         [&] {
             return run("/bin/bash", {"-c", loudXargs});
         }},
        {quietName,
         [&] {
             return run("/bin/bash", {"-c", quietXargs});
         }},
        {mirroskName,
         [&] {
             return run(program + "/mirrosk",
                        {"--batch", "-q", "-j", QString::number(jobs), "-o", outputs, "--overwrite=yes", sources}, {},
                        true);
         }},
    };
    std::map<QString, std::vector<double>> walls;
    std::map<QString, std::vector<double>> cpus;
    std::vector<double> ownCpu, wallToXargs, cpuToXargs, wallToQuiet, cpuToQuiet;
    std::printf("%d files of %.0f s, %d rounds, Jobs %d\n", files, seconds, rounds, jobs);
    for (int round = 0; round < rounds; ++round) {
        std::map<QString, Outcome> outcomes;
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const Contender &contender = contenders[(k + std::size_t(round)) % contenders.size()];
            for (const QString &output : outputFiles)
                QFile::remove(output);
            const Outcome outcome = contender.run();
            const bool converted = QFileInfo(outputFiles.last()).size() > 0;
            outcomes[contender.name] = outcome;
            walls[contender.name].push_back(outcome.wall);
            cpus[contender.name].push_back(outcome.allCpu);
            std::printf("round %d %-18s %7.3f s, CPU %6.2f s%s\n", round + 1, qPrintable(contender.name), outcome.wall,
                        outcome.allCpu, converted ? "" : " NOT CONVERTED");
        }
        const Outcome &ours = outcomes[mirroskName];
        ownCpu.push_back(ours.ownCpu);
        wallToXargs.push_back(ours.wall / outcomes[xargsName].wall);
        cpuToXargs.push_back(ours.allCpu / outcomes[xargsName].allCpu);
        wallToQuiet.push_back(ours.wall / outcomes[quietName].wall);
        cpuToQuiet.push_back(ours.allCpu / outcomes[quietName].allCpu);
    }
    std::printf("\nmedians:\n");
    for (const auto &[name, values] : walls)
        std::printf("  %-18s %7.3f s, CPU %6.2f s\n", qPrintable(name), median(values), median(cpus[name]));
    const auto ratio = [](const char *what, const std::vector<double> &values) {
        std::printf("%s: %.3f (rounds %.3f-%.3f)\n", what, median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    };
    ratio("mirrosk / xargs, wall", wallToXargs);
    ratio("mirrosk / xargs, CPU", cpuToXargs);
    ratio("mirrosk / quiet xargs, wall", wallToQuiet);
    ratio("mirrosk / quiet xargs, CPU", cpuToQuiet);
    std::printf("mirrosk's own CPU: median %.3f s\n", median(ownCpu));
    return 0;
}
