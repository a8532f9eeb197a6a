#pragma once

// Where the sound of a RIFF "WAVE" file lies: its "fmt " chunk (the first 50
// bytes of it) and the offset and length of its "data" chunk, every chunk
// checked against the file.

#include <array>
#include <filesystem>
#include <vector>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace base {
class ReplacingFile;
}

namespace audio {

struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};

struct WavLayout {
    std::array<std::uint8_t, 50> formatBlock {};
    WaveFormat format;
    std::int64_t dataStart = 0;
    std::int64_t dataLength = 0;
};

// Nothing when the stream is not a RIFF "WAVE" file holding "fmt " and "data".
std::optional<WavLayout> readWavLayout(std::istream& in, std::int64_t fileSize);

}

namespace audio {

// The editor's WAV file: a 44-byte header ("RIFF", "WAVE", a 16-byte "fmt "
// chunk of 16-bit PCM, 2 channels, 44100 Hz, then "data") and the values.
constexpr int EditorHeaderSize = 44;

// The values of an editor WAV file, its header read at its fixed offsets:
// "RIFF" and "WAVE" in any letter case, "fmt " and "data" as they stand.
// Nothing when the file is any other kind of WAV file (other format, a longer
// "fmt " chunk, a chunk before "data").
std::optional<std::vector<std::int16_t>> readEditorWav(const std::filesystem::path& file);
// The whole content of an editor WAV file holding the values.
std::string editorWavBytes(const std::int16_t* values, std::size_t count);
// Writes an editor WAV file of the values into out, a block at a time, without
// committing it; false when a write fails.
bool writeEditorWav(base::ReplacingFile& out, const std::int16_t* values, std::size_t count);
// Replaces the file only by a complete new one; false (the old file kept) when that fails.
bool writeEditorWav(const std::filesystem::path& file, const std::int16_t* values, std::size_t count);

}
