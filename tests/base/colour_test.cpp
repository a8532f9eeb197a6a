/*
 * Checks the colour arithmetic on packed integers whose lowest byte is red, then green, then blue.
 * Conversions to HLS are compared with known values and taken back to RGB, first for chosen
 * colours and then over a grid. The remaining tests pin down component access, blending,
 * hexadecimal text and shading, mostly at the points where rounding, clamping or high bits change
 * the result.
 */
#include "base/colour.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Colour, ConvertsBetweenRgbAndHls)
{
    struct Case {
        int red, green, blue;
        float hue, saturation, lightness;
    };
    // Hue counts sixths of the circle from red at 0, with green at 2 and blue at 4; greys get hue
    // and saturation 0. For 200, 100, 50 the hue is (100 - 50) / 150 = 1/3 and the saturation 150
    // / 250 = 0.6. Magenta has red and blue tied for largest and is measured from red, hence -1
    // and not 5.
    const Case cases[] = {
        { 255, 0, 0, 0, 1, 0.5f },
        { 0, 255, 0, 2, 1, 0.5f },
        { 0, 0, 255, 4, 1, 0.5f },
        { 255, 0, 255, -1, 1, 0.5f },
        { 128, 128, 128, 0, 0, 128 / 255.0f },
        { 0, 0, 0, 0, 0, 0 },
        { 255, 255, 255, 0, 0, 1 },
        { 200, 100, 50, 1 / 3.0f, 0.6f, 125 / 255.0f },
        { 10, 20, 30, 3.5f, 0.5f, 20 / 255.0f },
    };
    for (const auto& c : cases) {
        const auto hls = base::convertRgbToHls(c.red, c.green, c.blue);
        EXPECT_FLOAT_EQ(hls.hue, c.hue) << c.red << "," << c.green << "," << c.blue;
        EXPECT_FLOAT_EQ(hls.saturation, c.saturation) << c.red << "," << c.green << "," << c.blue;
        EXPECT_FLOAT_EQ(hls.lightness, c.lightness) << c.red << "," << c.green << "," << c.blue;
        const auto rgb = base::convertHlsToRgb(hls.hue, hls.saturation, hls.lightness);
        EXPECT_EQ(rgb.red, c.red);
        EXPECT_EQ(rgb.green, c.green);
        EXPECT_EQ(rgb.blue, c.blue);
    }
}

TEST(Colour, EveryColourComesBackFromHls)
{
    // The uneven steps give 52 * 37 * 24 = 46176 colours. ASSERT ends the test at the first
    // mismatch, so one fault does not print thousands of failures.
    for (int red = 0; red < 256; red += 5) {
        for (int green = 0; green < 256; green += 7) {
            for (int blue = 0; blue < 256; blue += 11) {
                const auto hls = base::convertRgbToHls(red, green, blue);
                const auto rgb = base::convertHlsToRgb(hls.hue, hls.saturation, hls.lightness);
                ASSERT_EQ(rgb.red, red);
                ASSERT_EQ(rgb.green, green);
                ASSERT_EQ(rgb.blue, blue);
            }
        }
    }
}

TEST(Colour, HlsOutsideTheRangesIsNotClamped)
{
    // With these inputs the largest component is 0.6 + 0.6 = 1.2, about 306 on the 255 scale, so
    // callers must keep to the ranges themselves.
    const auto rgb = base::convertHlsToRgb(0, 1.5f, 0.6f);
    EXPECT_GT(rgb.red, 255);
}

