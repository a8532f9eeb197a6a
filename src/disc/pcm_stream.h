#pragma once

// Sound converted a block at a time into the form of CD audio or out of it:
// interleaved signed 16-bit stereo, little-endian bytes.

#include "audio/wav_file.h"
#include "base/rate_converter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace disc {

// The bytes of a PCM WAV data chunk to CD audio (44100 Hz, 16 bits, stereo).
class WavToCdAudio {
public:
    // False when the format has no converter here (not PCM, not 1 or 2
    // channels, not 8, 16, 24 or 32 bits, no rate).
    bool Init(const audio::WaveFormat& format);
    // Bytes of the data chunk in, CD audio bytes out; a frame cut by the end
    // of a block waits for the next one.
    std::vector<std::uint8_t> Decode(const std::uint8_t* bytes, std::size_t count, bool last);

private:
    audio::WaveFormat m_format;
    std::vector<std::uint8_t> m_carry;
    std::unique_ptr<base::RateConverter> m_rate;
};

}
