#pragma once

// Whole-buffer passes of IMAGEDX over the three pixel arrays (buffer 1, its
// copy, buffer 2): copies, exchanges and blends, channel levels, colour
// replacement, rectangle fills, channel means, channel brightness and
// colour-keyed transfers. Each works in place on channels 1 to 3 (blue, green,
// red) and never touches the fourth byte. The callers check that the arrays
// are held and, where two are combined, of one size.

#include "gfx/pixel_array.h"

#include <array>
#include <cstdint>

namespace runwindow {

// The arrays a pass works on: 0 buffer 1, 1 its copy, 2 buffer 2.
struct BufferArrays {
    gfx::PixelArray& first;
    gfx::PixelArray& copy;
    gfx::PixelArray& second;

    gfx::PixelArray& operator[](int selector) { return selector == 0 ? first : selector == 1 ? copy : second; }
};

// A pixel's colour value: red + 256 green + 65536 blue.
inline std::int32_t colourValue(const std::uint8_t* pixel)
{
    return pixel[2] + 256 * pixel[1] + 65536 * pixel[0];
}

// Kinds 0..14 of whole-array copies, exchanges and two-thirds blends.
bool combineNeedsSecond(int kind);
void combineBuffers(BufferArrays arrays, int kind);

// Kind 0 steps (level 2..10), 1 ceiling, 2 floor (2..255); channel 0 red, 1 green,
// 2 blue, 3 all three in the order blue, green, red.
void applyChannelLevels(gfx::PixelArray& array, int kind, int channel, int level);

// Every pixel whose colour value is target takes replacement's red, green and blue.
void replaceColour(gfx::PixelArray& array, std::int32_t target, std::int32_t replacement);
// Columns x..x + w and rows y..y + h (from 1, both ends included) cut at the right and
// bottom edges; nothing when x or y does not lie before the last column or row.
void fillRectangle(gfx::PixelArray& array, int x, int y, int w, int h, std::int32_t colour);
// Mean red, green and blue in percent of 255, truncated.
std::array<double, 3> channelMeans(const gfx::PixelArray& array);
// Channel 0 red, 1 green, 2 blue shifted by amount (-100..100) × 2.55, rounded halves to even.
void shiftChannel(gfx::PixelArray& array, int channel, double amount);

// Rows 0..13 of the colour-keyed transfers; the one-key form uses the next odd row.
bool keyedNeedsSecond(int kind);
void keyedTransfer(BufferArrays arrays, int kind, std::int32_t keyA, std::int32_t keyB);

}
