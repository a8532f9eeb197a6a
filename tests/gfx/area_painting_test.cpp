#include "gfx/area_painting.h"

#include <gtest/gtest.h>

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

int redAt(const QImage& p, int x, int y)
{
    return qRed(p.pixel(x, y));
}

TEST(GridLines, RowsAndColumnsEverySpacingAndCrossingsChangedTwice)
{
    QImage p = filled(20, 20, qRgb(100, 100, 100));
    gfx::paintGridLines(p, 2, 2, 10, 10, { 10, 30, 5 });
    EXPECT_EQ(redAt(p, 3, 2), 70);   // row 2
    EXPECT_EQ(redAt(p, 2, 3), 70);   // column 2
    EXPECT_EQ(redAt(p, 7, 7), 40);   // a crossing
    EXPECT_EQ(redAt(p, 12, 12), 40); // the rectangle's far corner is included
    EXPECT_EQ(redAt(p, 3, 3), 100);
    EXPECT_EQ(redAt(p, 13, 2), 100);
    // A spacing not below the height draws no rows: only the columns of the crossed style.
    QImage q = filled(20, 20, qRgb(100, 100, 100));
    gfx::paintGridLines(q, 0, 0, 10, 4, { 11, 30, 5 });
    EXPECT_EQ(redAt(q, 1, 0), 100);
    EXPECT_EQ(redAt(q, 0, 1), 130);
    EXPECT_EQ(redAt(q, 5, 4), 130);
    // Darkening black or lightening white changes nothing.
    QImage black = filled(8, 8, qRgb(0, 0, 0));
    gfx::paintGridLines(black, 0, 0, 7, 7, { 10, 64, 2 });
    EXPECT_EQ(black, filled(8, 8, qRgb(0, 0, 0)));
    QImage white = filled(8, 8, qRgb(255, 255, 255));
    gfx::paintGridLines(white, 0, 0, 7, 7, { 11, 64, 2 });
    EXPECT_EQ(white, filled(8, 8, qRgb(255, 255, 255)));
}

TEST(FadingFrame, FadesByAnEighthEachLineAndNarrowsToTheRectangle)
{
    QImage p = filled(40, 40, qRgb(0, 0, 0));
    EXPECT_EQ(gfx::paintFadingFrame(p, 0, 0, 39, 39, 7, 8), 8);
    // Lines at distance 0..8 from the left edge: 125, 109.375 ... 15.625, 0, rounded halves to even.
    const int expected[] = { 125, 109, 94, 78, 62, 47, 31, 16, 0, 0 };
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(redAt(p, k, 20), expected[k]) << k;
    EXPECT_EQ(redAt(p, 39, 20), 125);
    EXPECT_EQ(redAt(p, 20, 0), 125);
    EXPECT_EQ(redAt(p, 0, 0), 250); // a corner lies in two bands
    // A rectangle narrower than the border takes its width; one of -1 paints nothing.
    QImage q = filled(40, 40, qRgb(255, 255, 255));
    EXPECT_EQ(gfx::paintFadingFrame(q, 0, 0, 5, 30, 6, 8), 5);
    QImage r = filled(10, 10, qRgb(50, 50, 50));
    EXPECT_EQ(gfx::paintFadingFrame(r, 4, 4, -1, -1, 6, 8), -1);
    EXPECT_EQ(r, filled(10, 10, qRgb(50, 50, 50)));
}

TEST(Gradient, EndsOnItsColoursAndRoundsHalvesToEven)
{
    QImage p = filled(256, 3, qRgb(9, 9, 9));
    gfx::paintGradient(p, 0, 0, 255, 2, { 6, 8, 0x000000, 0xFFFFFF });
    for (int k : { 0, 1, 127, 255 })
        EXPECT_EQ(p.pixel(k, 1), qRgb(k, k, k)) << k;
    QImage wide = filled(511, 1, qRgb(9, 9, 9));
    gfx::paintGradient(wide, 0, 0, 510, 0, { 6, 8, 0x000000, 0xFFFFFF });
    EXPECT_EQ(redAt(wide, 1, 0), 0);
    EXPECT_EQ(redAt(wide, 3, 0), 2);
    // Vertical from red to blue.
    QImage v = filled(3, 11, qRgb(0, 0, 0));
    gfx::paintGradient(v, 0, 0, 2, 10, { 7, 8, 0x0000FF, 0xFF0000 });
    EXPECT_EQ(v.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(v.pixel(1, 10), qRgb(0, 0, 255));
    // Half-transparent over white ends at (255 + 0) / 2 = 128 for a black end colour.
    QImage h = filled(11, 1, qRgb(255, 255, 255));
    gfx::paintGradient(h, 0, 0, 10, 0, { 8, 8, 0xFFFFFF, 0x000000 });
    EXPECT_EQ(redAt(h, 10, 0), 128);
    EXPECT_EQ(redAt(h, 0, 0), 255);
    // Only the foreground colour's pixels: none on this picture, nothing changes.
    QImage only = filled(10, 10, qRgb(255, 255, 255));
    gfx::paintGradient(only, 0, 0, 9, 9, { 6, 6, 0x0000FF, 0xFF0000, 0x000000, 0xFFFFFF });
    EXPECT_EQ(only, filled(10, 10, qRgb(255, 255, 255)));
    // Diagonal: each row starts on the first colour; the top row of a square ends halfway.
    QImage d = filled(11, 11, qRgb(0, 0, 0));
    gfx::paintGradient(d, 0, 0, 10, 10, { 10, 8, 0x000000, 0x0000FF });
    EXPECT_EQ(redAt(d, 0, 5), 0);
    EXPECT_EQ(redAt(d, 10, 0), 128);
    EXPECT_EQ(redAt(d, 10, 5), 255);
}

}
