// What the whole-process benchmarks share: music-like WAV files, and a program run to its end with its CPU read
// from its zombie.
#pragma once

#include "wavfile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcessEnvironment>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace WholeProcess {

inline qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/** Writes a stereo 16-bit WAV of notes that change four times a second, with overtones and a little noise. */
inline void writeMusic(const QString &path, double seconds, quint32 seed)
{
    const int rate = 44100;
    const qint64 frames = qint64(seconds * rate);
    QByteArray data(frames * 4, Qt::Uninitialized);
    const double scale[] = {220.0, 246.9, 277.2, 329.6, 370.0, 440.0, 493.9, 554.4, 659.3};
    quint32 state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state;
    };
    double note = scale[0];
    double other = scale[3];
    for (qint64 i = 0; i < frames; ++i) {
        if (i % (rate / 4) == 0) {
            note = scale[next() % 9];
            other = scale[next() % 9] / 2;
        }
        const double t = double(i) / rate;
        const double envelope = 0.6 + 0.4 * std::exp(-double(i % (rate / 4)) / (rate / 12.0));
        const double noise = (double(next() % 2001) - 1000.0) / 1000.0;
        const double left = envelope * (0.35 * std::sin(2 * M_PI * note * t) + 0.12 * std::sin(4 * M_PI * note * t) +
                                        0.2 * std::sin(2 * M_PI * other * t)) +
                            0.03 * noise;
        const double right =
            envelope * (0.3 * std::sin(2 * M_PI * note * t + 0.7) + 0.25 * std::sin(2 * M_PI * other * t + 0.3)) +
            0.03 * noise;
        qToLittleEndian(qint16(std::lround(left * 30000)), data.data() + i * 4);
        qToLittleEndian(qint16(std::lround(right * 30000)), data.data() + i * 4 + 2);
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(TestSupport::waveHeader(1, 2, rate, 16, quint32(data.size())));
    file.write(data);
}

struct Outcome
{
    double wall = 0;
    /** The process's own utime + stime, its children excluded. */
    double ownCpu = 0;
    /** The same with its children's, as far as it reaped them. */
    double allCpu = 0;
    qint64 startNs = 0;
    qint64 endNs = 0;
    /** Bytes the process itself handed to write() (its wchar: files, pipes and sockets), its children's excluded. */
    qint64 ownWrites = -1;
    /** Bytes the process itself caused to be written to storage (its write_bytes). */
    qint64 ownDiskWrites = -1;
    /** The process's peak resident memory, its children's excluded, in kB. */
    long peakKb = -1;
};

/** A "name: value" field of a /proc file, as a number; -1 when there is none. */
inline qint64 procFieldOf(const QString &path, const QByteArray &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

/**
 * What a running process's own threads wrote and its peak memory, sampled while it runs. /proc/PID/io cannot tell
 * it: a reaped child's counts are added to its parent's there, and a program reaps every converter it starts. Each
 * thread's own counts are taken at each sample; a thread's last writes after its last sample are missed.
 */
class OwnUsageSampler
{
public:
    explicit OwnUsageSampler(pid_t pid)
        : m_pid(pid)
        , m_thread([this] { loop(); })
    {}
    ~OwnUsageSampler() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    qint64 writes() const { return sum(m_writes); }
    qint64 diskWrites() const { return sum(m_diskWrites); }
    long peakKb() const { return m_peakKb; }

private:
    static qint64 sum(const std::map<QString, qint64> &byTask)
    {
        qint64 total = 0;
        for (const auto &[task, bytes] : byTask)
            total += bytes;
        return total;
    }
    void loop()
    {
        const QString proc = QStringLiteral("/proc/%1").arg(m_pid);
        while (!m_stop) {
            sample(proc);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    void sample(const QString &proc)
    {
        m_peakKb = std::max(m_peakKb, long(procFieldOf(proc + "/status", "VmHWM")));
        for (const QString &task : QDir(proc + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString io = proc + "/task/" + task + "/io";
            m_writes[task] = std::max(m_writes[task], procFieldOf(io, "wchar"));
            m_diskWrites[task] = std::max(m_diskWrites[task], procFieldOf(io, "write_bytes"));
        }
    }
    pid_t m_pid;
    std::atomic_bool m_stop = false;
    std::map<QString, qint64> m_writes;
    std::map<QString, qint64> m_diskWrites;
    long m_peakKb = -1;
    std::thread m_thread;
};

/** The process's own CPU seconds from /proc, read while it is a zombie; with its children's, when asked. */
inline double cpuOf(pid_t pid, bool withChildren)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, utime 14 and stime 15, the reaped children's cutime 16 and cstime 17.
    qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    if (withChildren)
        ticks += fields.value(13).toLongLong() + fields.value(14).toLongLong();
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

/**
 * Runs a program to its end while this process's event loop serves the clipboard. silent: its standard output
 * and error go to /dev/null, as a script's would to a file.
 */
inline Outcome run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {},
                   bool silent = false)
{
    std::vector<QByteArray> storage{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envStorage;
    std::vector<char *> envp;
    if (!environment.isEmpty()) {
        for (const QString &entry : environment.toStringList())
            envStorage.push_back(entry.toLocal8Bit());
        for (QByteArray &entry : envStorage)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }
    Outcome outcome;
    pid_t pid = 0;
    outcome.startNs = monotonicNs();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (silent) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    const int spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return outcome;
    OwnUsageSampler sampler(pid);
    QEventLoop loop;
    std::thread waiter([&] {
        siginfo_t info{};
        waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT);
        outcome.endNs = monotonicNs();
        outcome.ownCpu = cpuOf(pid, false);
        outcome.allCpu = cpuOf(pid, true);
        sampler.stop();
        outcome.ownWrites = sampler.writes();
        outcome.ownDiskWrites = sampler.diskWrites();
        outcome.peakKb = sampler.peakKb();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    waiter.join();
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.wall = double(outcome.endNs - outcome.startNs) / 1e9;
    return outcome;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace WholeProcess
