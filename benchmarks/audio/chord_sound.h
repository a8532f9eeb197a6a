#pragma once

// Seconds of a stereo chord at 44100 Hz with a slow sweep, so that an encoder has real work.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

inline std::vector<std::int16_t> chordSound(int seconds)
{
    std::vector<std::int16_t> values(std::size_t(44100) * std::size_t(seconds) * 2);
    for (std::size_t i = 0; i < values.size() / 2; ++i) {
        const double t = double(i) / 44100;
        const double left = std::sin(2 * std::numbers::pi * 220 * t) + 0.5 * std::sin(2 * std::numbers::pi * (330 + 100 * std::sin(t)) * t);
        const double right = std::sin(2 * std::numbers::pi * 277 * t) + 0.3 * std::sin(2 * std::numbers::pi * 1760 * t);
        values[2 * i] = std::int16_t(9000 * left);
        values[2 * i + 1] = std::int16_t(9000 * right);
    }
    return values;
}
