#pragma once

// Interleaved signed 16-bit stereo converted a block at a time from one
// sample rate to another, and such values as little-endian bytes.

#include <cstdint>
#include <vector>

namespace disc {

// Interleaved 16-bit stereo from one sample rate to another.
class RateConverter {
public:
    RateConverter(double fromRate, double toRate);
    ~RateConverter();
    RateConverter(const RateConverter&) = delete;
    RateConverter& operator=(const RateConverter&) = delete;

    bool ok() const { return m_handle != nullptr; }
    // The converted values of the block; the last block also gives what the
    // converter still held.
    std::vector<std::int16_t> convert(const std::int16_t* values, std::size_t frames, bool last);

private:
    void* m_handle = nullptr;
    double m_ratio = 1;
};

std::vector<std::uint8_t> toLittleEndianBytes(const std::vector<std::int16_t>& values);

}
