/*
 * Checks the pixel operations on tiny surfaces whose blue values number the pixels, so that each
 * one can be followed to its new place. surfaceOf writes a grid given top row first into the
 * bottom-up storage, and blues reads it back in the same order, so the expected grids look like
 * the picture. Mirrors and reflections work in place, while rotating, scaling and cropping fill a
 * second surface. The last test covers typed numbers, which are rounded and held within bounds.
 */
#include "imageeditor/number_entry.h"
#include "imageeditor/pixel_transforms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace imageeditor;

// A surface from rows of blue values, top row first; green and red hold the row and column.
WorkSurface surfaceOf(const std::vector<std::vector<int>>& rows)
{
    WorkSurface s;
    // The width comes from the first row, so the grid needs at least one row, and all rows must be
    // of that length.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    EXPECT_TRUE(s.create(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Stored row 0 is the bottom line: in a grid of two rows, y = 0 goes to stored row 1.
            std::uint8_t* row = s.storedRow(h - 1 - y);
            row[3 * x] = static_cast<std::uint8_t>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            row[3 * x + 1] = static_cast<std::uint8_t>(y);
            row[3 * x + 2] = static_cast<std::uint8_t>(x);
        }
    return s;
}

// Steps three bytes per pixel and stops at the width, so the padding at the end of a row never
// enters a comparison.
std::vector<std::vector<int>> blues(const WorkSurface& s)
{
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < s.height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < s.width(); ++x)
            rows.back().push_back(s.storedRow(s.height() - 1 - y)[3 * x]);
    }
    return rows;
}

TEST(WorkSurfaces, RowsArePaddedToFourBytesAndStoredBottomUp)
{
    // Three bytes per pixel, rounded up to a multiple of four: 1 pixel takes 3 bytes and gets 4, 5
    // pixels take 15 and get 16.
    EXPECT_EQ(surfaceStride(1), 4);
    EXPECT_EQ(surfaceStride(3), 12);
    EXPECT_EQ(surfaceStride(4), 12);
    EXPECT_EQ(surfaceStride(5), 16);
    WorkSurface s;
    ASSERT_TRUE(s.create(5, 2));
    EXPECT_EQ(s.image().bytesPerLine(), 16);
    EXPECT_EQ(s.image().pixel(3, 1), qRgb(0, 0, 0)); // new surfaces read black
    s.image().setPixel(0, 0, qRgb(1, 2, 3));
    const std::uint8_t* top = s.storedRow(1);
    EXPECT_EQ(top[0], 3); // blue, green, red
    EXPECT_EQ(top[2], 1);
    // A surface that cannot be made has no rows but keeps the size asked for.
    EXPECT_FALSE(s.create(0, 7));
    // The size alone does not show that a surface is usable, so the result of create has to be
    // checked before rows are written.
    EXPECT_EQ(s.height(), 7);
    EXPECT_EQ(s.storedRow(0), nullptr);
}

TEST(PixelTransforms, MirrorsAndReflectionsKeepTheMiddleLine)
{
    auto s = surfaceOf({ { 1, 2, 3, 4 }, { 5, 6, 7, 8 } });
    mirrorHorizontal(s);
    EXPECT_EQ(blues(s), (std::vector<std::vector<int>> { { 4, 3, 2, 1 }, { 8, 7, 6, 5 } }));
    mirrorHorizontal(s);
    EXPECT_EQ(blues(s), (std::vector<std::vector<int>> { { 1, 2, 3, 4 }, { 5, 6, 7, 8 } }));
    auto odd = surfaceOf({ { 1, 2, 3, 4, 5 } });
    // The left half is copied reversed onto the right one. With an odd width the middle value, 3,
    // stays where it is.
    reflectHorizontal(odd);
    EXPECT_EQ(blues(odd), (std::vector<std::vector<int>> { { 1, 2, 3, 2, 1 } }));
    auto even = surfaceOf({ { 1, 2, 3, 4 } });
    reflectHorizontal(even);
    EXPECT_EQ(blues(even), (std::vector<std::vector<int>> { { 1, 2, 2, 1 } }));
    auto tall = surfaceOf({ { 4 }, { 3 }, { 2 }, { 1 } });
    reflectVertical(tall); // the lower half over the upper one
    EXPECT_EQ(blues(tall), (std::vector<std::vector<int>> { { 1 }, { 2 }, { 2 }, { 1 } }));
    auto five = surfaceOf({ { 1 }, { 2 }, { 3 }, { 4 }, { 5 } });
    mirrorVertical(five);
    EXPECT_EQ(blues(five), (std::vector<std::vector<int>> { { 5 }, { 4 }, { 3 }, { 2 }, { 1 } }));
}

