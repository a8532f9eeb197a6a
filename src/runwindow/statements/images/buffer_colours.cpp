/*
 * Recolours, fills, measures and brightens pixel arrays in place, working on four-byte pixels
 * stored as blue, green, red and one byte that is left alone. Colours arrive as one number with
 * red in the lowest eight bits, so they are split and written in reverse byte order.
 */
#include "runwindow/statements/images/buffer_passes.h"

#include "gfx/rounding.h"

#include <algorithm>

namespace runwindow {

namespace {

// For example 66051 is 3 + 256 × 2 + 65536 × 1, so red 3, green 2 and blue 1 are stored as the
// bytes 1, 2, 3.
void paint(std::uint8_t* pixel, std::int32_t colour)
{
    pixel[2] = static_cast<std::uint8_t>(colour & 255);
    pixel[1] = static_cast<std::uint8_t>((colour / 256) & 255);
    pixel[0] = static_cast<std::uint8_t>((colour / 65536) & 255);
}

int channelByte(int channel)
{
    return channel == 0 ? 2 : channel == 1 ? 1 : 0;
}

}

void replaceColour(gfx::PixelArray& array, std::int32_t target, std::int32_t replacement)
{
    for (std::size_t i = 0; i + 4 <= array.bytes.size(); i += 4)
        if (colourValue(&array.bytes[i]) == target)
            paint(&array.bytes[i], replacement);
}

void fillRectangle(gfx::PixelArray& array, int x, int y, int w, int h, std::int32_t colour)
{
    if (x >= array.width || y >= array.height)
        return;
    // With width 10, x = 8 and w = 5 the extent is cut to 2, so columns 8 to 10 are painted. The
    // early return keeps width - x at 1 or more, which std::clamp needs for a valid range.
    const int lastX = x + std::clamp(w, 1, array.width - x);
    const int lastY = y + std::clamp(h, 1, array.height - y);
    for (int row = y; row <= lastY; ++row)
        for (int column = x; column <= lastX; ++column)
            paint(&array.at(1, column, row), colour);
}

std::array<double, 3> channelMeans(const gfx::PixelArray& array)
{
    std::array<double, 3> sums {};
    // An empty array gives zeros and avoids dividing by a zero total below.
    if (array.width == 0 || array.height == 0)
        return sums;
    for (std::size_t i = 0; i + 4 <= array.bytes.size(); i += 4) {
        sums[0] += array.bytes[i + 2];
        sums[1] += array.bytes[i + 1];
        sums[2] += array.bytes[i];
    }
    const double total = static_cast<double>(array.width) * static_cast<double>(array.height) * 255.0;
    const double factor = 100.0 / total;
    for (double& sum : sums)
        sum = std::trunc(sum * factor);
    return sums;
}

void shiftChannel(gfx::PixelArray& array, int channel, double amount)
{
    // An amount of 20 adds 51, so 100 becomes 151 and 230 stops at 255 instead of wrapping round.
    const double shift = std::clamp(amount, -100.0, 100.0) * 2.55;
    const int byte = channelByte(channel);
    for (std::size_t i = 0; i + 4 <= array.bytes.size(); i += 4) {
        std::uint8_t& v = array.bytes[i + static_cast<std::size_t>(byte)];
        v = static_cast<std::uint8_t>(gfx::roundHalfEven(std::clamp(v + shift, 0.0, 255.0)));
    }
}

}
