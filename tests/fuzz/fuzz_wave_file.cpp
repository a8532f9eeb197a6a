// The sound player's reader of WAVE files on any bytes: the format it gives is the one of the
// "fmt " chunk's bytes it kept, and the data it points at lies inside the file, after the
// headers. The wave editor's reader takes only its own 44-byte header, whatever its "fmt "
// chunk size says, and never gives more values than the file holds after it.

#include "audio/wav_file.h"

#include "fuzz_files.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

void checkEditorWav(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const auto values = audio::readEditorWav(folder.write("son.wav", data, size));
    if (!values)
        return;
    // The chunk size at 16 is read and ignored: the header's offsets alone place "data".
    if (size < 44 || std::memcmp(data + 12, "fmt ", 4) != 0 || std::memcmp(data + 36, "data", 4) != 0
        || le16(data + 20) != 1 || le16(data + 22) != 2 || le32(data + 24) != 44100 || le16(data + 34) != 16)
        std::abort();
    if (values->size() > (size - 44) / 2 || values->size() > le32(data + 40) / 2)
        std::abort();
    for (std::size_t i = 0; i < values->size(); ++i)
        if (std::uint16_t((*values)[i]) != le16(data + 44 + 2 * i))
            std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkEditorWav(data, size);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto layout = audio::readWavLayout(in, static_cast<std::int64_t>(size));
    if (!layout)
        return 0;
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        std::abort();
    // The data chunk's contents follow the RIFF header and a format chunk of 16 bytes at least.
    if (layout->dataStart < 12 + 8 + 16 + 8 || layout->dataLength < 0
        || layout->dataStart + layout->dataLength > static_cast<std::int64_t>(size))
        std::abort();
    if (std::memcmp(data + layout->dataStart - 8, "data", 4) != 0
        || layout->dataLength > static_cast<std::int64_t>(le32(data + layout->dataStart - 4)))
        std::abort();
    const std::uint8_t* f = layout->formatBlock.data();
    const audio::WaveFormat& format = layout->format;
    if (format.formatTag != le16(f) || format.channels != le16(f + 2) || format.samplesPerSec != le32(f + 4)
        || format.avgBytesPerSec != le32(f + 8) || format.blockAlign != le16(f + 12) || format.bitsPerSample != le16(f + 14)
        || format.extraSize != le16(f + 16))
        std::abort();
    return 0;
}
