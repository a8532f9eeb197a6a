#pragma once

// Colours are 0x00BBGGRR: red + 256 * green + 65536 * blue. Hue is counted in
// sixths of the circle (0 red ... 5 magenta) and, as computed from red, green
// and blue, lies between -1 and 5; saturation and lightness lie in 0 to 1.

#include <cstdint>
#include <string>

namespace base {

// The colour as HTML writes it, without "#": the value's upper-case hex
// digits, padded with "0" in front to six, then the last pair, the third and
// fourth digits and the first pair. Red first for ordinary colours (0x0080FF gives
// "FF8000"); 0x8000000F gives "0F0080".
std::string colorToHex(std::int32_t colour);

// Byte which of colour: 1 red, 2 green, 3 blue; 0 for any other which.
std::uint8_t colourComponent(std::int32_t colour, int which);

// Each component moved percent (0 to 100) of the way from from to to, floored.
std::int32_t blendColours(std::int32_t from, std::int32_t to, double percent);

// red + 256 * green + 65536 * blue.
std::int32_t composeColour(int red, int green, int blue);

// Components raised (lighten) or lowered by amount, held to 0..255: all three for channel 0,
// else red (1), green (2) or blue (3) alone.
std::int32_t shadeColour(std::int32_t colour, bool lighten, int amount, int channel);

// Each component the mean of the two, rounded down.
std::int32_t halfMixColours(std::int32_t a, std::int32_t b);

// over laid on under with opacity 0..255 (single precision, halves to even); the high byte is over's.
std::int32_t overlayColours(std::int32_t over, std::int32_t under, int opacity);

float maxOfThree(float a, float b, float c);
float minOfThree(float a, float b, float c);

struct Hls {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
};

struct Rgb {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

// Every intermediate value is kept in single precision.
Hls convertRgbToHls(std::int32_t red, std::int32_t green, std::int32_t blue);

// Components rounded halves to even; nothing is clamped, so values outside
// the ranges above can give components outside 0 to 255.
Rgb convertHlsToRgb(float hue, float saturation, float lightness);

}
