/*
 * Checks the arithmetic behind the drawing tools against worked numbers: quarter ellipses in fixed
 * point with four decimals, a colour table handled in blocks, border-limited filling and gradient
 * rectangles. Each test stands alone and builds its own data. Many expected values pin a
 * particular rounding, so a formula that is equal on paper can still fail here.
 */
#include "gfx/flood_fill.h"
#include "gfx/gradient_fill.h"
#include "gfx/gradient_table.h"
#include "gfx/quarter_ellipse.h"

#include <gtest/gtest.h>

namespace {

using gfx::toFixed4;

TEST(QuarterEllipse, CentreAndQuadrantFollowTheMode)
{
    struct Case {
        int x1, y1, x2, y2, mode;
        int cx, cy, rx, ry, quadrant;
    };
    // The two ends are first put in order from top to bottom, which is why rows one and two agree.
    // Mode 0 then takes the centre's x from the lower end and its y from the upper one: (10,10)
    // and (50,30) give (50,10). Mode 1 does the reverse and gives (10,30). Quadrants run clockwise
    // on screen, with 1 at the lower right of the centre.
    const Case cases[] = {
        { 10, 10, 50, 30, 0, 50, 10, 40, 20, 2 },
        { 50, 30, 10, 10, 0, 50, 10, 40, 20, 2 },
        { 10, 10, 50, 30, 1, 10, 30, 40, 20, 4 },
        { 50, 10, 10, 30, 0, 10, 10, 40, 20, 1 },
        { 50, 10, 10, 30, 1, 50, 30, 40, 20, 3 },
    };
    for (const Case& c : cases) {
        const gfx::QuarterFigure f = gfx::quarterBetween(toFixed4(c.x1), toFixed4(c.y1), toFixed4(c.x2), toFixed4(c.y2), c.mode);
        EXPECT_EQ(f.cx, toFixed4(c.cx));
        EXPECT_EQ(f.cy, toFixed4(c.cy));
        EXPECT_EQ(f.rx, toFixed4(c.rx));
        EXPECT_EQ(f.ry, toFixed4(c.ry));
        EXPECT_EQ(f.quadrant, c.quadrant);
    }
}

TEST(QuarterEllipse, PointsAreRoundedToFourDecimals)
{
    const gfx::QuarterPoints mode0 = gfx::quarterEllipsePoints(toFixed4(50), toFixed4(10), toFixed4(40), toFixed4(20), 2);
    // Values are ten-thousandths, so 499999 is 49.9999. The exact ellipse would start at 500000;
    // such last-digit differences are part of the expected result, and more exact trigonometry
    // would break these checks.
    EXPECT_EQ(mode0.x[0], 499999);
    EXPECT_EQ(mode0.y[0], 300000);
    EXPECT_EQ(mode0.x[6], 217156);
    EXPECT_EQ(mode0.y[6], 241421);
    EXPECT_EQ(mode0.x[12], 100000);
    EXPECT_EQ(mode0.y[12], 99999);
    const gfx::QuarterPoints mode1 = gfx::quarterEllipsePoints(toFixed4(10), toFixed4(30), toFixed4(40), toFixed4(20), 4);
    EXPECT_EQ(mode1.x[0], 100004);
    EXPECT_EQ(mode1.y[0], 100000);
    EXPECT_EQ(mode1.x[6], 382846);
    EXPECT_EQ(mode1.y[6], 158580);
    EXPECT_EQ(mode1.x[12], 500000);
    EXPECT_EQ(mode1.y[12], 300003);
}

TEST(GradientTable, RampsStepInSinglePrecision)
{
    gfx::GradientTable table;
    table.ramp(0, 0, 0, 0xFFFFFF);
    // Each step is 255 / 16 = 15.9375: entry 8 is 127.5, rounded to 128, and entry 15 is 239.06.
    // The end colour itself is not reached within the block.
    const int greys[] = { 0, 16, 32, 48, 64, 80, 96, 112, 128, 143, 159, 175, 191, 207, 223, 239 };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(table.at(i), greys[i] * 0x010101) << i;
    table.ramp(0, 1, 0x0000FF, 0xFF0000);
    EXPECT_EQ(table.at(16), 0x0000FF);
    EXPECT_EQ(table.at(17), 0x1000EF);
    EXPECT_EQ(table.at(24), 0x800080);
    EXPECT_EQ(table.at(31), 0xEF0010);
}

TEST(GradientTable, BlocksAreClampedInsideTheTable)
{
    // A block of size s has 16 * 2^s entries, so block 12 of size 3 starts at 12 * 128 = 1536. A
    // number too high falls back to the last block, as 2048 - 16 = 2032 shows, and a negative one
    // to the first.
    EXPECT_EQ(gfx::GradientTable::blockStart(3, 12), 1536);
    EXPECT_EQ(gfx::GradientTable::blockStart(0, 200), 2032);
    EXPECT_EQ(gfx::GradientTable::blockStart(9, 5), 1024);
    EXPECT_EQ(gfx::GradientTable::blockStart(4, -1), 0);
    gfx::GradientTable table;
    // Index 2048 lies just past the last block and is still a valid entry, the one that larger
    // indices are clamped to.
    table.set(2048, 7);
    EXPECT_EQ(table.clampedAt(99999), 7);
    EXPECT_EQ(table.clampedAt(-5), 0);
}

TEST(GradientTable, ReverseCopySwapAndShade)
{
    gfx::GradientTable table;
    for (int i = 0; i < 64; ++i)
        table.set(i, i);
    table.reverse(10, 11);
    EXPECT_EQ(table.at(10), 11);
    EXPECT_EQ(table.at(11), 10);
    table.reverse(20, 24);
    EXPECT_EQ(table.at(20), 24);
    EXPECT_EQ(table.at(22), 22);
    EXPECT_EQ(table.at(24), 20);
    // Both ends belong to the range, so one that ends before it starts is empty and changes
    // nothing.
    table.reverse(30, 29);
    EXPECT_EQ(table.at(30), 30);
    table.copyBlock(0, 3, 0);
    EXPECT_EQ(table.at(0), 48);
    EXPECT_EQ(table.at(15), 63);
    table.swapBlocks(0, 0, 1);
    EXPECT_EQ(table.at(0), 16);
    EXPECT_EQ(table.at(16), 48);
    table.set(32, 0x01F0FA);
    // Each colour byte moves on its own and stops at its limits: adding 10 turns 01, F0, FA into
    // 0B, FA, FF, and taking 20 away then gives 00, E6, EB.
    table.shade(0, 2, true, 10);
    EXPECT_EQ(table.at(32), 0x0BFAFF);
    table.shade(0, 2, false, 20);
    EXPECT_EQ(table.at(32), 0x00E6EB);
}

TEST(FloodFill, StopsAtTheBorderAndTakesFourNeighboursOnly)
{
    // 1 is the border: a diagonal that an eight-neighbour fill would leak through.
    const char* rows[] = {
        "00100",
        "01000",
        "10000",
        "00000",
    };
    std::vector<std::uint32_t> pixels;
    for (const char* row : rows)
        for (const char* c = row; *c; ++c)
            pixels.push_back(*c == '1' ? 0x11000000 : 0x22FFFFFF);
    const gfx::FloodArea corner = gfx::floodArea(pixels.data(), 5, 4, 5, 0, 0, 0xFFFFFF);
    EXPECT_TRUE(corner.contains(0, 0));
    EXPECT_TRUE(corner.contains(1, 0));
    EXPECT_TRUE(corner.contains(0, 1));
    EXPECT_FALSE(corner.contains(2, 1));
    EXPECT_FALSE(corner.contains(3, 0));
    // right and bottom are the last column and row filled, not one past them.
    EXPECT_EQ(corner.right, 1);
    EXPECT_EQ(corner.bottom, 1);
    // The rest of the picture is one area; the fourth byte plays no part.
    const gfx::FloodArea rest = gfx::floodArea(pixels.data(), 5, 4, 5, 4, 3, 0xFFFFFF);
    EXPECT_TRUE(rest.contains(3, 0));
    EXPECT_TRUE(rest.contains(0, 3));
    EXPECT_FALSE(rest.contains(0, 0));
    EXPECT_FALSE(rest.contains(2, 0));
    // A start pixel of another colour or outside gives nothing.
    EXPECT_TRUE(gfx::floodArea(pixels.data(), 5, 4, 5, 2, 0, 0xFFFFFF).empty());
    EXPECT_TRUE(gfx::floodArea(pixels.data(), 5, 4, 5, 9, 0, 0xFFFFFF).empty());
}

TEST(GradientFill, EdgesTakeTheStartAndEndColours)
{
    QImage image(10, 4, QImage::Format_RGB32);
    image.fill(0);
    // The numbers after the image are left, width, top and height, so columns 1 to 8 are painted
    // and 0 and 9 keep their black.
    gfx::fillGradientRect(image, 1, 8, 0, 4, 0x0000FF, 0xFF0000, gfx::GradientDirection::Horizontal);
    EXPECT_EQ(image.pixel(1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(8, 2), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(9, 2), qRgb(0, 0, 0));
    gfx::fillGradientRect(image, 0, 10, 0, 4, 0, 0xFFFFFF, gfx::GradientDirection::Vertical);
    EXPECT_EQ(image.pixel(5, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 3), qRgb(255, 255, 255));
    // Four rows make three steps, so row 1 is 255 / 3 = 85 and the last row lands exactly on the
    // end colour.
    EXPECT_EQ(image.pixel(5, 1), qRgb(85, 85, 85));
}

}
