// Measures a whole encoder batch against LAME alone: 20 WAV files of 10 s each (or SECONDS), encoded by "tolvane -C"
// with exit-when-done on, by a shell loop running the same LAME command lines one after another, and, with JOBS above
// 1, by "xargs -P JOBS" running them JOBS at a time.
//   bench_batch PROGRAM_FOLDER [PAIRS] [JOBS] [SECONDS]   (needs a display with a clipboard: run it under xvfb-run)
#include "wavfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int Files = 20;

// RUSAGE_CHILDREN covers only children that have ended and been waited for, together with the
// descendants they waited for in turn. A difference of two readings therefore holds a process's
// time only once it has been reaped.
double childrenCpu()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Run
{
    double wall = 0;
    double cpu = 0;
};

/** Runs a program to its end while this process's event loop serves the clipboard. */
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    const double cpuBefore = childrenCpu();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // finished is emitted once QProcess has reaped the child, so the CPU reading after the loop
    // already includes it and the LAME runs it waited for.
    loop.exec();
    return {double(timer.nsecsElapsed()) / 1e9, childrenCpu() - cpuBefore};
}

// Needs at least one value. An even count yields the upper of the two middle values: 1, 2, 3 and 4
// give values[2] = 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_batch PROGRAM_FOLDER [PAIRS] [JOBS]\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    // The lower bound of one pair keeps ratios from being empty, which median requires.
    const int pairs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const int jobs = argc > 3 ? std::max(1, atoi(argv[3])) : 1;
    const double seconds = argc > 4 ? std::max(0.1, atof(argv[4])) : 10.0;
    std::printf("%d files of %.0f s, Jobs=%d\n", Files, seconds, jobs);
    const QString lame = QStandardPaths::findExecutable("lame");

    QTemporaryDir dir;
    const QString appFolder = dir.filePath("app");
    QDir().mkpath(appFolder);
    QFile::copy(programFolder + "/tolvane", appFolder + "/tolvane");
    QFile::link(lame, appFolder + "/utils");
    QFile ini(appFolder + "/tolvane.ini");
    ini.open(QIODevice::WriteOnly);
    ini.write("[General]\nExitWhenDone=1\nJobs=" + QByteArray::number(jobs) + "\n");
    // Closed explicitly, because ini lives to the end of main and the settings must be written out
    // before the program starts.
    ini.close();

    QStringList inputs;
    QString loop;
    QStringList commands;
    for (int i = 0; i < Files; ++i) {
        const QString input = dir.filePath(QStringLiteral("in/take %1.wav").arg(i, 2, 10, QLatin1Char('0')));
        QDir().mkpath(dir.filePath("in"));
        TestSupport::writeWav(input, seconds);
        inputs.append(input);
        QString output = input;
        output.replace(".wav", ".mp3");
        // The same line serves twice, as part of the loop's script and as one entry for xargs, so
        // both run identical commands. The single quotes keep the space in "take 00.wav" from
        // splitting the path.
        commands.append(QStringLiteral("'%1' -b 128 -m j '%2' '%3' 2>/dev/null").arg(lame, input, output));
        loop += commands.last() + u'\n';
    }
    const auto removeOutputs = [&] {
        for (const QString &input : inputs)
            QFile::remove(QString(input).replace(".wav", ".mp3"));
    };
    // The fixed cost of a batch: start-up, one file of a tenth of a second, and closing.
    {
        const QString tiny = dir.filePath("tiny.wav");
        QFile::copy(inputs.first(), tiny);
        // Cuts the copy to 44 header bytes and 4410 frames of 4 bytes, 17,684 bytes in all. The
        // header isn't rewritten and still states the length of the uncut file.
        QFile::resize(tiny, 44 + 4410 * 4);
        QGuiApplication::clipboard()->setText(tiny);
        std::vector<double> walls;
        std::vector<double> cpus;
        for (int i = 0; i < 3; ++i) {
            QFile::remove(dir.filePath("tiny.mp3"));
            const Run fixed = run(appFolder + "/tolvane", {"-C"});
            walls.push_back(fixed.wall);
            cpus.push_back(fixed.cpu);
        }
        std::printf("one tiny file: median %.3f s wall, %.3f s CPU\n", median(walls), median(cpus));
    }
    QGuiApplication::clipboard()->setText(inputs.join('\n'));

    QFile commandFile(dir.filePath("commands"));
    commandFile.open(QIODevice::WriteOnly);
    commandFile.write(commands.join(u'\n').toUtf8() + '\n');
    commandFile.close();
    const QString parallel =
        QStringLiteral("xargs -d '\\n' -P %1 -I CMD bash -c CMD < '%2'").arg(jobs).arg(commandFile.fileName());

    std::vector<double> ratios;
    std::vector<double> xargsRatios;
    for (int pair = 0; pair < pairs; ++pair) {
        removeOutputs();
        const Run front = run(appFolder + "/tolvane", {"-C"});
        // Has to be read before the next removeOutputs deletes the file. A missing file counts as
        // size 0.
        const bool converted = QFileInfo(QString(inputs.last()).replace(".wav", ".mp3")).size() > 0;
        removeOutputs();
        const Run shell = run("/bin/bash", {"-c", loop});
        // Below 1 the program beats the loop: 100 s against 200 s gives 0.5, which the summary
        // turns into a speed-up of 2.00x.
        ratios.push_back(front.wall / shell.wall);
        std::printf("pair %d: tolvane %.2f s (%s), shell loop %.2f s, ratio %.3f; CPU %.2f s against %.2f s\n",
                    pair + 1, front.wall, converted ? "all converted" : "NOT CONVERTED", shell.wall,
                    front.wall / shell.wall, front.cpu, shell.cpu);
        // xargsRatios is filled only here, so its median below sits behind the same condition.
        if (jobs > 1) {
            removeOutputs();
            const Run xargs = run("/bin/bash", {"-c", parallel});
            xargsRatios.push_back(front.wall / xargs.wall);
            std::printf("        xargs -P %d %.2f s, tolvane against it %.3f, speed-up over the loop %.2fx\n", jobs,
                        xargs.wall, front.wall / xargs.wall, shell.wall / front.wall);
        }
    }
    std::printf("Jobs=%d: median wall-time ratio against the loop over %d pairs: %.3f (speed-up %.2fx)\n", jobs, pairs,
                median(ratios), 1.0 / median(ratios));
    if (jobs > 1)
        std::printf("Jobs=%d: median wall-time ratio against xargs -P %d: %.3f\n", jobs, jobs, median(xargsRatios));

    // Delays from one file's end to the next file's start, seen by a timing stand-in in front of LAME.
    removeOutputs();
    // The link to LAME has to go first, since QFile::copy won't overwrite an existing file.
    QFile::remove(appFolder + "/utils");
    QFile::copy(QCoreApplication::applicationDirPath() + "/bench_timedconverter", appFolder + "/utils");
    const QString timingLog = dir.filePath("timing.log");
    // Built on the system environment because the process gets this set in place of the inherited
    // one, and it still needs the display setting.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TOLVANE_TIMING_LOG", timingLog);
    environment.insert("TOLVANE_REAL_LAME", lame);
    const Run timed = run(appFolder + "/tolvane", {"-C"}, environment);
    QFile log(timingLog);
    log.open(QIODevice::ReadOnly);
    std::vector<double> gaps;
    // -1 means no end has been seen, so starts before the first end give no gap. With one job,
    // twenty files give 19 gaps.
    qint64 lastEnd = -1;
    double lameCpu = 0;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        // Microseconds summed as seconds. The total is later taken off the batch's CPU: 31 s for
        // the batch and 30 s in LAME leave 1 s, or 3.33 %.
        if (parts[0] == "cpu-us")
            lameCpu += double(parts[1].toLongLong()) / 1e6;
        // Measured from the latest end line in the log, whichever file it belongs to when several
        // jobs run. An end at 2,000,000,000 ns and a start at 2,004,000,000 ns give 4 ms.
        if (parts[0] == "start" && lastEnd >= 0)
            gaps.push_back(double(parts[1].toLongLong() - lastEnd) / 1e6);
        if (parts[0] == "end")
            lastEnd = parts[1].toLongLong();
    }
    // The timing stand-ins' own CPU counts on the front end's side.
    std::printf("front end's own CPU: %.3f s of the batch's %.3f s = %.2f %% of LAME's %.3f s\n", timed.cpu - lameCpu,
                timed.cpu, 100.0 * (timed.cpu - lameCpu) / lameCpu, lameCpu);
    // median and max_element both need at least one value.
    if (!gaps.empty()) {
        std::printf("file end to next start over %zu gaps: median %.2f ms, max %.2f ms\n", gaps.size(), median(gaps),
                    *std::max_element(gaps.begin(), gaps.end()));
    }
    return 0;
}
