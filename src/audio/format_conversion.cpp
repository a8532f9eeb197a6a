/*
 * Brings a sound to 44100 Hz stereo, widening mono first because the resampler takes stereo
 * values. Other channel counts and rates of zero or less give an empty Pcm.
 */
#include "audio/pcm.h"

#include "base/rate_converter.h"

namespace audio {

namespace {

constexpr int EditorRate = 44100;

}

Pcm toEditorFormat(Pcm sound)
{
    if (sound.channels == 1) {
        std::vector<std::int16_t> stereo(sound.values.size() * 2);
        // Mono values 5, 7 become 5, 5, 7, 7.
        for (std::size_t i = 0; i < sound.values.size(); ++i)
            stereo[2 * i] = stereo[2 * i + 1] = sound.values[i];
        sound.values = std::move(stereo);
        sound.channels = 2;
    }
    if (sound.channels != 2 || sound.rate <= 0)
        return {};
    if (sound.rate != EditorRate) {
        sound.values = base::resampledStereo(sound.values, sound.rate, EditorRate);
        sound.rate = EditorRate;
    }
    return sound;
}

}
