#pragma once

// French speech through espeak-ng (in the speech module libfrench_speech.so, which
// alone links espeak-ng and is loaded on the first sentence), rendered into
// 16-bit mono PCM at the synthesiser's own rate. Voice 1 is the plain French
// voice, voice 2 a higher one.

#include "audio/pcm.h"

#include <optional>
#include <string>

namespace audio {

// Nothing when the synthesiser, its module or its French voice is missing.
std::optional<Pcm> speak(const std::string& utf8Text, int voice);

// The speech module's entry: speak's sound, or nothing.
inline constexpr const char* SpeechModule = "libfrench_speech.so";
inline constexpr const char* SpeechEntry = "qaros_speak";
using SpeechFunction = void(const std::string& utf8Text, int voice, std::optional<Pcm>& sound);

}
