#pragma once

// The system's one MP3 encoder: a 16-bit stereo WAV file in, an MP3 file out,
// through libmp3lame. Constant bit rate, MPEG-1, frames marked original, an
// "Info" header written, no bit reservoir.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace audio {

struct Mp3Settings {
    int sampleRate = 44100;
    int mode = 0;        // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    int bitRate = 192;   // kbit/s
    int preset = 2;      // 0 normal, 1 low, 2 high quality
};

// Samples done and the total, in 16-bit samples (two per stereo frame); set
// cancel to stop the encoding, which then removes the MP3 file.
using EncodeProgress = std::function<void(std::int64_t done, std::int64_t total, bool& cancel)>;

// False when the encoder refuses the settings, the WAV file is not 16-bit
// stereo, the target cannot be written or the encoding was cancelled.
bool encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3, const Mp3Settings& settings = {},
    const EncodeProgress& progress = {});

}
