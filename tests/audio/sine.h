#pragma once

// Test sounds: stereo sine tones and their main frequency.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace audio::test {

inline std::vector<std::int16_t> stereoSine(double hertz, int frames, int rate = 44100, double level = 12000)
{
    std::vector<std::int16_t> values(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        values[2 * i] = values[2 * i + 1] = std::int16_t(level * std::sin(2 * std::numbers::pi * hertz * i / rate));
    return values;
}

// The frequency, in whole hertz from low to high, whose component in the
// first channel of the stereo values is the strongest.
inline int mainFrequency(const std::vector<std::int16_t>& values, int rate, int low, int high)
{
    const std::size_t frames = std::min<std::size_t>(values.size() / 2, 16384);
    int best = 0;
    double bestPower = -1;
    for (int f = low; f <= high; ++f) {
        double re = 0, im = 0;
        const double step = 2 * std::numbers::pi * f / rate;
        for (std::size_t i = 0; i < frames; ++i) {
            re += values[2 * i] * std::cos(step * double(i));
            im += values[2 * i] * std::sin(step * double(i));
        }
        if (re * re + im * im > bestPower) {
            bestPower = re * re + im * im;
            best = f;
        }
    }
    return best;
}

}
