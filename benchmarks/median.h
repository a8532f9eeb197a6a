#pragma once

// The middle of the values (the mean of the two middle ones for an even count),
// which one disturbed round does not move.

#include <algorithm>
#include <vector>

namespace benchmarks {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}
