#include "base/colour.h"

#include <algorithm>
#include <cmath>

namespace base {

std::uint8_t colourComponent(std::int32_t colour, int which)
{
    switch (which) {
    case 1: return static_cast<std::uint8_t>(colour & 0xFF);
    case 2: return static_cast<std::uint8_t>((colour / 256) & 0xFF);
    case 3: return static_cast<std::uint8_t>((colour / 65536) & 0xFF);
    default: return 0;
    }
}

std::int32_t blendColours(std::int32_t from, std::int32_t to, double percent)
{
    std::int32_t result = 0;
    std::int32_t scale = 1;
    for (int which = 1; which <= 3; ++which, scale *= 256) {
        const double c0 = colourComponent(from, which);
        const double c1 = colourComponent(to, which);
        const auto component = static_cast<std::int32_t>(std::floor((c1 - c0) / 100.0 * percent) + c0);
        result += component * scale;
    }
    return result;
}

float maxOfThree(float a, float b, float c)
{
    return std::max({ a, b, c });
}

float minOfThree(float a, float b, float c)
{
    return std::min({ a, b, c });
}

Hls convertRgbToHls(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    const float r = static_cast<float>(red / 255.0);
    const float g = static_cast<float>(green / 255.0);
    const float b = static_cast<float>(blue / 255.0);
    const float max = maxOfThree(r, g, b);
    const float min = minOfThree(r, g, b);
    Hls hls;
    hls.lightness = (max + min) / 2.0f;
    if (max == min)
        return hls;
    hls.saturation = hls.lightness <= 0.5f ? (max - min) / (max + min) : (max - min) / (2.0f - max - min);
    const float delta = max - min;
    if (r == max)
        hls.hue = (g - b) / delta;
    else if (g == max)
        hls.hue = (b - r) / delta + 2.0f;
    else
        hls.hue = (r - g) / delta + 4.0f;
    return hls;
}

Rgb convertHlsToRgb(float hue, float saturation, float lightness)
{
    float r = lightness;
    float g = lightness;
    float b = lightness;
    if (saturation != 0) {
        const float min = lightness <= 0.5f ? (1.0f - saturation) * lightness : lightness - (1.0f - lightness) * saturation;
        const float max = 2.0f * lightness - min;
        const float span = max - min;
        if (hue < 0) {
            r = max, g = min, b = min - hue * span;
        } else if (hue < 1) {
            r = max, g = min + hue * span, b = min;
        } else if (hue < 2) {
            r = min - (hue - 2.0f) * span, g = max, b = min;
        } else if (hue < 3) {
            r = min, g = max, b = min + (hue - 2.0f) * span;
        } else if (hue < 4) {
            r = min, g = min - (hue - 4.0f) * span, b = max;
        } else {
            r = min + (hue - 4.0f) * span, g = min, b = max;
        }
    }
    const auto scaled = [](float fraction) {
        return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(fraction * 255.0f)));
    };
    return { scaled(r), scaled(g), scaled(b) };
}

std::string colorToHex(std::int32_t colour)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    auto value = static_cast<std::uint32_t>(colour);
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (hex.size() < 6)
        hex.insert(0, 6 - hex.size(), '0');
    const std::size_t n = hex.size();
    return hex.substr(n - 2, 2) + hex.substr(2, 2) + hex.substr(0, 2);
}

std::int32_t composeColour(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

std::int32_t shadeColour(std::int32_t colour, bool lighten, int amount, int channel)
{
    int parts[3] = { colourComponent(colour, 1), colourComponent(colour, 2), colourComponent(colour, 3) };
    const int delta = lighten ? amount : -amount;
    for (int i = 0; i < 3; ++i)
        if (channel == 0 || channel == i + 1)
            parts[i] = std::clamp(parts[i] + delta, 0, 255);
    return composeColour(parts[0], parts[1], parts[2]);
}

std::int32_t halfMixColours(std::int32_t a, std::int32_t b)
{
    auto mean = [&](int which) { return (colourComponent(a, which) * 50 + colourComponent(b, which) * 50) / 100; };
    return composeColour(mean(1), mean(2), mean(3));
}

std::int32_t overlayColours(std::int32_t over, std::int32_t under, int opacity)
{
    const float a = static_cast<float>(opacity) / 255.0f;
    const float b = 1.0f - a;
    auto v = static_cast<std::uint32_t>(over);
    for (int shift = 0; shift < 24; shift += 8) {
        const float mixed = a * static_cast<float>(static_cast<std::uint32_t>(over) >> shift & 0xFF)
            + b * static_cast<float>(static_cast<std::uint32_t>(under) >> shift & 0xFF);
        const auto byte = static_cast<std::uint32_t>(std::clamp(std::nearbyint(mixed), 0.0f, 255.0f));
        v = (v & ~(0xFFu << shift)) | byte << shift;
    }
    return static_cast<std::int32_t>(v);
}

}
