#pragma once

// Timing shared by the benchmarks.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

// Best of several runs, in milliseconds.
inline double bestOf(int runs, const std::function<void()> &work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / 1e6;
}
