/*
 * Runs the pixel passes on tiny pictures and reads the result back pixel by pixel. The passes work
 * in place on a single array, or on a set of three: buffer 1, the copy and buffer 2. Bytes lie in
 * the order blue, green, red and a fourth byte, which the builders set to 77. Most tests end by
 * checking that the 77s survived, so a pass that touches the fourth byte fails even when its
 * colours are right.
 */
#include "runwindow/statements/images/buffer_passes.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A picture of the pixels given row after row, the fourth byte of each set to 77.
gfx::PixelArray picture(int width, int height, std::initializer_list<Rgb> pixels)
{
    // The list has to hold width times height pixels, because the loop below runs by the list and
    // not by the size of bytes.
    gfx::PixelArray a(width, height);
    std::size_t i = 0;
    for (const Rgb& p : pixels) {
        a.bytes[i] = static_cast<std::uint8_t>(p.b);
        a.bytes[i + 1] = static_cast<std::uint8_t>(p.g);
        a.bytes[i + 2] = static_cast<std::uint8_t>(p.r);
        a.bytes[i + 3] = 77;
        i += 4;
    }
    return a;
}

gfx::PixelArray filled(int width, int height, Rgb colour)
{
    gfx::PixelArray a(width, height);
    for (std::size_t i = 0; i < a.bytes.size(); i += 4) {
        a.bytes[i] = static_cast<std::uint8_t>(colour.b);
        a.bytes[i + 1] = static_cast<std::uint8_t>(colour.g);
        a.bytes[i + 2] = static_cast<std::uint8_t>(colour.r);
        a.bytes[i + 3] = 77;
    }
    return a;
}

Rgb at(const gfx::PixelArray& a, int x, int y)
{
    // Channel, column and row all count from 1 here, with blue as channel 1 and red as channel 3,
    // so the channels are read backwards to give red, green, blue.
    return { a.at(3, x, y), a.at(2, x, y), a.at(1, x, y) };
}

bool fourthBytesKept(const gfx::PixelArray& a)
{
    // Index 3 is the first fourth byte and each later one lies 4 further on. An array without
    // pixels passes. As 77 is neither 0 nor 255, clearing or saturating the byte shows up.
    for (std::size_t i = 3; i < a.bytes.size(); i += 4)
        if (a.bytes[i] != 77)
            return false;
    return true;
}

