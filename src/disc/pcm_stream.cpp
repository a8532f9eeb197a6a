/*
 * Brings PCM data to 16-bit stereo at the CD rate. Init checks the format and makes a rate
 * converter only when the source rate differs; Decode then widens or narrows each sample, doubles
 * mono and resamples. Init has to succeed before Decode, which divides by the checked blockAlign.
 */
#include "disc/pcm_stream.h"

namespace disc {

namespace {

constexpr std::uint32_t CdRate = 44100;

// Eight-bit samples are unsigned around 128, so 0 gives -32768 and 255 gives 32512. Wider ones
// keep their top two bytes without rounding: 24-bit bytes 12 34 56 (hex) give 0x5634.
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
        m_rate = std::make_unique<base::RateConverter>(format.samplesPerSec, CdRate);
        if (!m_rate->ok())
            return false;
    }
    return true;
}

std::vector<std::uint8_t> WavToCdAudio::Decode(const std::uint8_t* bytes, std::size_t count, bool last)
{
    m_carry.insert(m_carry.end(), bytes, bytes + count);
    const std::size_t align = m_format.blockAlign;
    // Only whole frames are converted: with 4-byte frames, 10 bytes give 2 frames and leave 2
    // bytes in m_carry.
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
    return base::toLittleEndianBytes(stereo);
}

}
