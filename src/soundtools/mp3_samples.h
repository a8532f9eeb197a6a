#pragma once

// An MP3 file decoded into the sound tools' form: 16-bit stereo at 44100 Hz,
// whatever the file's own rate and channels, with the spare value past the end.

#include "audio/sound_slots.h"

#include <filesystem>
#include <optional>

namespace soundtools {

// Nothing when the file cannot be decoded or yields no sound.
std::optional<audio::Samples> decodeMp3ToSamples(const std::filesystem::path& file);

}
