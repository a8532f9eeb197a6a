#include "audio/wav_file.h"

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

struct Chunk {
    char id[4];
    std::int64_t start;  // first byte of the contents
    std::int64_t length;
};

std::optional<Chunk> readChunkHeader(std::istream& in, std::int64_t at, std::int64_t end)
{
    std::uint8_t header[8];
    if (at + 8 > end)
        return std::nullopt;
    in.clear();
    in.seekg(at);
    if (!in.read(reinterpret_cast<char*>(header), 8))
        return std::nullopt;
    Chunk chunk {};
    std::memcpy(chunk.id, header, 4);
    chunk.start = at + 8;
    chunk.length = le32(header + 4);
    return chunk;
}

}

std::optional<WavLayout> readWavLayout(std::istream& in, std::int64_t fileSize)
{
    const auto riff = readChunkHeader(in, 0, fileSize);
    char form[4];
    if (!riff || std::memcmp(riff->id, "RIFF", 4) != 0 || !in.read(form, 4) || std::memcmp(form, "WAVE", 4) != 0)
        return std::nullopt;
    const std::int64_t end = std::min(fileSize, riff->start + riff->length);

    WavLayout layout;
    bool haveFormat = false;
    for (std::int64_t at = riff->start + 4; at + 8 <= end;) {
        const auto chunk = readChunkHeader(in, at, end);
        if (!chunk)
            return std::nullopt;
        if (std::memcmp(chunk->id, "fmt ", 4) == 0) {
            const std::int64_t kept = std::min<std::int64_t>({ chunk->length, 50, end - chunk->start });
            if (kept < 16 || !in.read(reinterpret_cast<char*>(layout.formatBlock.data()), kept))
                return std::nullopt;
            const std::uint8_t* f = layout.formatBlock.data();
            layout.format = { le16(f), le16(f + 2), le32(f + 4), le32(f + 8), le16(f + 12), le16(f + 14), le16(f + 16) };
            haveFormat = true;
        } else if (std::memcmp(chunk->id, "data", 4) == 0) {
            if (!haveFormat)
                return std::nullopt;
            layout.dataStart = chunk->start;
            // A data chunk that claims more than the file holds ends with the file.
            layout.dataLength = std::min(chunk->length, fileSize - chunk->start);
            return layout;
        }
        at = chunk->start + chunk->length + (chunk->length & 1);
    }
    return std::nullopt;
}

}