TEST(BufferCombine, CopiesExchangesAndBlendsTwoThirds)
{
    // Kinds 0 to 8 move whole pixels, and 2, 5 and 8 are the exchanges, where two of the three
    // colours swap places. Kinds 9 to 14 mix only buffer 1 and the copy; 9 and 10 write to buffer
    // 1, 11 and 12 to the copy, 13 and 14 to buffer 2.
    struct Case {
        int kind;
        Rgb first, copy, second; // after the pass, from first (255, 0, 9), copy (0, 255, 90), second (30, 60, 120)
    };
    // Kind 9 by channel: (255 + 2 * 0) / 3 = 85, (0 + 2 * 255) / 3 = 170, (9 + 2 * 90) / 3 = 63.
    // Kind 10 swaps the weights and gives 170, 85, 36.
    const Case cases[] = {
        { 0, { 0, 255, 90 }, { 0, 255, 90 }, { 30, 60, 120 } },
        { 1, { 255, 0, 9 }, { 255, 0, 9 }, { 30, 60, 120 } },
        { 2, { 0, 255, 90 }, { 255, 0, 9 }, { 30, 60, 120 } },
        { 3, { 30, 60, 120 }, { 0, 255, 90 }, { 30, 60, 120 } },
        { 4, { 255, 0, 9 }, { 0, 255, 90 }, { 255, 0, 9 } },
        { 5, { 30, 60, 120 }, { 0, 255, 90 }, { 255, 0, 9 } },
        { 6, { 255, 0, 9 }, { 30, 60, 120 }, { 30, 60, 120 } },
        { 7, { 255, 0, 9 }, { 0, 255, 90 }, { 0, 255, 90 } },
        { 8, { 255, 0, 9 }, { 30, 60, 120 }, { 0, 255, 90 } },
        // (P1 + 2 C) div 3 and (2 P1 + C) div 3, channel by channel.
        { 9, { 85, 170, 63 }, { 0, 255, 90 }, { 30, 60, 120 } },
        { 10, { 170, 85, 36 }, { 0, 255, 90 }, { 30, 60, 120 } },
        { 11, { 255, 0, 9 }, { 85, 170, 63 }, { 30, 60, 120 } },
        { 12, { 255, 0, 9 }, { 170, 85, 36 }, { 30, 60, 120 } },
        { 13, { 255, 0, 9 }, { 0, 255, 90 }, { 85, 170, 63 } },
        { 14, { 255, 0, 9 }, { 0, 255, 90 }, { 170, 85, 36 } },
    };
    for (const Case& c : cases) {
        gfx::PixelArray p1 = filled(2, 2, { 255, 0, 9 }), copy = filled(2, 2, { 0, 255, 90 }),
                        p2 = filled(2, 2, { 30, 60, 120 });
        // The results are read from p1, copy and p2 afterwards, so the braces must bind to these
        // arrays and not to copies of them.
        combineBuffers({ p1, copy, p2 }, c.kind);
        // Each array is read at a different pixel of the 2 by 2 picture, so a pass that stops
        // after the first pixel is noticed.
        EXPECT_EQ(at(p1, 2, 2), c.first) << "kind " << c.kind;
        EXPECT_EQ(at(copy, 1, 1), c.copy) << "kind " << c.kind;
        EXPECT_EQ(at(p2, 1, 2), c.second) << "kind " << c.kind;
        EXPECT_TRUE(fourthBytesKept(p1) && fourthBytesKept(copy) && fourthBytesKept(p2)) << "kind " << c.kind;
    }
    // Blending twice moves further toward the copy: 255 and 0 give 85, then 28.
    gfx::PixelArray p1 = filled(1, 1, { 255, 0, 0 }), copy = filled(1, 1, { 0, 0, 0 }), none;
    // Kind 9 has to work although the third array is empty. The second pass starts from 85, and 85
    // / 3 is cut to 28.
    combineBuffers({ p1, copy, none }, 9);
    combineBuffers({ p1, copy, none }, 9);
    EXPECT_EQ(at(p1, 1, 1).r, 28);
    // In the table above kinds 3 to 8, 13 and 14 read or write buffer 2. 12 and 13 stand on either
    // side of the point where the blends begin to write it.
    EXPECT_FALSE(combineNeedsSecond(2));
    EXPECT_TRUE(combineNeedsSecond(8));
    EXPECT_FALSE(combineNeedsSecond(12));
    EXPECT_TRUE(combineNeedsSecond(13));
}

TEST(ChannelLevels, StepsCeilingsAndFloors)
{
    // Kind 0 lowers a value to a multiple of the level, kind 1 applies a ceiling and kind 2 a
    // floor. Channel 0 is red, 1 green, 2 blue and 3 all of them.
    struct Case {
        int kind, channel, level;
        Rgb before, after;
    };
    // Ceilings and floors shift the whole pixel by what the tested channel is off. With ceiling
    // 100 on all channels, (200, 150, 120) loses 20 for blue, giving (180, 130, 100), then 30 for
    // green, giving (150, 100, 70), then 50 for red, giving (100, 50, 20). Results stop at 0 and
    // 255: red 180 over 100 takes 80 from each, and blue 30 ends at 0.
    const Case cases[] = {
        { 0, 3, 10, { 255, 128, 7 }, { 250, 120, 0 } },
        { 0, 1, 2, { 255, 129, 7 }, { 255, 128, 7 } },
        // Blue first, then green, then red, each seeing what the step before left.
        { 1, 3, 100, { 200, 150, 120 }, { 100, 50, 20 } },
        { 2, 3, 100, { 10, 50, 80 }, { 100, 140, 170 } },
        { 1, 0, 100, { 180, 90, 30 }, { 100, 10, 0 } },
        { 2, 2, 200, { 250, 10, 150 }, { 255, 60, 200 } },
        // A value at the level leaves the whole pixel alone.
        { 1, 1, 90, { 180, 90, 30 }, { 180, 90, 30 } },
        { 2, 1, 90, { 10, 90, 30 }, { 10, 90, 30 } },
        { 1, 3, 255, { 255, 255, 255 }, { 255, 255, 255 } },
    };
    for (const Case& c : cases) {
        gfx::PixelArray a = picture(1, 1, { c.before });
        applyChannelLevels(a, c.kind, c.channel, c.level);
        EXPECT_EQ(at(a, 1, 1), c.after) << c.kind << " " << c.channel << " " << c.level;
        EXPECT_TRUE(fourthBytesKept(a));
    }
}

