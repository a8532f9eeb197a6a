#include "base/rate_converter.h"

#include "base/rate_conversion.h"

#include "base/module_entry.h"

namespace base {

RateConverter::RateConverter(double fromRate, double toRate)
{
    if (fromRate <= 0 || toRate <= 0)
        return;
    // Loaded on the first conversion: a program that makes none never loads libsoxr.
    static auto* const open = base::moduleFunction<RateStreamFunction>(RateModule, RateStreamEntry);
    if (open)
        open(fromRate, toRate, m_stream);
}

RateConverter::~RateConverter() = default;

std::vector<std::int16_t> RateConverter::convert(const std::int16_t* values, std::size_t frames, bool last)
{
    if (!m_stream)
        return {};
    return m_stream->convert(values, frames, last);
}

std::vector<std::int16_t> resampledStereo(const std::vector<std::int16_t>& values, double fromRate, double toRate)
{
    static auto* const convert = base::moduleFunction<WholeRateFunction>(RateModule, WholeRateEntry);
    std::vector<std::int16_t> converted;
    if (!convert || !convert(values, fromRate, toRate, converted))
        return {};
    return converted;
}

std::vector<std::uint8_t> toLittleEndianBytes(const std::vector<std::int16_t>& values)
{
    std::vector<std::uint8_t> bytes(values.size() * 2);
    for (std::size_t i = 0; i < values.size(); ++i) {
        bytes[2 * i] = std::uint8_t(values[i] & 0xFF);
        bytes[2 * i + 1] = std::uint8_t((std::uint16_t(values[i]) >> 8) & 0xFF);
    }
    return bytes;
}

}
