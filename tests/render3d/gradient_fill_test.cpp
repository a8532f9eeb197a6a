/*
 * Paints triangles with a colour at each corner into a 20 by 20 picture and checks the blend, the
 * covered pixels and the clipping. Corner channels run up to 65280, which is 255 x 256 and comes
 * out as 255 in the pixel.
 */
#include "render3d/gradient_fill.h"

#include <vector>

#include <gtest/gtest.h>

using namespace render3d;

namespace {

// Starts as opaque black, and filled() counts what differs from it, so a pixel painted black would
// not be counted.
struct Pixels {
    std::vector<std::uint32_t> data = std::vector<std::uint32_t>(20 * 20, 0xFF000000u);
    PixelRows rows() { return { data.data(), 20, 20, 20 }; }
    std::uint32_t at(int x, int y) const { return data[y * 20 + x]; }
    int filled() const
    {
        int n = 0;
        for (std::uint32_t p : data)
            n += p != 0xFF000000u;
        return n;
    }
};

}

TEST(GradientFill, CornersKeepTheirColoursAndTheMiddleBlends)
{
    Pixels picture;
    FillGradientTriangle(picture.rows(),
        { GradientVertex { 0, 0, 65280, 0, 0 }, GradientVertex { 20, 0, 0, 65280, 0 }, GradientVertex { 0, 20, 0, 0, 65280 } });
    EXPECT_GT((picture.at(0, 0) >> 16) & 0xFF, 240u);
    EXPECT_GT((picture.at(18, 0) >> 8) & 0xFF, 200u);
    EXPECT_GT(picture.at(0, 18) & 0xFF, 200u);
    // The centre (6.5, 6.5) weighs the corners 0.35, 0.325 and 0.325, which gives about 89, 83 and
    // 83.
    const std::uint32_t middle = picture.at(6, 6);
    for (int shift : { 0, 8, 16 })
        EXPECT_NEAR(static_cast<int>((middle >> shift) & 0xFF), 85, 12);
    EXPECT_EQ(picture.at(19, 19), 0xFF000000u);
    // The 190 pixels whose centres lie inside, and at most the 20 centred on the long edge.
    EXPECT_GE(picture.filled(), 190);
    EXPECT_LE(picture.filled(), 210);
    EXPECT_EQ(picture.at(0, 0) >> 24, 0xFFu);
}

TEST(GradientFill, EitherWindingFillsAndPartsOutsideAreSkipped)
{
    Pixels clockwise, anticlockwise, outside;
    const GradientVertex a { 2, 2, 65280, 65280, 65280 }, b { 15, 4, 65280, 65280, 65280 }, c { 5, 17, 65280, 65280, 65280 };
    FillGradientTriangle(clockwise.rows(), { a, b, c });
    FillGradientTriangle(anticlockwise.rows(), { a, c, b });
    EXPECT_EQ(clockwise.data, anticlockwise.data);
    EXPECT_GT(clockwise.filled(), 0);
    Pixels flat;
    // Two equal corners leave no area, so no pixel is painted.
    FillGradientTriangle(flat.rows(), { a, a, b });
    EXPECT_EQ(flat.filled(), 0);
    // Far past the picture on every side: only the picture's own pixels are visited.
    FillGradientTriangle(outside.rows(),
        { GradientVertex { -1000000, -5, 65280, 0, 0 }, GradientVertex { 1000000, -5, 65280, 0, 0 },
            GradientVertex { 0, 1000000, 65280, 0, 0 } });
    // All 20 x 20 pixels. Twice the triangle's area is about 2 x 10^12, beyond 32 bits, and the
    // colour must still come out as pure red.
    EXPECT_EQ(outside.filled(), 400);
    EXPECT_EQ(outside.at(19, 19), 0xFFFF0000u);
}
