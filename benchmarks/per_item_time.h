#pragma once

// The time per item of work timed from a start point, in microseconds.

#include <chrono>

namespace benchmarks {

using Clock = std::chrono::steady_clock;

inline double microsecondsPerItem(Clock::time_point from, int items)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count() / items;
}

}
