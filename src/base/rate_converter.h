#pragma once

// Interleaved signed 16-bit stereo converted from one sample rate to another,
// through the rate module (rate_conversion.h), and such values as
// little-endian bytes.

#include <cstdint>
#include <memory>
#include <vector>

namespace base {

class RateStream;

// Interleaved 16-bit stereo from one sample rate to another, a block at a time.
class RateConverter {
public:
    RateConverter(double fromRate, double toRate);
    ~RateConverter();
    RateConverter(const RateConverter&) = delete;
    RateConverter& operator=(const RateConverter&) = delete;

    // False when the rates are refused or the rate module cannot be loaded.
    bool ok() const { return m_stream != nullptr; }
    // The converted values of the block; the last block also gives what the
    // converter still held.
    std::vector<std::int16_t> convert(const std::int16_t* values, std::size_t frames, bool last);

private:
    std::unique_ptr<RateStream> m_stream;
};

// The whole sound from one sample rate to another in one go, at a quicker,
// lower quality than RateConverter's; empty when the conversion fails.
std::vector<std::int16_t> resampledStereo(const std::vector<std::int16_t>& values, double fromRate, double toRate);

std::vector<std::uint8_t> toLittleEndianBytes(const std::vector<std::int16_t>& values);

}
