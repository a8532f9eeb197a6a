/*
 * Turns the bytes of an AVI file into a list of finished pictures. The chunk tree is walked first:
 * the header list gives the picture format and the time per frame, and the "movi" lists give the
 * encoded frames in file order. The frames are then decoded one after another onto a single
 * canvas, which is copied into the clip after each. That canvas is shared state: a frame that
 * leaves pixels out shows those of the frame before, so frames can't be decoded out of order or
 * alone. Until decoding ends everything is a view into the caller's bytes; only the returned clip
 * owns its pixels.
 */
#include "runwindow/clips/avi_clip.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

namespace runwindow {

namespace {

constexpr std::uint32_t rgbCompression = 0, rle8Compression = 1, rle4Compression = 2;
constexpr int maxSide = 8192;

// Doesn't check its range: the caller must know that at + 4 bytes exist. Going through uint8_t
// keeps a byte of 0x80 or more from being sign-extended over the higher bytes.
std::uint32_t le32(std::string_view b, std::size_t at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
        | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(std::string_view b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Holds views only, so a chunk is valid no longer than the buffer given to chunksOf.
struct Chunk {
    std::string_view id;
    std::string_view body;
    std::string_view listType; // for "RIFF" and "LIST"
};

// The chunks of a body, in order. A list cut short keeps the chunks it holds whole; any other
// chunk whose length runs past the body ends the list.
std::vector<Chunk> chunksOf(std::string_view body)
{
    std::vector<Chunk> out;
    std::size_t at = 0;
    while (at < body.size() && body.size() - at >= 8) {
        const std::string_view id = body.substr(at, 4);
        std::uint32_t length = le32(body, at + 4);
        // The room left is found by subtraction, which the loop condition keeps from wrapping;
        // adding a length near 0xFFFFFFFF to the position could overflow where size_t has 32 bits.
        if (length > body.size() - at - 8) {
            if (id != "LIST")
                break;
            length = std::uint32_t(body.size() - at - 8);
        }
        Chunk c { id, body.substr(at + 8, length), {} };
        if ((id == "LIST" || id == "RIFF") && length >= 4) {
            // The type is cut off the body, so that chunksOf(c.body) starts at the first child
            // chunk.
            c.listType = c.body.substr(0, 4);
            c.body = c.body.substr(4);
        }
        out.push_back(c);
        // Bodies are padded to an even size: a length of 5 moves on by 8 + 5 + 1 = 14. Without its
        // pad byte the last chunk leaves the position one past the end, which is why the loop
        // compares before it subtracts.
        at += 8 + std::size_t(length) + (length & 1);
    }
    return out;
}

struct Format {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = 0;
    std::array<std::uint32_t, 256> palette {};
};

std::optional<Format> formatOf(std::string_view strf)
{
    // Covers every fixed offset read below, the last being the four bytes at 32.
    if (strf.size() < 40)
        return std::nullopt;
    const std::uint32_t headerSize = le32(strf, 0);
    const std::int32_t width = std::int32_t(le32(strf, 4)), height = std::int32_t(le32(strf, 8));
    Format f;
    f.bits = le16(strf, 14);
    f.compression = le32(strf, 16);
    // The range test comes before the sign is dropped, so the lowest 32-bit height, which has no
    // positive counterpart, is never negated.
    if (width <= 0 || width > maxSide || height == 0 || height < -maxSide || height > maxSide || headerSize < 40
        || headerSize > strf.size())
        return std::nullopt;
    f.width = width;
    f.height = height < 0 ? -height : height;
    f.topDown = height < 0;
    const bool rle = f.compression == rle8Compression || f.compression == rle4Compression;
    if (f.compression == rle8Compression ? f.bits != 8 : f.compression == rle4Compression ? f.bits != 4 : false)
        return std::nullopt;
    if (!rle && f.compression != rgbCompression)
        return std::nullopt;
    if (!rle && f.bits != 4 && f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)
        return std::nullopt;
    // decodeRle starts at the bottom row and only moves up, so it has no top-down form.
    if (rle && f.topDown)
        return std::nullopt;
    if (f.bits <= 8) {
        const std::uint32_t used = le32(strf, 32);
        // A count of 0 means the full palette, 16 colours for 4 bits and 256 for 8. A larger count
        // is cut to that number, which keeps the loop inside the 256 entries.
        const std::size_t colours = std::min<std::size_t>(used == 0 ? 1u << f.bits : used, 1u << f.bits);
        // Colours the chunk is too short to hold are not read and stay 0.
        const std::size_t room = (strf.size() - headerSize) / 4;
        // Entries are stored blue, green, red and a spare byte, so the little-endian value is
        // already 0xRRGGBB once its top byte is replaced by full alpha.
        for (std::size_t i = 0; i < std::min(colours, room); ++i)
            f.palette[i] = 0xFF000000u | (le32(strf, headerSize + 4 * i) & 0xFFFFFFu);
    }
    return f;
}

std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// An uncompressed frame: rows padded to 4 bytes, bottom row first unless top-down. A frame too
// short for its rows leaves the rows it lacks as they were.
void decodeRaw(const Format& f, std::string_view data, std::vector<std::uint32_t>& canvas)
{
    // Rounds the bits of a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 +
    // 31) / 32 = 4 words, 16 bytes.
    const std::size_t stride = (std::size_t(f.width) * f.bits + 31) / 32 * 4;
    for (int row = 0; row < f.height; ++row) {
        if (data.size() < stride * std::size_t(row + 1))
            return;
        const std::string_view line = data.substr(stride * std::size_t(row), stride);
        // In a bottom-up picture 10 rows high, stored row 0 lands in canvas row 9.
        std::uint32_t* out = canvas.data() + std::size_t(f.topDown ? row : f.height - 1 - row) * std::size_t(f.width);
        for (int x = 0; x < f.width; ++x) {
            const auto byte = [&](std::size_t i) { return std::uint8_t(line[i]); };
            switch (f.bits) {
            // The left pixel of each pair is in the high four bits: x = 3 reads the low half of
            // byte 1.
            case 4: out[x] = f.palette[(byte(std::size_t(x) / 2) >> (x % 2 ? 0 : 4)) & 15]; break;
            case 8: out[x] = f.palette[byte(std::size_t(x))]; break;
            case 16: {
                const std::uint16_t p = le16(line, std::size_t(x) * 2);
                // Repeats the top bits in the low ones so that the full range is reached: 31
                // becomes 248 | 7 = 255, where a plain shift would stop at 248.
                const auto five = [](int v) { return std::uint8_t(v << 3 | v >> 2); };
                out[x] = rgb(five(p >> 10 & 31), five(p >> 5 & 31), five(p & 31));
                break;
            }
            case 24: out[x] = rgb(byte(std::size_t(x) * 3 + 2), byte(std::size_t(x) * 3 + 1), byte(std::size_t(x) * 3)); break;
            // The fourth byte of a 32-bit pixel is ignored; rgb makes every pixel opaque.
            default: out[x] = rgb(byte(std::size_t(x) * 4 + 2), byte(std::size_t(x) * 4 + 1), byte(std::size_t(x) * 4)); break;
            }
        }
    }
}

// A run-length coded frame drawn over the previous one: runs, absolute runs, end of line, end of
// picture and moves, bottom row first. Nothing is written outside the picture.
void decodeRle(const Format& f, std::string_view data, std::vector<std::uint32_t>& canvas)
{
    const bool four = f.bits == 4;
    int x = 0, y = f.height - 1;
    const auto put = [&](std::uint8_t index) {
        if (x < f.width && y >= 0)
            canvas[std::size_t(y) * std::size_t(f.width) + std::size_t(x)] = f.palette[index];
        // Advances for a dropped pixel too, so a run too long for its row is clipped at the right
        // edge and doesn't wrap into the next one.
        ++x;
    };
    std::size_t at = 0;
    while (at + 2 <= data.size() && y >= 0) {
        const std::uint8_t count = std::uint8_t(data[at]), value = std::uint8_t(data[at + 1]);
        at += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its value: count 5 with value 0x12 draws 1,
            // 2, 1, 2, 1.
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 ? value & 15 : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            --y;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (at + 2 > data.size())
                return;
            // The pixels jumped over are not touched and keep the colours of the previous frame.
            x += std::uint8_t(data[at]);
            y -= std::uint8_t(data[at + 1]);
            at += 2;
        } else {
            // Here value is a pixel count of 3 to 255. With 4 bits a pixel, 5 pixels take 3 bytes,
            // and the padding to an even size below makes that 4.
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (at + bytes > data.size())
                return;
            for (int i = 0; i < value; ++i) {
                const std::uint8_t b = std::uint8_t(data[at + (four ? std::size_t(i) / 2 : std::size_t(i))]);
                put(four ? (i % 2 ? b & 15 : b >> 4) : b);
            }
            at += (bytes + 1) / 2 * 2;
        }
    }
}

// The frames of stream 00 in "movi", also inside "rec " lists.
void collectFrames(std::string_view movi, std::vector<std::string_view>& frames)
{
    // A nested list is walked where it stands, so the frames keep their file order.
    for (const Chunk& c : chunksOf(movi)) {
        if (c.id == "LIST" && c.listType == "rec ")
            collectFrames(c.body, frames);
        else if (c.id == "00db" || c.id == "00dc")
            frames.push_back(c.body);
    }
}

}

std::optional<AviClip> readAviClip(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ")
        return std::nullopt;
    // A file cut short keeps the chunks it holds whole.
    const std::string_view riff = bytes.substr(12, std::min<std::size_t>(le32(bytes, 4), bytes.size() - 8) - 4);
    std::optional<Format> format;
    std::int64_t microseconds = 0;
    std::vector<std::string_view> frameData;
    for (const Chunk& c : chunksOf(riff)) {
        if (c.id == "LIST" && c.listType == "hdrl") {
            for (const Chunk& h : chunksOf(c.body)) {
                if (h.id == "avih" && h.body.size() >= 4)
                    microseconds = le32(h.body, 0);
                if (h.id != "LIST" || h.listType != "strl" || format)
                    continue;
                const std::vector<Chunk> stream = chunksOf(h.body);
                // Only the first stream, when it is video: the frames are named by stream 00.
                if (stream.size() >= 2 && stream[0].id == "strh" && stream[0].body.substr(0, 4) == "vids" && stream[1].id == "strf")
                    format = formatOf(stream[1].body);
                // An undecodable first stream refuses the whole file; a later stream's frames
                // would carry another number than the 00 that collectFrames looks for.
                if (!format)
                    return std::nullopt;
            }
        } else if (c.id == "LIST" && c.listType == "movi") {
            collectFrames(c.body, frameData);
        }
    }
    if (!format)
        return std::nullopt;
    AviClip clip;
    clip.width = format->width;
    clip.height = format->height;
    clip.microsecondsPerFrame = microseconds;
    const std::int64_t pixels = std::int64_t(clip.width) * clip.height;
    // Starts opaque black, which is what shows wherever the first frames draw nothing.
    std::vector<std::uint32_t> canvas(std::size_t(pixels), 0xFF000000u);
    const bool rle = format->compression == rle8Compression || format->compression == rle4Compression;
    for (const std::string_view data : frameData) {
        // Counts the frame about to be added, so a long clip is cut and not refused: at 640 x 480,
        // 307200 pixels each, 109 frames fit. A picture too large for even one frame ends with no
        // frames and so returns nothing.
        if (std::int64_t(clip.frames.size() + 1) * pixels > maxClipPixels)
            break;
        // An empty chunk repeats the frame before it.
        if (!data.empty())
            rle ? decodeRle(*format, data, canvas) : decodeRaw(*format, data, canvas);
        clip.frames.push_back(canvas);
    }
    if (clip.frames.empty())
        return std::nullopt;
    return clip;
}

std::optional<AviClip> readAviClipFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Tested before the buffer is allocated, so the size of the file can't ask for more memory
    // than the limit.
    if (error || size > maxClipFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    // Fails when the file couldn't be opened as well as when it yields fewer bytes than its size
    // promised.
    if (!in.read(bytes.data(), std::streamsize(size)))
        return std::nullopt;
    return readAviClip(bytes);
}

}
