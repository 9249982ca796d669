#pragma once

// What a measured child process reports to the benchmark that started it: one line a
// figure on its standard output ("first-frame-us 1734000000000").

#include <QTextStream>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Wall-clock microseconds since the epoch: the parent and the child read the same clock.
inline qint64 nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Processor time (user and system) of this process so far, all threads, in microseconds.
inline qint64 cpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

inline void report(const char *what, qint64 value)
{
    QTextStream(stdout) << what << ' ' << value << Qt::endl;
}

// Ends the measured process at its last figure: a profiler's count (VELTO_BENCH_WRAPPER)
// then stops at the frame measured instead of taking in the program's teardown.
[[noreturn]] inline void endMeasuredProcess()
{
    std::fflush(stdout);
    std::_Exit(0);
}
