#pragma once

// Interleaved signed 16-bit PCM with its rate and channel count.

#include <cstdint>
#include <vector>

namespace audio {

struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> values;
};

// The sound as 44100 Hz stereo: a mono sound is doubled to both channels and
// any other rate is resampled. Nothing changes for a sound already in that form.
Pcm toEditorFormat(Pcm sound);

}
