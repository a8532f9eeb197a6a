#include "disc/pcm_stream.h"

#include <soxr.h>

namespace disc {

namespace {

constexpr std::uint32_t CdRate = 44100;

std::int16_t sampleAt(const std::uint8_t* p, int bits)
{
    switch (bits) {
    case 8:
        return std::int16_t((int(p[0]) - 128) * 256);
    case 16:
        return std::int16_t(p[0] | (p[1] << 8));
    case 24:
        return std::int16_t(p[1] | (p[2] << 8));
    default:
        return std::int16_t(p[2] | (p[3] << 8));
    }
}

}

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
    std::vector<std::int16_t> room(std::size_t(double(frames) * m_ratio + 64) * 2);
    std::size_t used = 0;
    std::size_t produced = 0;
    soxr_process(soxr_t(m_handle), values, frames, &used, room.data(), room.size() / 2, &produced);
    out.assign(room.begin(), room.begin() + std::ptrdiff_t(produced * 2));
    while (last) {
        soxr_process(soxr_t(m_handle), nullptr, 0, nullptr, room.data(), room.size() / 2, &produced);
        if (produced == 0)
            break;
        out.insert(out.end(), room.begin(), room.begin() + std::ptrdiff_t(produced * 2));
    }
    return out;
}

bool WavToCdAudio::Init(const audio::WaveFormat& format)
{
    const int bits = format.bitsPerSample;
    if (format.formatTag != 1 || (format.channels != 1 && format.channels != 2) || format.samplesPerSec == 0
        || (bits != 8 && bits != 16 && bits != 24 && bits != 32) || format.blockAlign != format.channels * bits / 8)
        return false;
    m_format = format;
    m_carry.clear();
    m_rate.reset();
    if (format.samplesPerSec != CdRate) {
        m_rate = std::make_unique<RateConverter>(format.samplesPerSec, CdRate);
        if (!m_rate->ok())
            return false;
    }
    return true;
}

std::vector<std::uint8_t> WavToCdAudio::Decode(const std::uint8_t* bytes, std::size_t count, bool last)
{
    m_carry.insert(m_carry.end(), bytes, bytes + count);
    const std::size_t align = m_format.blockAlign;
    const std::size_t frames = m_carry.size() / align;
    const int width = m_format.bitsPerSample / 8;
    std::vector<std::int16_t> stereo(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const std::uint8_t* frame = &m_carry[f * align];
        stereo[2 * f] = sampleAt(frame, m_format.bitsPerSample);
        stereo[2 * f + 1] = m_format.channels == 2 ? sampleAt(frame + width, m_format.bitsPerSample) : stereo[2 * f];
    }
    m_carry.erase(m_carry.begin(), m_carry.begin() + std::ptrdiff_t(frames * align));
    if (m_rate)
        stereo = m_rate->convert(stereo.data(), frames, last);
    return toLittleEndianBytes(stereo);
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
