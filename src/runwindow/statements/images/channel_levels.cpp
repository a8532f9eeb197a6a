/*
 * Rounds a colour channel down to steps, or holds it under a ceiling or above a floor, pixel by
 * pixel.
 */
#include "runwindow/statements/images/buffer_passes.h"

#include <algorithm>

namespace runwindow {

namespace {

// Byte offsets within a pixel: 0 blue, 1 green, 2 red.
constexpr int redByte = 2, greenByte = 1, blueByte = 0;

void levelOne(std::uint8_t* pixel, int byte, int kind, int level)
{
    const int v = pixel[byte];
    if (kind == 0) {
        // Integer division drops the remainder: level 10 turns 57 into 50. Level must not be 0;
        // the other two channels stay as they are.
        pixel[byte] = static_cast<std::uint8_t>(v / level * level);
        return;
    }
    // The other channels move by the same amount: with ceiling 150, a channel of 200 moves by -50,
    // so neighbours of 180 and 30 become 130 and 0.
    const int move = kind == 1 ? (v > level ? level - v : 0) : (v < level ? level - v : 0);
    if (move == 0)
        return;
    for (int other = 0; other < 3; ++other)
        pixel[other] = static_cast<std::uint8_t>(other == byte ? level : std::clamp(pixel[other] + move, 0, 255));
}

}

void applyChannelLevels(gfx::PixelArray& array, int kind, int channel, int level)
{
    for (std::size_t i = 0; i + 4 <= array.bytes.size(); i += 4) {
        std::uint8_t* pixel = &array.bytes[i];
        switch (channel) {
        case 0: levelOne(pixel, redByte, kind, level); break;
        case 1: levelOne(pixel, greenByte, kind, level); break;
        case 2: levelOne(pixel, blueByte, kind, level); break;
        default:
            // Each call sees the pixel as the previous one left it, so the order can affect the
            // result once a value is cut at 0 or 255.
            for (const int byte : { blueByte, greenByte, redByte })
                levelOne(pixel, byte, kind, level);
        }
    }
}

}
