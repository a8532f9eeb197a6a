#pragma once
// The comparison modes of the conditional calls and returns and of the
// record searches, and how the flow statements take their numbers, for the
// statements and for the call forms that the fetch loop runs alike.

#include <cmath>

namespace kiv {

// Numbers as the flow statements take them: truncated toward zero and
// clamped; NaN gives low.
inline int truncatedInRange(double value, int low, int high)
{
    if (std::isnan(value) || value < low)
        return low;
    if (value > high)
        return high;
    // Within the range the conversion truncates toward zero.
    return static_cast<int>(value);
}

// The comparison modes of GROUPE, TERMINE and the number searches of
// ENRBASE and MICROBASE: 0 =, 1 <>, 2 <, 3 <=, 4 >, 5 >=.
inline bool compareByMode(int mode, double a, double b)
{
    switch (mode) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a < b;
    case 3: return a <= b;
    case 4: return a > b;
    default: return a >= b;
    }
}

} // namespace kiv
