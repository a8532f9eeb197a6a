/*
 * Finds the sound data in general WAV files, and reads and writes the editor's own fixed WAV
 * layout. The general reader walks the chunks one by one through readChunkHeader and reports where
 * the data lies without loading it. The editor reader instead checks fixed header offsets and
 * loads the values. Both editor writers send their output through writeEditorWavTo, which builds
 * the header and passes on blocks, so bytes in memory and bytes on disk are the same.
 */
#include "audio/wav_file.h"

#include "base/replacing_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>
#include <fstream>

namespace audio {

namespace {

// The top byte is widened to unsigned first, because a value of 128 or more shifted by 24 would
// run into the sign bit of an int.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

struct Chunk {
    // The four letters have no terminating zero, so they are compared with memcmp and not as a
    // string.
    char id[4];
    std::int64_t start;  // first byte of the contents
    std::int64_t length;
};

// On success the stream stands at the first byte of the contents, and readWavLayout reads on from
// there without seeking.
std::optional<Chunk> readChunkHeader(std::istream& in, std::int64_t at, std::int64_t end)
{
    std::uint8_t header[8];
    if (at + 8 > end)
        return std::nullopt;
    // A failed earlier read leaves the stream in an error state in which seekg would do nothing.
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
    // The chunk walk stops at the smaller of the real file size and the size the RIFF header
    // claims.
    const std::int64_t end = std::min(fileSize, riff->start + riff->length);

    WavLayout layout;
    bool haveFormat = false;
    // The first chunk follows the 8-byte RIFF header and the 4 letters of the form, at offset 12.
    // Each round moves on by at least 8 bytes, so the loop ends even when chunks are empty.
    for (std::int64_t at = riff->start + 4; at + 8 <= end;) {
        const auto chunk = readChunkHeader(in, at, end);
        if (!chunk)
            return std::nullopt;
        if (std::memcmp(chunk->id, "fmt ", 4) == 0) {
            // The copy is held to the 50 bytes of the block and to what lies before the end. Fewer
            // than 16 bytes cannot fill the basic fields. With exactly 16, the extra size is read
            // from the zeroed rest of the block and comes out as 0.
            const std::int64_t kept = std::min<std::int64_t>({ chunk->length, 50, end - chunk->start });
            if (kept < 16 || !in.read(reinterpret_cast<char*>(layout.formatBlock.data()), kept))
                return std::nullopt;
            const std::uint8_t* f = layout.formatBlock.data();
            layout.format = { le16(f), le16(f + 2), le32(f + 4), le32(f + 8), le16(f + 12), le16(f + 14), le16(f + 16) };
            haveFormat = true;
        } else if (std::memcmp(chunk->id, "data", 4) == 0) {
            // The format has to come before the data, since the walk ends at the first data chunk.
            if (!haveFormat)
                return std::nullopt;
            layout.dataStart = chunk->start;
            // A data chunk that claims more than the file holds ends with the file.
            layout.dataLength = std::min(chunk->length, fileSize - chunk->start);
            return layout;
        }
        // Chunks start at even offsets, so an odd length is followed by a pad byte: contents at 44
        // with length 5 put the next chunk at 50.
        at = chunk->start + chunk->length + (chunk->length & 1);
    }
    return std::nullopt;
}

}

namespace audio {

namespace {

void putLe32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

void putLe16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

// The four letters read, upper-cased, are the capitals given.
bool readsInCapitals(const std::uint8_t* at, const char* capitals)
{
    return std::equal(at, at + 4, capitals, [](std::uint8_t c, char capital) { return std::toupper(c) == capital; });
}

}

std::optional<std::vector<std::int16_t>> readEditorWav(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in || size < std::uintmax_t(EditorHeaderSize))
        return std::nullopt;
    std::array<std::uint8_t, EditorHeaderSize> header;
    if (!in.read(reinterpret_cast<char*>(header.data()), EditorHeaderSize))
        return std::nullopt;
    const std::uint8_t* h = header.data();
    if (!readsInCapitals(h, "RIFF") || !readsInCapitals(h + 8, "WAVE") || std::memcmp(h + 12, "fmt ", 4) != 0
        || std::memcmp(h + 36, "data", 4) != 0)
        return std::nullopt;
    if (le16(h + 20) != 1 || le16(h + 22) != 2 || le32(h + 24) != 44100 || le16(h + 34) != 16)
        return std::nullopt;
    // A data length past the end of the file gives what the file holds.
    const std::uintmax_t length = std::min<std::uintmax_t>(le32(h + 40), size - EditorHeaderSize);
    // An odd last byte is dropped, as it makes no whole value.
    const std::size_t count = std::size_t(length / 2);
    std::vector<std::int16_t> values;
    // Room for one value more: a sound made of them appends its spare value without a copy.
    values.reserve(count + 1);
    values.resize(count);
    if (!in.read(reinterpret_cast<char*>(values.data()), std::streamsize(count * 2)))
        return std::nullopt;
    // The file's bytes were read straight into the values, which is right as it stands on a
    // little-endian machine; others rebuild each value from its two bytes.
    if constexpr (std::endian::native != std::endian::little)
        for (std::int16_t& v : values)
            v = std::int16_t(le16(reinterpret_cast<const std::uint8_t*>(&v)));
    return values;
}

namespace {

// The header of an editor WAV file of count values.
std::array<std::uint8_t, EditorHeaderSize> editorWavHeader(std::size_t count)
{
    // Four values make 8 data bytes, a RIFF size of 44 and a file of 52 bytes, because the RIFF
    // size leaves out its own first 8 bytes.
    const std::uint32_t dataBytes = std::uint32_t(count * 2);
    std::array<std::uint8_t, EditorHeaderSize> header {};
    std::uint8_t* h = header.data();
    std::memcpy(h, "RIFF", 4);
    putLe32(h + 4, dataBytes + 36);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    putLe32(h + 16, 16);
    putLe16(h + 20, 1);
    putLe16(h + 22, 2);
    putLe32(h + 24, 44100);
    putLe32(h + 28, 176400);
    putLe16(h + 32, 4);
    putLe16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    putLe32(h + 40, dataBytes);
    return header;
}

// The header, then the values a block at a time in little-endian order, each
// block handed to write; false when a write fails.
template<typename Write>
bool writeEditorWavTo(Write&& write, const std::int16_t* values, std::size_t count)
{
    const auto header = editorWavHeader(count);
    if (!write(std::string_view(reinterpret_cast<const char*>(header.data()), header.size())))
        return false;
    // A block holds at most 65536 bytes, or 32768 values: 70000 values go out as 32768, 32768 and
    // 4464. With no values the block is empty, the loop is skipped and the header alone is
    // written.
    std::vector<std::uint8_t> block(std::min<std::size_t>(count * 2, std::size_t(1) << 16));
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(count - done, block.size() / 2);
        for (std::size_t i = 0; i < n; ++i)
            putLe16(block.data() + 2 * i, std::uint16_t(values[done + i]));
        // The view points into the block, which the next round overwrites, so write must use or
        // copy the bytes before it returns.
        if (!write(std::string_view(reinterpret_cast<const char*>(block.data()), 2 * n)))
            return false;
        done += n;
    }
    return true;
}

}

std::string editorWavBytes(const std::int16_t* values, std::size_t count)
{
    std::string bytes;
    bytes.reserve(EditorHeaderSize + 2 * count);
    writeEditorWavTo([&bytes](std::string_view block) {
        bytes += block;
        return true;
    }, values, count);
    return bytes;
}

bool writeEditorWav(base::ReplacingFile& out, const std::int16_t* values, std::size_t count)
{
    return writeEditorWavTo([&out](std::string_view block) { return out.write(block); }, values, count);
}

bool writeEditorWav(const std::filesystem::path& file, const std::int16_t* values, std::size_t count)
{
    base::ReplacingFile out(file);
    // The commit is reached only after all blocks were written, so a failed write never replaces
    // the file.
    return writeEditorWav(out, values, count) && out.commit();
}

}
