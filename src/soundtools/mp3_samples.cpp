/*
 * Decodes an MP3, converts it to the editor format and wraps it as samples; a failed or empty
 * decode gives nothing.
 */
#include "soundtools/mp3_samples.h"

#include "audio/mp3_decoder.h"
#include "audio/pcm.h"

namespace soundtools {

std::optional<audio::Samples> decodeMp3ToSamples(const std::filesystem::path& file)
{
    auto pcm = audio::decodeMp3(file);
    if (!pcm || pcm->values.empty())
        return std::nullopt;
    audio::Pcm sound = audio::toEditorFormat(std::move(*pcm));
    return audio::soundOf(std::move(sound.values));
}

}
