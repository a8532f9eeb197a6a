#pragma once

// A value held between two ends, either of which may be the larger, and where an ascending
// range from the lower end to the higher shows it: with the ends reversed it runs the other way.

#include <algorithm>

namespace forms {

struct ReversibleRange {
    int min = 0;
    int max = 0;
    int value = 0;

    int low() const { return std::min(min, max); }
    int high() const { return std::max(min, max); }
    // v held within the ends.
    int held(int v) const { return std::clamp(v, low(), high()); }
    // The ascending range's position of value v, and the value of position v: one mapping.
    int shown(int v) const { return min <= max ? v : min + max - v; }
};

}
