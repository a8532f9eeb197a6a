#pragma once

// Facts of an MP3 file read from its first MPEG-1 Layer III frame header and
// the "Xing" header of a variable-rate file. A leading ID3v2 tag is stepped
// over, so that cover pictures neither hide the first frame nor count in the
// playing time.

#include <cstdint>
#include <filesystem>

namespace audio {

struct Mp3Info {
    int bitRate = 0;       // kbit/s: the header's, or for a "Xing" file its mean rate
    int sampleRate = 0;    // Hz
    int channels = 0;      // 1 or 2
    int version = 0;       // 1 (MPEG-1)
    int layer = 0;         // 3
    std::int32_t duration = 0; // whole seconds
    bool xing = false;     // a "Xing" header was found
    std::uint32_t xingFrames = 0;
};

// Everything 0 when the file cannot be read, is shorter than 256 bytes or has
// no MPEG-1 Layer III frame header within the first 5000 bytes of its audio;
// the duration alone is 0 when the header gives no usable bit rate.
Mp3Info readMp3Info(const std::filesystem::path& file);

}