TEST(BufferColours, ReplacesOneExactColour)
{
    gfx::PixelArray a = picture(3, 1, { { 255, 0, 0 }, { 255, 0, 1 }, { 0, 0, 0 } });
    // Colour numbers carry red in the lowest byte, so 255 is pure red. The new colour lies above
    // 24 bits, and only its low 24 bits, green, reach the pixel.
    replaceColour(a, 255, 16777216 + 0x00FF00);
    EXPECT_EQ(at(a, 1, 1), (Rgb { 0, 255, 0 }));
    EXPECT_EQ(at(a, 2, 1), (Rgb { 255, 0, 1 }));
    // A searched number outside 24 bits matches nothing. If 16777216 were cut to its low 24 bits
    // it would be black, and the third pixel would turn white.
    replaceColour(a, -1, 0xFFFFFF);
    replaceColour(a, 16777216, 0xFFFFFF);
    EXPECT_EQ(at(a, 3, 1), (Rgb { 0, 0, 0 }));
    EXPECT_TRUE(fourthBytesKept(a));
}

TEST(BufferColours, FillsARectangleOneColumnAndRowWider)
{
    struct Case {
        int x, y, w, h;
        int firstColumn, lastColumn, firstRow, lastRow; // 0 when nothing is filled
    };
    // The far edge is start plus size, inclusive: 10 with width 5 reaches column 15. It is cut at
    // the picture's edge, so 65535 ends at 20 and 6. A start on the last column or row fills
    // nothing at all, not even that one line.
    const Case cases[] = {
        { 10, 2, 5, 1, 10, 15, 2, 3 },
        { 1, 1, 65535, 65535, 1, 20, 1, 6 },
        { 19, 5, 1, 1, 19, 20, 5, 6 },
        { 20, 1, 1, 1, 0, 0, 0, 0 },
        { 1, 6, 1, 1, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        gfx::PixelArray a = filled(20, 6, { 0, 0, 0 });
        fillRectangle(a, c.x, c.y, c.w, c.h, 0x0000FF);
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 20; ++x) {
                const bool inside = c.firstColumn != 0 && x >= c.firstColumn && x <= c.lastColumn && y >= c.firstRow
                    && y <= c.lastRow;
                EXPECT_EQ(at(a, x, y), (inside ? Rgb { 255, 0, 0 } : Rgb { 0, 0, 0 })) << c.x << "," << c.y << " at " << x << "," << y;
            }
        EXPECT_TRUE(fourthBytesKept(a));
    }
}

TEST(BufferColours, MeasuresChannelMeansInPercent)
{
    // The means come in the order red, green, blue and as whole percents: 128 of 255 is about 50.2
    // and gives 50.
    EXPECT_EQ(channelMeans(picture(1, 1, { { 255, 128, 0 } })), (std::array<double, 3> { 100, 50, 0 }));
    // The factor is formed first, so some all-white pictures come out at 99.
    EXPECT_EQ(channelMeans(filled(67, 1, { 255, 255, 255 })), (std::array<double, 3> { 99, 99, 99 }));
    EXPECT_EQ(channelMeans(filled(2, 1, { 255, 255, 255 })), (std::array<double, 3> { 100, 100, 100 }));
    // A picture without pixels gives zeros, so the pixel count must not be divided by unchecked.
    EXPECT_EQ(channelMeans(gfx::PixelArray()), (std::array<double, 3> { 0, 0, 0 }));
    // Nine million pixels of 255 add up to 2,295,000,000, more than a signed 32-bit sum can hold.
    const auto large = channelMeans(filled(3000, 3000, { 255, 255, 255 }));
    for (const double m : large)
        EXPECT_TRUE(m >= 99 && m <= 100);
}

