#include "audio/mp3_decoder.h"

#include "audio/mp3_codec.h"
#include "base/module_entry.h"

namespace audio {

std::optional<Pcm> decodeMp3(const std::filesystem::path& file)
{
    // Loaded with the first MP3: a desktop that reads none never loads libmpg123.
    static auto* const decode = base::moduleFunction<Mp3DecodeFunction>(Mp3Module, Mp3DecodeEntry);
    return decode ? decode(file) : std::nullopt;
}

}