TEST(PixelTransforms, RotationTurnsAQuarterLeft)
{
    auto s = surfaceOf({ { 1, 2, 3 }, { 4, 5, 6 } });
    WorkSurface target;
    ASSERT_TRUE(rotateLeft(s, target));
    // The right-hand column, 3 over 6, becomes the top row, and 3 by 2 becomes 2 by 3.
    EXPECT_EQ(blues(target), (std::vector<std::vector<int>> { { 3, 6 }, { 2, 5 }, { 1, 4 } }));
    WorkSurface again = target, back;
    // Three more turns complete the circle and must give the source back.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rotateLeft(again, back));
        again = back;
    }
    EXPECT_EQ(blues(again), blues(s));
}

TEST(PixelTransforms, ResizeIsBilinearFromTheBottomLeft)
{
    auto s = surfaceOf({ { 0, 255 }, { 0, 255 } });
    WorkSurface target;
    ASSERT_TRUE(scaleInto(s, target, 4, 2));
    // The steps are a quarter of the distance between the two columns: 63.75, 127.5 and 191.25
    // round to 64, 128 and 191. The full 255 is not reached.
    EXPECT_EQ(blues(target), (std::vector<std::vector<int>> { { 0, 64, 128, 191 }, { 0, 64, 128, 191 } }));
    // A source one pixel wide stands in for its missing neighbour with itself.
    auto thin = surfaceOf({ { 9 } });
    ASSERT_TRUE(scaleInto(thin, target, 3, 3));
    EXPECT_EQ(blues(target)[1], (std::vector<int> { 9, 9, 9 }));
}

TEST(PixelTransforms, CropAndColourReplacement)
{
    auto s = surfaceOf({ { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } });
    WorkSurface target;
    ASSERT_TRUE(cropInto(s, target, 1, 1, 2, 2));
    // Row 1 is counted from the top despite the bottom-up storage; counted from the bottom, the
    // result would be 2, 3 over 5, 6.
    EXPECT_EQ(blues(target), (std::vector<std::vector<int>> { { 5, 6 }, { 8, 9 } }));
    QImage canvas(2, 1, QImage::Format_RGB32);
    canvas.setPixel(0, 0, qRgb(255, 255, 255));
    // One step away from white in blue alone, to show that the match is exact.
    canvas.setPixel(1, 0, qRgb(255, 255, 254));
    replaceColour(canvas, 0xFFFFFF, 0);
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(255, 255, 254));
}

TEST(NumberEntry, TypedNumbersRoundHalvesToEvenAndStayInBounds)
{
    struct Case {
        const char* text;
        int low, high, expected;
    };
    // "abc" counts as 0 and is raised to 4. The halves go to the even neighbour, 7.5 to 8 and 6.5
    // to 6, and spaces are skipped, so " 1 2" reads as 12.
    for (const Case& c : { Case { "3", 4, 128, 4 }, Case { "500", 4, 128, 128 }, Case { "abc", 4, 128, 4 },
             Case { "7.5", 4, 128, 8 }, Case { "6.5", 4, 128, 6 }, Case { " 1 2", 2, 256, 12 }, Case { "1", 2, 256, 2 } })
        EXPECT_EQ(typedShortWithin(c.text, 0, c.low, c.high), c.expected) << c.text;
    // Beyond 16 bits the previous value is kept, then clamped.
    EXPECT_EQ(typedShortWithin("40000", 64, 4, 128), 64);
    // 40000 is above 32767, so the previous 300 stands and is then cut to 128.
    EXPECT_EQ(typedShortWithin("40000", 300, 4, 128), 128);
    // Beyond 32 bits the number counts as 0.
    EXPECT_EQ(typedNumberWithin("99999999999", 4, 100), 4);
}

}
