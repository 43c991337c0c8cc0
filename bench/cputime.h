#pragma once

#include <sys/resource.h>

// CPU time as getrusage counts it, in seconds; the benchmarks compare the process's own with its children's.
namespace CpuTime {

inline double seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

/** User and kernel time together, of RUSAGE_SELF or RUSAGE_CHILDREN. */
inline double used(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/** The process's own time in the kernel. */
inline double inKernel()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_stime);
}

} // namespace CpuTime
