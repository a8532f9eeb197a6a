#pragma once

// The conversions of the rate module (libsound_rate.so), which alone links
// libsoxr and is loaded on the first conversion. Values are interleaved
// signed 16-bit stereo.

#include <cstdint>
#include <memory>
#include <vector>

namespace base {

// A conversion a block at a time, at soxr's high quality.
class RateStream {
public:
    virtual ~RateStream() = default;
    // The converted values of the block; the last block also gives what the
    // conversion still held.
    virtual std::vector<std::int16_t> convert(const std::int16_t* values, std::size_t frames, bool last) = 0;
};

inline constexpr const char* RateModule = "libsound_rate.so";

// The stream from one rate to the other, left empty when soxr refuses them.
inline constexpr const char* RateStreamEntry = "qaros_rate_stream";
using RateStreamFunction = void(double fromRate, double toRate, std::unique_ptr<RateStream>& stream);

// The whole sound converted in one go, at soxr's quick quality; false when
// soxr refuses the rates.
inline constexpr const char* WholeRateEntry = "qaros_rate_whole";
using WholeRateFunction = bool(const std::vector<std::int16_t>& values, double fromRate, double toRate,
    std::vector<std::int16_t>& converted);

}
