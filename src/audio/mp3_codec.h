#pragma once

// The MP3 decoding and encoding of the MP3 module (libmp3_codec.so), which
// alone links libmpg123 and libmp3lame and is loaded with the first MP3 file
// decoded or encoded.

#include "audio/mp3_encoder.h"
#include "audio/pcm.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace audio {

// A 16-bit stereo encoding under way.
class Mp3Encoding {
public:
    virtual ~Mp3Encoding() = default;

    // The MP3 bytes of frames interleaved stereo frames, at most room of them
    // into bytes; negative when the encoder fails.
    virtual int encode(const std::int16_t* pcm, int frames, unsigned char* bytes, int room) = 0;
    // The last MP3 bytes; negative when the encoder fails.
    virtual int flush(unsigned char* bytes, int room) = 0;
    // Writes the "Info" header into the first frame of the MP3 file written.
    virtual void writeInfoHeader(std::FILE* mp3) = 0;
};

// The module's entries: a decoding (nothing when the file cannot be opened or
// holds no MPEG audio frame), and an encoding (null when the encoder refuses
// the settings).
inline constexpr const char* Mp3Module = "libmp3_codec.so";
inline constexpr const char* Mp3DecodeEntry = "qaros_decode_mp3";
inline constexpr const char* Mp3EncodingEntry = "qaros_start_mp3_encoding";
using Mp3DecodeFunction = std::optional<Pcm>(const std::filesystem::path& file);
using Mp3EncodingFunction = Mp3Encoding*(const Mp3Settings& settings);

}
