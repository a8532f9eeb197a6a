/*
 * Draws on small canvases and reads single pixels back to fix which edges each operation paints.
 * Lines leave out their end point and boxes their right column and bottom row, while
 * frameInclusive paints both corners it is given. The other tests cover resizing, text measuring
 * and the limits on a canvas's size.
 */
#include "gfx/canvas.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

constexpr gfx::Rgb back = 0xFFFFFF;
// Red, since the low byte of a gfx::Rgb is the red one.
constexpr gfx::Rgb ink = 0x0000FF;

TEST(Canvas, LinesPaintTheStartAndNotTheEnd)
{
    gfx::Canvas c(10, 10, back);
    c.line(1, 1, 5, 1, ink);
    EXPECT_EQ(c.pixel(1, 1), ink);
    EXPECT_EQ(c.pixel(4, 1), ink);
    EXPECT_EQ(c.pixel(5, 1), back);
    c.line(2, 2, 6, 6, ink);
    EXPECT_EQ(c.pixel(2, 2), ink);
    EXPECT_EQ(c.pixel(5, 5), ink);
    EXPECT_EQ(c.pixel(6, 6), back);
    // Off-surface points are skipped, not a fault.
    c.line(-5, 3, 20, 3, ink);
    EXPECT_EQ(c.pixel(0, 3), ink);
    EXPECT_EQ(c.pixel(9, 3), ink);
}

TEST(Canvas, FilledBoxesLeaveTheirRightColumnAndBottomRow)
{
    gfx::Canvas c(10, 10, back);
    c.fillBox({ 0, 0, 4, 3 }, ink);
    EXPECT_EQ(c.pixel(3, 2), ink);
    EXPECT_EQ(c.pixel(4, 2), back);
    EXPECT_EQ(c.pixel(3, 3), back);
}

TEST(Canvas, InclusiveFramesPaintEveryBorderPixel)
{
    gfx::Canvas c(6, 5, back);
    c.frameInclusive(0, 0, 5, 4, ink);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(c.pixel(x, 0), ink);
        EXPECT_EQ(c.pixel(x, 4), ink);
    }
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(c.pixel(0, y), ink);
        EXPECT_EQ(c.pixel(5, y), ink);
    }
    EXPECT_EQ(c.pixel(2, 2), back);
}

TEST(Canvas, RaisedEdgeIsLightAboveAndDarkBelow)
{
    gfx::Canvas c(8, 8, 0x777777);
    // The edge is two rings: the outer one runs through 0 and 7, as the box stops short of 8, and
    // the inner one through 1 and 6.
    c.drawEdge({ 0, 0, 8, 8 }, gfx::EdgeRaised);
    EXPECT_EQ(c.pixel(0, 0), gfx::systemColor(gfx::Light3D));
    EXPECT_EQ(c.pixel(7, 7), gfx::systemColor(gfx::DarkShadow3D));
    EXPECT_EQ(c.pixel(1, 1), gfx::systemColor(gfx::ButtonHighlight));
    EXPECT_EQ(c.pixel(6, 6), gfx::systemColor(gfx::ButtonShadow));
    EXPECT_EQ(c.pixel(3, 3), 0x777777u);
    c.drawEdge({ 0, 0, 8, 8 }, gfx::SunkenOuter);
    EXPECT_EQ(c.pixel(0, 0), gfx::systemColor(gfx::ButtonShadow));
    EXPECT_EQ(c.pixel(7, 7), gfx::systemColor(gfx::ButtonHighlight));
}

TEST(Canvas, ResizeKeepsWhatFitsAndFillsTheRest)
{
    gfx::Canvas c(4, 4, back);
    c.setPixel(1, 1, ink);
    c.resize(8, 8, 0x00FF00);
    EXPECT_EQ(c.pixel(1, 1), ink);
    EXPECT_EQ(c.pixel(6, 6), 0x00FF00u);
    // A read outside the canvas gives 0, not the fill colour.
    EXPECT_EQ(c.pixel(100, 100), 0u);
}

TEST(Canvas, TextIsMeasuredAndDrawnInItsBox)
{
    gfx::Canvas c(200, 40, back);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    gfx::Box box { 10, 5, 190, 35 };
    const gfx::Box measured = gfx::measureText(QStringLiteral("Hello"), box, 0, font);
    EXPECT_EQ(measured.left, 10);
    EXPECT_GT(measured.width(), 10);
    EXPECT_GT(measured.height(), 8);
    // TextCalcRect writes the measured size into the box it is given, so a copy is passed and box
    // stays whole for the real drawing below.
    gfx::Box calc = box;
    c.drawText(QStringLiteral("Hello"), calc, gfx::TextCalcRect, font, ink);
    EXPECT_EQ(calc, measured);
    EXPECT_EQ(c.pixel(20, 10), back); // calc draws nothing
    // The pair \r\n must count as one break that starts a second line; the factor 3/2 leaves room
    // for fonts with different line spacing.
    const gfx::Box twoLines = gfx::measureText(QStringLiteral("a\r\nb"), box, 0, font);
    EXPECT_GT(twoLines.height(), measured.height() * 3 / 2);
    c.drawText(QStringLiteral("Hello"), box, gfx::TextNoPrefix, font, ink);
    // Glyph shapes and smoothing depend on the installed fonts, so the test asks only for some
    // pixel that differs from the background.
    bool inked = false;
    for (int x = 10; x < 10 + measured.width(); ++x)
        for (int y = 5; y < 5 + measured.height(); ++y)
            inked = inked || c.pixel(x, y) != back;
    EXPECT_TRUE(inked);
}

}

namespace {

TEST(Canvas, HugeSizesAreHeldWithinLimits)
{
    gfx::Canvas c;
    c.resize(1000000, 5, 0);
    EXPECT_EQ(c.width(), gfx::Canvas::maxSide);
    // 30000 by 30000 is 900 million pixels, so here the limit on the area must hold as well as the
    // one on each side.
    c.resize(30000, 30000, 0);
    EXPECT_LE(static_cast<long long>(c.width()) * c.height(), gfx::Canvas::maxArea);
    c.resize(-4, 3, 0);
    EXPECT_EQ(c.width(), 0);
    c.line(0, 0, 5, 5, 0xFF); // nothing to draw on, no fault
    c.fillBox({ 0, 0, 3, 3 }, 0xFF);
}

}
