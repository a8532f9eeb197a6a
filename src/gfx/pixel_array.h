#pragma once

// The pixels of a picture as 32-bit top-down rows of blue, green, red and a
// fourth byte, indexed (channel 1..4, x 1..width, y 1..height) as the filters
// and pixel buffers address them. The bytes are exactly an RGB32 QImage's.

#include <QImage>

#include <cstdint>
#include <vector>

namespace gfx {

struct PixelArray {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    PixelArray() = default;
    PixelArray(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * 4) { }

    static std::size_t offset(int width, int c, int x, int y)
    {
        return static_cast<std::size_t>(c - 1) + 4 * static_cast<std::size_t>(x - 1)
            + 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(y - 1);
    }
    std::uint8_t& at(int c, int x, int y) { return bytes[offset(width, c, x, y)]; }
    std::uint8_t at(int c, int x, int y) const { return bytes[offset(width, c, x, y)]; }
    bool contains(int x, int y) const { return x >= 1 && y >= 1 && x <= width && y <= height; }
};

// The same layout over bytes held elsewhere (a PixelArray or an image's rows),
// each row stride bytes after the one above.
struct PixelView {
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::uint8_t* bytes = nullptr;

    std::uint8_t* row(int y) const { return bytes + stride * static_cast<std::size_t>(y - 1); }
    std::uint8_t& at(int c, int x, int y) const { return row(y)[static_cast<std::size_t>(c - 1) + 4 * static_cast<std::size_t>(x - 1)]; }
};

inline PixelView viewOf(PixelArray& pixels)
{
    return { pixels.width, pixels.height, 4 * static_cast<std::size_t>(pixels.width), pixels.bytes.data() };
}

// One block copy each way; the image is taken as RGB32.
PixelArray toPixelArray(const QImage& image);
// Writes the array back over an image of its size (made RGB32 when it is not).
void writePixelArray(const PixelArray& pixels, QImage& image);

}