TEST(Colour, TakesComponentsAndBlends)
{
    const std::int32_t colour = 64 + 128 * 256 + 255 * 65536;
    EXPECT_EQ(base::colourComponent(colour, 1), 64);
    EXPECT_EQ(base::colourComponent(colour, 2), 128);
    EXPECT_EQ(base::colourComponent(colour, 3), 255);
    // An index other than 1, 2 or 3 gives 0.
    EXPECT_EQ(base::colourComponent(colour, 4), 0);
    EXPECT_EQ(base::colourComponent(colour, 0), 0);

    // The percentage is the share of the second colour, and fractions are dropped: 127.5 becomes
    // 127 in both directions.
    EXPECT_EQ(base::blendColours(0, 0xFFFFFF, 50), 0x7F7F7F);
    EXPECT_EQ(base::blendColours(0xFFFFFF, 0, 50), 0x7F7F7F);
    EXPECT_EQ(base::blendColours(0x123456, 0xABCDEF, 0), 0x123456);
    EXPECT_EQ(base::blendColours(0x123456, 0xABCDEF, 100), 0xABCDEF);
    // Each byte is blended alone: 255 * 75% = 191.25 gives BF in red, 255 * 25% = 63.75 gives 3F
    // in blue.
    EXPECT_EQ(base::blendColours(0x0000FF, 0xFF0000, 25), 0x3F00BF);

    EXPECT_EQ(base::maxOfThree(2, 2, 2), 2);
    EXPECT_EQ(base::minOfThree(2, 2, 2), 2);
    EXPECT_EQ(base::maxOfThree(1, 3, 2), 3);
    EXPECT_EQ(base::minOfThree(1, -3, 2), -3);
}

}

namespace {

TEST(Colour, WritesHtmlHexRedFirst)
{
    // The last two values have bits above the low 24. Both yield 80 as the blue pair, the two
    // digits that 8000000F and 800000F start with when written without leading zeros.
    const std::pair<std::int32_t, const char*> cases[] = {
        { 0, "000000" }, { 255, "FF0000" }, { 0xFF8000, "0080FF" }, { 0xFFFFFF, "FFFFFF" },
        { 0xC0C0C0, "C0C0C0" }, { static_cast<std::int32_t>(0x8000000F), "0F0080" }, { 0x0800000F, "0F0080" },
    };
    for (const auto& [colour, expected] : cases)
        EXPECT_EQ(base::colorToHex(colour), expected) << colour;
}

TEST(Colour, HtmlHexMatchesTheNamedColoursOfX11)
{
    std::ifstream names("/usr/share/X11/rgb.txt");
    if (!names)
        GTEST_SKIP() << "no rgb.txt (x11-common)";
    int checked = 0;
    for (std::string line; std::getline(names, line);) {
        int red = 0, green = 0, blue = 0;
        if (line.starts_with('!') || std::sscanf(line.c_str(), "%d %d %d", &red, &green, &blue) != 3)
            continue;
        char expected[8];
        std::snprintf(expected, sizeof expected, "%02X%02X%02X", red, green, blue);
        EXPECT_EQ(base::colorToHex(red + 256 * green + 65536 * blue), expected) << line;
        ++checked;
    }
    // Without this the test would pass even if no line of the file had been parsed.
    EXPECT_GT(checked, 100);
}

}

namespace {

TEST(ColourArithmetic, ShadeMixAndOverlay)
{
    const std::int32_t c = base::composeColour(200, 10, 0);
    // The last argument picks the component, 0 meaning all three, and results are held within 0 to
    // 255: 200 + 100 stops at 255, and below, 10 - 50 stops at 0.
    EXPECT_EQ(base::shadeColour(c, true, 100, 0), base::composeColour(255, 110, 100));
    EXPECT_EQ(base::shadeColour(c, true, 100, 2), base::composeColour(200, 110, 0));
    EXPECT_EQ(base::shadeColour(c, false, 50, 0), base::composeColour(150, 0, 0));
    EXPECT_EQ(base::halfMixColours(255, 0), 127);
    EXPECT_EQ(base::halfMixColours(0x123456, 0x123456), 0x123456);
    const std::int32_t high = static_cast<std::int32_t>(0x7F102030);
    EXPECT_EQ(base::overlayColours(high, 0x405060, 255), high);
    // The third argument weighs the first colour out of 255. The top byte, 7F here, stays that of
    // the first colour even at weight 0.
    EXPECT_EQ(base::overlayColours(high, 0x405060, 0), 0x7F405060);
    EXPECT_EQ(base::overlayColours(0xFFFFFF, 0, 128), 0x808080);
}

}
