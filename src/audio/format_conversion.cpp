#include "audio/pcm.h"

#include <soxr.h>

namespace audio {

namespace {

constexpr int EditorRate = 44100;

std::vector<std::int16_t> resampledStereo(const std::vector<std::int16_t>& values, int rate)
{
    const std::size_t frames = values.size() / 2;
    std::vector<std::int16_t> out(std::size_t(double(frames) * EditorRate / rate + 16) * 2);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    std::size_t produced = 0;
    const soxr_error_t error = soxr_oneshot(rate, EditorRate, 2, values.data(), frames, nullptr, out.data(),
        out.size() / 2, &produced, &io, nullptr, nullptr);
    if (error)
        return {};
    out.resize(produced * 2);
    return out;
}

}

Pcm toEditorFormat(Pcm sound)
{
    if (sound.channels == 1) {
        std::vector<std::int16_t> stereo(sound.values.size() * 2);
        for (std::size_t i = 0; i < sound.values.size(); ++i)
            stereo[2 * i] = stereo[2 * i + 1] = sound.values[i];
        sound.values = std::move(stereo);
        sound.channels = 2;
    }
    if (sound.channels != 2 || sound.rate <= 0)
        return {};
    if (sound.rate != EditorRate) {
        sound.values = resampledStereo(sound.values, sound.rate);
        sound.rate = EditorRate;
    }
    return sound;
}

}
