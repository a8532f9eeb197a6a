/*
 * Wraps a soxr stream for two interleaved 16-bit channels. The constructor makes the handle,
 * convert() feeds it block by block, and the last block drains it. When no handle could be made,
 * ok() is false and convert() returns nothing.
 */
#include "disc/rate_converter.h"

#include <soxr.h>

namespace disc {

RateConverter::RateConverter(double fromRate, double toRate)
{
    if (fromRate <= 0 || toRate <= 0)
        return;
    m_ratio = toRate / fromRate;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    soxr_error_t error = nullptr;
    m_handle = soxr_create(fromRate, toRate, 2, &error, &io, nullptr, nullptr);
    if (error)
        m_handle = nullptr;
}

RateConverter::~RateConverter()
{
    if (m_handle)
        soxr_delete(soxr_t(m_handle));
}

std::vector<std::int16_t> RateConverter::convert(const std::int16_t* values, std::size_t frames, bool last)
{
    std::vector<std::int16_t> out;
    if (!m_handle)
        return out;
    // Sized in frames, then doubled for two channels; the 64 spare frames allow for output held
    // back from earlier blocks. From 48000 to 44100, 4800 frames get room for about 4474.
    std::vector<std::int16_t> room(std::size_t(double(frames) * m_ratio + 64) * 2);
    std::size_t used = 0;
    std::size_t produced = 0;
    soxr_process(soxr_t(m_handle), values, frames, &used, room.data(), room.size() / 2, &produced);
    out.assign(room.begin(), room.begin() + std::ptrdiff_t(produced * 2));
    while (last) {
        // Null input tells soxr that the stream has ended; it is asked again until it has nothing
        // left to give.
        soxr_process(soxr_t(m_handle), nullptr, 0, nullptr, room.data(), room.size() / 2, &produced);
        if (produced == 0)
            break;
        out.insert(out.end(), room.begin(), room.begin() + std::ptrdiff_t(produced * 2));
    }
    return out;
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
