#pragma once

// MP3 files decoded to 16-bit PCM through libmpg123, at the file's own rate
// and channel count.

#include "audio/pcm.h"

#include <filesystem>
#include <optional>

namespace audio {

// Nothing when the file cannot be opened or holds no MPEG audio frame.
std::optional<Pcm> decodeMp3(const std::filesystem::path& file);

}