TEST(BufferColours, ShiftsOneChannelByHundredthsOf255)
{
    struct Case {
        int channel;
        double amount;
        int before, after;
    };
    // An amount of 10 is 25.5, so 10 becomes 35.5 and 11 becomes 36.5, and both round to the even
    // 36. An amount of 50 on 0 expects 127: 50 times the double 2.55 falls just under 127.5. Sums
    // outside 0 to 255 are clamped, as 200 - 255 is to 0.
    const Case cases[] = {
        { 0, 10, 10, 36 },
        { 0, 10, 11, 36 },
        { 1, 50, 0, 127 },
        { 1, 50, 255, 255 },
        { 2, -100, 200, 0 },
        { 2, 0.4, 100, 101 },
        { 2, 400, 0, 255 },
    };
    for (const Case& c : cases) {
        gfx::PixelArray a = picture(1, 1, { { c.before, c.before, c.before } });
        shiftChannel(a, c.channel, c.amount);
        // All three channels start equal and only the shifted one gets the new value, so a shift
        // that reaches a neighbouring channel fails.
        Rgb expected { c.before, c.before, c.before };
        (c.channel == 0 ? expected.r : c.channel == 1 ? expected.g : expected.b) = c.after;
        EXPECT_EQ(at(a, 1, 1), expected) << c.channel << " " << c.amount << " " << c.before;
    }
}

TEST(KeyedTransfer, FillsOverlaysAndMerges)
{
    // Buffer 1 white with one black pixel, the copy red with one white pixel, buffer 2 green with one black.
    const Rgb white { 255, 255, 255 }, black { 0, 0, 0 }, red { 255, 0, 0 }, green { 0, 255, 0 };
    // Keys are colour numbers, and -1 is a key that no pixel has. Targets 0, 1 and 2 are buffer 1,
    // the copy and buffer 2.
    struct Case {
        int kind;
        std::int32_t keyA, keyB;
        int target; // the array that changes
        Rgb pixel1, pixel2, pixel3;
    };
    // Kind 4 with key A black: pixels 1 and 3 of buffer 1 are white and go over as they are, while
    // pixel 2 is black and takes the copy's red. Kind 10 with key A white takes the copy's red
    // twice, then buffer 2's black where the copy is white.
    const Case cases[] = {
        // Fill: where buffer 1 is white the copy's pixel, unless that is key B.
        { 0, 0xFFFFFF, -1, 0, red, black, white },
        // Overlay: the copy's pixels that are not key A.
        { 1, 0xFFFFFF, 0xFFFFFF, 0, red, red, white },
        { 1, -1, -1, 0, red, red, white },
        // Merge into buffer 2: buffer 1's own pixel where it is not key A, the copy's where it is.
        { 4, 0, -1, 2, white, red, white },
        { 6, 0, -1, 0, white, green, white },
        { 7, 0, 0, 0, green, green, white },
        { 10, 0xFFFFFF, -1, 0, red, red, black },
        { 13, 0, -1, 1, green, green, white },
    };
    for (const Case& c : cases) {
        gfx::PixelArray p1 = picture(3, 1, { white, black, white });
        gfx::PixelArray copy = picture(3, 1, { red, red, white });
        gfx::PixelArray p2 = picture(3, 1, { green, green, black });
        // Taken before the pass, so that the two arrays that are not the target can be compared
        // byte for byte.
        const gfx::PixelArray before[] = { p1, copy, p2 };
        BufferArrays arrays { p1, copy, p2 };
        keyedTransfer(arrays, c.kind, c.keyA, c.keyB);
        for (int s = 0; s < 3; ++s) {
            if (s != c.target) {
                EXPECT_EQ(arrays[s].bytes, before[s].bytes) << "kind " << c.kind << " changed array " << s;
            }
            EXPECT_TRUE(fourthBytesKept(arrays[s]));
        }
        EXPECT_EQ(at(arrays[c.target], 1, 1), c.pixel1) << "kind " << c.kind;
        EXPECT_EQ(at(arrays[c.target], 2, 1), c.pixel2) << "kind " << c.kind;
        EXPECT_EQ(at(arrays[c.target], 3, 1), c.pixel3) << "kind " << c.kind;
    }
    EXPECT_FALSE(keyedNeedsSecond(3));
    EXPECT_TRUE(keyedNeedsSecond(4));
}

}
