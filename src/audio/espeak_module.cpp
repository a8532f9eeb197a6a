// The speech module: French speech over espeak-ng.

#include "audio/speech.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>
#include <type_traits>

namespace audio {

namespace {

// Set only while qaros_speak() synthesises, under its lock; it points into that call's local
// sound.
std::vector<std::int16_t>* collected = nullptr;

// Called with each block of samples, and with null samples at the end; returning 0 lets the
// synthesis go on.
int collect(short* samples, int count, espeak_EVENT*)
{
    if (samples && collected)
        collected->insert(collected->end(), samples, samples + count);
    return 0;
}

bool initialised()
{
    // Runs once; a failure is kept, so later calls fail without another try.
    static const bool ok = [] {
        espeak_ng_InitializePath(nullptr);
        if (espeak_ng_Initialize(nullptr) != ENS_OK)
            return false;
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
            return false;
        espeak_SetSynthCallback(collect);
        return true;
    }();
    return ok;
}

}

}

extern "C" void qaros_speak(const std::string& utf8Text, int voice, std::optional<audio::Pcm>& sound)
{
    static_assert(std::is_same_v<decltype(qaros_speak), audio::SpeechFunction>);
    static std::mutex one;
    const std::lock_guard lock(one);
    sound.reset();
    // Voice 2 selects "fr+f3", every other number "fr". On failure the sound stays empty.
    if (!audio::initialised() || espeak_ng_SetVoiceByName(voice == 2 ? "fr+f3" : "fr") != ENS_OK)
        return;
    audio::Pcm pcm { espeak_ng_GetSampleRate(), 1, {} };
    audio::collected = &pcm.values;
    // The size counts the closing zero.
    const espeak_ng_STATUS status = espeak_ng_Synthesize(utf8Text.c_str(), utf8Text.size() + 1, 0, POS_CHARACTER, 0,
        espeakCHARS_UTF8, nullptr, nullptr);
    espeak_ng_Synchronize();
    audio::collected = nullptr;
    if (status == ENS_OK)
        sound = std::move(pcm);
}
