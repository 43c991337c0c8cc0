// Measures the child process runner: throughput and order of a large output, the delay from a child's
// exit to the end callback, and the runner's own CPU time while a child sleeps.
#include "redirector.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

// The byte due at this position in the child's stream. The formula must stay the same as in
// bench/childwriter.cpp, or good output is counted as mismatched. It needs the position alone, so
// no copy of the stream is kept: position 1 gives 2654435761 >> 13 = 324027, whose low byte is
// 187.
unsigned char sequenceByte(quint64 position)
{
    return static_cast<unsigned char>((position * 2654435761u) >> 13);
}

// Processes on one machine share this clock, so the result can be compared with the stamp a child
// prints.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// RUSAGE_SELF leaves the children out, so what a child burns does not count as the runner's.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The runner's OnTerminated must set the same flag, or the loop does not end. The flag is cleared
// before Execute, so an end reported from within Execute still counts. WaitForMoreEvents sleeps
// between events; polling would show up in the CPU time that idleCpu measures.
void runUntilEnded(TRedirector &runner, bool &ended)
{
    ended = false;
    runner.Execute();
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void throughput()
{
    const quint64 total = 200ull * 1000 * 1000;
    TRedirector runner;
    bool ended = false;
    quint64 position = 0;
    quint64 mismatches = 0;
    quint64 chunks = 0;
    runner.OnData = [&](TRedirector *, const char *data, quint32 size) {
        ++chunks;
        for (quint32 i = 0; i < size; ++i) {
            if (static_cast<unsigned char>(data[i]) != sequenceByte(position + i))
                ++mismatches;
        }
        // Moves on only after the whole chunk, as i counts from the chunk's start. The position
        // runs across chunks, so it does not matter where the output is cut, and a lost byte
        // shifts what follows it.
        position += size;
    };
    runner.OnTerminated = [&](TRedirector *) {
        ended = true;
    };
    runner.setCommandline(QStringLiteral(CHILDWRITER " stream %1").arg(total));
    QElapsedTimer timer;
    timer.start();
    runUntilEnded(runner, ended);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("throughput: %llu of %llu bytes, %llu out of order, %llu chunks, %.1f MB/s\n",
                static_cast<unsigned long long>(position), static_cast<unsigned long long>(total),
                static_cast<unsigned long long>(mismatches), static_cast<unsigned long long>(chunks),
                double(position) / 1e6 / seconds);
}

void endLatency()
{
    TRedirector runner;
    bool ended = false;
    QByteArray out;
    qint64 endedAt = 0;
    runner.OnData = [&](TRedirector *, const char *data, quint32 size) {
        out.append(data, size);
    };
    runner.OnTerminated = [&](TRedirector *) {
        endedAt = monotonicNs();
        ended = true;
    };
    runner.setCommandline(QStringLiteral(CHILDWRITER " stamp"));
    std::vector<double> latencies;
    for (int run = 0; run < 100; ++run) {
        // Left in place, the last run's stamp would join the new one, and two lines do not parse
        // as one number.
        out.clear();
        runUntilEnded(runner, ended);
        // The stamp is taken just before the child's exit, so this slightly overstates the delay.
        latencies.push_back(double(endedAt - out.trimmed().toLongLong()) / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());
    // With 100 sorted values, index 50 is the upper of the two middle ones. The index is fixed, so
    // it has to follow a change in the number of runs.
    std::printf("exit to end callback over 100 runs: median %.3f ms, max %.3f ms\n", latencies[50], latencies.back());
}

// The child writes nothing for five seconds, so the CPU time is what waiting costs, plus starting
// and ending the child: 0.005 s over 5 s would print as 0.1 %.
void idleCpu()
{
    TRedirector runner;
    bool ended = false;
    runner.OnTerminated = [&](TRedirector *) {
        ended = true;
    };
    runner.setCommandline(QStringLiteral("/bin/sleep 5"));
    const double before = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    runUntilEnded(runner, ended);
    const double used = cpuSeconds() - before;
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    std::printf("silent child for %.2f s: runner CPU %.4f s = %.3f %% of one core\n", wall, used, 100.0 * used / wall);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    throughput();
    endLatency();
    idleCpu();
    return 0;
}
