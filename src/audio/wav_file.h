#pragma once

// Where the sound of a RIFF "WAVE" file lies: its "fmt " chunk (the first 50
// bytes of it) and the offset and length of its "data" chunk, every chunk
// checked against the file.

#include <array>
#include <cstdint>
#include <istream>
#include <optional>

namespace audio {

struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};

struct WavLayout {
    std::array<std::uint8_t, 50> formatBlock {};
    WaveFormat format;
    std::int64_t dataStart = 0;
    std::int64_t dataLength = 0;
};

// Nothing when the stream is not a RIFF "WAVE" file holding "fmt " and "data".
std::optional<WavLayout> readWavLayout(std::istream& in, std::int64_t fileSize);

}
