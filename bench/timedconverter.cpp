// Stands in front of the real converter to time a batch: notes when each run starts and ends (monotonic
// clock, nanoseconds) and the CPU time the converter used (microseconds) in the file named by TOLVANE_TIMING_LOG, and
// runs TOLVANE_REAL_LAME with the same arguments in between.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static void note(const char *what, long long value)
{
    if (std::FILE *log = std::fopen(std::getenv("TOLVANE_TIMING_LOG"), "a")) {
        std::fprintf(log, "%s %lld\n", what, value);
        std::fclose(log);
    }
}

static long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

int main(int, char **argv)
{
    const char *lame = std::getenv("TOLVANE_REAL_LAME");
    if (!lame || !std::getenv("TOLVANE_TIMING_LOG"))
        return 2;
    note("start", monotonicNs());
    const pid_t child = fork();
    if (child == 0) {
        argv[0] = const_cast<char *>(lame);
        execv(lame, argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    note("end", monotonicNs());
    note("cpu-us",
         (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
