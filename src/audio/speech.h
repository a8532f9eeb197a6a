#pragma once

// French speech through espeak-ng, rendered into 16-bit mono PCM at the
// synthesiser's own rate. Voice 1 is the plain French voice, voice 2 a
// higher one.

#include "audio/pcm.h"

#include <optional>
#include <string>

namespace audio {

// Nothing when the synthesiser or its French voice is missing.
std::optional<Pcm> speak(const std::string& utf8Text, int voice);

}
