#include "audio/speech.h"

#include "base/module_entry.h"

namespace audio {

std::optional<Pcm> speak(const std::string& utf8Text, int voice)
{
    // Loaded on the first sentence: a program that says nothing never loads espeak-ng.
    static auto* const say = base::moduleFunction<SpeechFunction>(SpeechModule, SpeechEntry);
    std::optional<Pcm> sound;
    if (say)
        say(utf8Text, voice, sound);
    return sound;
}

}
