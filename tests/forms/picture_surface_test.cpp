/*
 * Checks the drawing surface behind picture boxes and windows by drawing on it and reading single
 * pixels back. Most tests start from a small surface scaled in pixels, so coordinates in calls are
 * pixel positions. They cover scales, lines, boxes, circles, text, raster modes and the exchange
 * between the image being drawn and the picture that Cls restores. Refused settings are reported
 * through an error text, while the old value stays. The last two tests go through a PictureBox and
 * a form, to show that both pass the calls on to such a surface.
 */
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/picture_surface.h"
#include "gfx/raster_op.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using forms::PictureSurface;
using forms::Value;

// Colours are held as 0x00BBGGRR, so red sits in the lowest byte.
constexpr gfx::Rgb white = 0xFFFFFF;
constexpr gfx::Rgb red = 0x0000FF;

// Gives a white surface on which one unit is one pixel. Setting an explicit scale matters because
// the starting scale need not be in pixels.
PictureSurface pixelSurface(int w, int h)
{
    PictureSurface s;
    base::Text error;
    s.setProperty("ScaleMode", 3, error);
    s.resize(w, h);
    s.cls();
    return s;
}

gfx::Rgb at(const PictureSurface& s, int x, int y)
{
    // QImage keeps red in the higher byte, so the pixel is converted before it is compared with a
    // gfx::Rgb.
    return gfx::fromQRgb(s.image().pixel(x, y));
}

// Scans the whole surface, so a stray pixel changes the count as much as a missing one.
int inked(const PictureSurface& s, gfx::Rgb colour)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += at(s, x, y) == colour;
    return n;
}

TEST(PictureSurface, ScaleModesMapToPixels)
{
    PictureSurface s;
    s.resize(80, 64);
    base::Text error;
    struct Case { int mode; double width; double height; };
    // All the sizes describe the same 80 by 64 pixels. Mode 1 has 15 units to a pixel (80 * 15 =
    // 1200), mode 2 has 72 to 96 pixels (80 * 72 / 96 = 60), and mode 4 has units 8 pixels wide
    // and 16 high (10 by 4).
    for (const Case c : { Case { 1, 1200, 960 }, Case { 2, 60, 48 }, Case { 3, 80, 64 }, Case { 4, 10, 4 }, Case { 5, 80.0 / 96, 64.0 / 96 } }) {
        ASSERT_TRUE(s.setProperty("ScaleMode", c.mode, error));
        EXPECT_DOUBLE_EQ(s.scaleWidth(), c.width) << c.mode;
        EXPECT_DOUBLE_EQ(s.scaleHeight(), c.height) << c.mode;
    }
    EXPECT_TRUE(error.empty());
    // A user scale: left -10, 20 wide, y upwards.
    s.setScale(-10, 8, 10, -8);
    EXPECT_EQ(s.scaleMode(), 0);
    // 0 lies 10 units right of the left edge, at 4 pixels a unit: 40. Vertically the 16 units run
    // downwards from 8 to -8, so -8 falls on pixel 64.
    EXPECT_DOUBLE_EQ(s.toPixelX(0), 40);
    EXPECT_DOUBLE_EQ(s.toPixelY(8), 0);
    EXPECT_DOUBLE_EQ(s.toPixelY(-8), 64);
    EXPECT_DOUBLE_EQ(s.fromPixelX(80), 10);
    // The user scale stretches with the surface.
    s.resize(160, 64);
    // Now 160 pixels cover the same 20 units, so the right edge, 10, moves from pixel 80 to 160.
    EXPECT_DOUBLE_EQ(s.toPixelX(10), 160);
    // Setting ScaleLeft turns a pixel scale into a user scale that keeps its size.
    s.setProperty("ScaleMode", 3, error);
    s.setProperty("ScaleLeft", 5, error);
    EXPECT_EQ(s.scaleMode(), 0);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 160);
    EXPECT_DOUBLE_EQ(s.toPixelX(5), 0);
    EXPECT_TRUE(error.empty());
}

TEST(PictureSurface, OutOfRangeSettingsAreRefusedAndKept)
{
    PictureSurface s = pixelSurface(10, 10);
    struct Case { const char* name; double bad; double kept; };
    for (const Case c : { Case { "DrawMode", 17, 13 }, Case { "DrawMode", 0, 13 }, Case { "FillStyle", 8, 1 },
             Case { "DrawWidth", 0, 1 }, Case { "DrawStyle", -1, 0 }, Case { "ScaleMode", 8, 3 }, Case { "ScaleWidth", 0, 10 } }) {
        // A fresh error for each case keeps an earlier message from passing the check. The call
        // returns true even for a refused value, so the error text is what tells.
        base::Text error;
        EXPECT_TRUE(s.setProperty(c.name, c.bad, error));
        EXPECT_EQ(error, "Invalid property value") << c.name;
        Value v;
        s.getProperty(c.name, v);
        EXPECT_EQ(v.toNumber(), c.kept) << c.name;
    }
}

TEST(PictureSurface, LinesLeaveTheirEndAndMoveTheCurrentPoint)
{
    PictureSurface s = pixelSurface(20, 20);
    s.line(2, 3, 12, 3, red);
    EXPECT_EQ(at(s, 2, 3), red);
    EXPECT_EQ(at(s, 11, 3), red);
    EXPECT_EQ(at(s, 12, 3), white);
    // From 2 up to but not including 12 makes ten pixels. The current point still moves to 12, the
    // end that was not painted.
    EXPECT_EQ(inked(s, red), 10);
    EXPECT_EQ(s.currentX(), 12);
    EXPECT_EQ(s.currentY(), 3);
    // Line with only an end point starts at the current point.
    base::Text error;
    Value result;
    // Three arguments are the end point and the colour. The start is (12, 3), the pixel the red
    // line left white, so this line paints it.
    s.call("Line", { 12, 10, static_cast<double>(0x00FF00) }, result, error);
    EXPECT_EQ(at(s, 12, 3), 0x00FF00u);
    EXPECT_EQ(at(s, 12, 9), 0x00FF00u);
    EXPECT_EQ(at(s, 12, 10), white);
    // A dotted line paints three, leaves three.
    s.setProperty("DrawStyle", 2, error);
    s.line(0, 15, 12, 15, red);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(at(s, x, 15), (x / 3) % 2 == 0 ? red : white) << x;
}

TEST(PictureSurface, BoxesPaintEveryBorderPixelOnce)
{
    PictureSurface s = pixelSurface(12, 12);
    base::Text error;
    // In XOR mode a pixel painted twice would come back white.
    s.setProperty("DrawMode", gfx::XorPen, error);
    s.box(2, 2, 6, 5, 0xFFFFFF, false);
    // The box is 5 wide and 4 high with both corners included: two rows of 5 and two columns of
    // the 2 pixels between them, 14 in all. White XOR white gives 0, so a corner drawn by both a
    // row and a column would be missing from the count.
    EXPECT_EQ(inked(s, 0), 2 * 5 + 2 * 2);
    EXPECT_EQ(at(s, 2, 2), 0u);
    EXPECT_EQ(at(s, 6, 5), 0u);
    EXPECT_EQ(at(s, 4, 3), white);
    // BF fills both corners inclusive with the line colour.
    s.setProperty("DrawMode", gfx::CopyPen, error);
    s.cls();
    s.box(1, 1, 3, 4, red, true);
    // Columns 1 to 3 and rows 1 to 4 are filled, 12 pixels.
    EXPECT_EQ(inked(s, red), 3 * 4);
    // A plain box is filled by FillStyle 0 in FillColor.
    s.cls();
    s.setProperty("FillStyle", 0, error);
    s.setProperty("FillColor", static_cast<double>(0x00FF00), error);
    s.box(1, 1, 5, 5, red, false);
    EXPECT_EQ(at(s, 3, 3), 0x00FF00u);
    EXPECT_EQ(at(s, 1, 3), red);
}

TEST(PictureSurface, DrawModesFollowTheirTruthTables)
{
    // The low bytes F0 and C3 together hold all four pairings of a pen bit with a destination bit,
    // so the 16 modes give 16 different results and a mix-up of two modes cannot pass.
    const std::uint32_t p = 0x3CA5F0; // pen, as 0x00BBGGRR
    const std::uint32_t d = 0x5A0FC3; // destination
    const std::uint32_t m = 0xFFFFFF;
    // Indexed by the mode number, with slot 0 as padding. Mode 7, for example, gives 0x3CA5F0 ^
    // 0x5A0FC3 = 0x66AA33. The mask m drops the high byte that ~ sets, because pixels are read
    // back as 24 bits.
    const std::uint32_t expected[17] = { 0, 0, ~(p | d) & m, d & ~p & m, ~p & m, p & ~d & m, ~d & m, (p ^ d), ~(p & d) & m,
        p & d, ~(p ^ d) & m, d, (d | ~p) & m, p, (p | ~d) & m, p | d, m };
    for (int mode = 1; mode <= 16; ++mode) {
        PictureSurface s = pixelSurface(3, 3);
        base::Text error;
        // The point is drawn right after this with no cls() between, so setBackColor itself must
        // repaint the surface in d.
        s.setBackColor(d);
        s.setProperty("DrawMode", mode, error);
        s.pset(1, 1, p);
        EXPECT_EQ(at(s, 1, 1), expected[mode]) << "mode " << mode;
        // The wide pen goes through the ink layer: same result.
        s.cls();
        s.setProperty("DrawWidth", 3, error);
        s.line(0, 1, 3, 1, p);
        EXPECT_EQ(at(s, 1, 1), expected[mode]) << "wide, mode " << mode;
    }
}

TEST(PictureSurface, CirclesTakeTheirAspectAndArcs)
{
    PictureSurface s = pixelSurface(100, 100);
    // The two empty angles ask for the whole figure. With aspect 0.5 the radius of 40 holds across
    // and becomes 20 vertically, so the ink reaches about x 10 to 90 and y 30 to 70. The checks
    // keep a pixel or more away from these edges.
    s.circle(50, 50, 40, red, std::nullopt, std::nullopt, 0.5);
    EXPECT_EQ(s.currentX(), 50);
    // 40 wide each side, 20 high.
    auto rowHasInk = [&](int y) { for (int x = 0; x < 100; ++x) if (at(s, x, y) == red) return true; return false; };
    auto columnHasInk = [&](int x) { for (int y = 0; y < 100; ++y) if (at(s, x, y) == red) return true; return false; };
    EXPECT_TRUE(columnHasInk(11));
    EXPECT_FALSE(columnHasInk(7));
    EXPECT_TRUE(rowHasInk(31));
    EXPECT_FALSE(rowHasInk(27));
    EXPECT_EQ(at(s, 50, 50), white);
    // A filled circle.
    s.cls();
    base::Text error;
    s.setProperty("FillStyle", 0, error);
    s.setProperty("FillColor", static_cast<double>(0x00FF00), error);
    s.circle(50, 50, 10, red, std::nullopt, std::nullopt);
    EXPECT_EQ(at(s, 50, 50), 0x00FF00u);
    // An arc of the first quarter only, drawn from 3 o'clock anticlockwise.
    s.cls();
    // Turns the fill of the previous circle off again, so that what is found below is the arc
    // alone.
    s.setProperty("FillStyle", 1, error);
    s.circle(50, 50, 20, red, 0.0, std::numbers::pi / 2);
    bool upperRight = false, lowerLeft = false;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (at(s, x, y) == red) {
                // Pixel rows grow downwards, so the upper right has y below 50. The lower left
                // test leaves a margin around the centre lines for the ends of the arc.
                upperRight |= x > 50 && y < 50;
                lowerLeft |= x < 48 && y > 52;
            }
    EXPECT_TRUE(upperRight);
    EXPECT_FALSE(lowerLeft);
}

TEST(PictureSurface, PointsOutsideReadAsMinusOne)
{
    PictureSurface s = pixelSurface(10, 10);
    s.pset(3, 4, red);
    base::Text error;
    Value v;
    s.call("Point", { 3, 4 }, v, error);
    EXPECT_EQ(v.toNumber(), red);
    // The last column is 9, so 10 is just outside. -1 cannot be mistaken for a colour, since
    // colours are not negative.
    s.call("Point", { 10, 4 }, v, error);
    EXPECT_EQ(v.toNumber(), -1);
    s.call("Point", { -1, 0 }, v, error);
    EXPECT_EQ(v.toNumber(), -1);
}

TEST(PictureSurface, PrintMovesLikeTheForms)
{
    PictureSurface s = pixelSurface(200, 100);
    base::Text error;
    // Gives the left edge a value other than 0, so the test can tell a return to ScaleLeft from a
    // return to 0. A unit remains one pixel.
    s.setProperty("ScaleLeft", 5, error);
    s.setCurrent(20, 0);
    const double h = s.textHeight("A");
    s.print("Bonjour", false);
    EXPECT_DOUBLE_EQ(s.currentX(), 20 + s.textWidth("Bonjour"));
    EXPECT_EQ(s.currentY(), 0);
    s.print("", true);
    EXPECT_EQ(s.currentX(), 5);
    EXPECT_DOUBLE_EQ(s.currentY(), h);
    s.print("un\r\ndeux", true);
    // The text starts at h; its CR LF counts as one line break and the closing one adds another,
    // which gives 3 * h.
    EXPECT_DOUBLE_EQ(s.currentY(), 3 * h);
    EXPECT_DOUBLE_EQ(s.textHeight("un\r\ndeux"), 2 * h);
    EXPECT_LT(inked(s, white), 200 * 100);
}

TEST(PictureSurface, ClsShowsThePictureNotTheDrawing)
{
    PictureSurface s = pixelSurface(10, 10);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(gfx::toQRgb(0x00FF00));
    s.setPicture(picture);
    EXPECT_EQ(at(s, 3, 3), 0x00FF00u);
    EXPECT_EQ(at(s, 5, 5), white);
    s.pset(5, 5, red);
    s.cls();
    EXPECT_EQ(at(s, 5, 5), white);
    s.pset(5, 5, red);
    // The red point becomes part of the picture, so the same cls() that erased it before now keeps
    // it.
    s.keepImageAsPicture();
    s.cls();
    EXPECT_EQ(at(s, 5, 5), red);
    // A larger surface keeps the drawing.
    s.resize(20, 20);
    EXPECT_EQ(at(s, 5, 5), red);
    EXPECT_EQ(at(s, 15, 15), white);
}

// Picture = Image: the picture shares the image's bytes and the surface shows what it showed;
// drawing afterwards changes the image alone, and Cls brings the picture back.
TEST(PictureSurface, TheImageHandedOverAsPictureIsNotCopied)
{
    PictureSurface s = pixelSurface(10, 10);
    s.box(1, 1, 6, 4, red, true);
    // A current point away from the origin makes the reset by setPicture visible below.
    s.setCurrent(7, 8);
    int told = 0;
    s.setChangeListener([&] { ++told; });
    s.markShown();
    // copy() makes separate bytes. A plain QImage assignment would share them and so disturb the
    // sharing this test examines.
    const QImage drawn = s.image().copy();
    // constBits() reads the address without detaching; bits() could make a private copy and change
    // the result.
    const uchar* bytes = s.image().constBits();
    s.setPicture(s.image());
    EXPECT_EQ(s.picture().constBits(), bytes);
    EXPECT_EQ(s.image().constBits(), bytes);
    EXPECT_EQ(s.image(), drawn);
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 0);
    EXPECT_EQ(told, 1) << "the owner repaints once";
    // Drawing must give the image its own bytes first, or the picture sharing them would change
    // too.
    s.pset(8, 8, red);
    EXPECT_EQ(s.picture(), drawn);
    s.cls();
    EXPECT_EQ(s.image(), drawn);

    // Written through imageBecomingPicture, the shared bytes are the image's alone: written in
    // place, then handed over again.
    QImage& image = s.imageBecomingPicture();
    const uchar* own = image.constBits();
    image.setPixel(0, 0, gfx::toQRgb(red));
    // setPixel detaches a QImage whose bytes are shared, so an unchanged address shows that
    // nothing else held them.
    EXPECT_EQ(image.constBits(), own);
    s.setPicture(s.image());
    EXPECT_EQ(s.picture().constBits(), own);
    EXPECT_EQ(at(s, 0, 0), red);
    EXPECT_EQ(at(s, 1, 1), red);
    // The point drawn at (8, 8) was already removed by cls(), so it must not return with the new
    // picture.
    EXPECT_EQ(at(s, 8, 8), white);
}

// An image kept as picture that is not opaque is still laid over the back colour by Cls.
TEST(PictureSurface, ATransparentImageKeptAsPictureShowsTheBackColour)
{
    PictureSurface s = pixelSurface(4, 4);
    QImage& image = s.imageBecomingPicture();
    image = QImage(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    s.keepImageAsPicture();
    s.cls();
    EXPECT_EQ(at(s, 2, 2), white);
}

TEST(PictureSurface, PaintPictureStretchesAndCombines)
{
    PictureSurface s = pixelSurface(10, 10);
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, gfx::toQRgb(red));
    picture.setPixel(1, 0, gfx::toQRgb(0x00FF00));
    // The two pixels are stretched to 4 by 2, so columns 1 and 2 are red, 3 and 4 green, and 5 is
    // untouched. Leaving out the source size takes the whole picture.
    s.paintPicture(picture, 1, 1, 4, 2, 0, 0, std::nullopt, std::nullopt, gfx::SrcCopy);
    EXPECT_EQ(at(s, 1, 1), red);
    EXPECT_EQ(at(s, 2, 2), red);
    EXPECT_EQ(at(s, 3, 1), 0x00FF00u);
    EXPECT_EQ(at(s, 5, 1), white);
    // A negative width mirrors it; SRCINVERT xors it on.
    s.paintPicture(picture, 9, 5, -2, 1, 0, 0, std::nullopt, std::nullopt, gfx::SrcInvert);
    EXPECT_EQ(at(s, 7, 5), white ^ 0x00FF00u);
    EXPECT_EQ(at(s, 8, 5), white ^ red);
}

TEST(PictureSurface, PictureBoxForwardsItsSettingsAndMethods)
{
    forms::Form form;
    auto* box = form.add<forms::PictureBox>("P");
    box->resize(30, 20);
    box->setProperty("BackColor", static_cast<double>(white));
    box->setProperty("ScaleMode", 3);
    std::vector<Value> args { 1, 1, 10, 8, static_cast<double>(red), "BF" };
    Value result;
    EXPECT_TRUE(box->call("Line", args, result));
    EXPECT_EQ(gfx::fromQRgb(box->grab().toImage().pixel(5, 5)), red);
    EXPECT_EQ(box->property("CurrentX").toNumber(), 10);
    // A refused value reaches the caller through the box's lastError, and the mode stays at 13.
    box->setProperty("DrawMode", 40);
    EXPECT_EQ(box->lastError(), "Invalid property value");
    EXPECT_EQ(box->property("DrawMode").toNumber(), 13);
    std::vector<Value> at { 5, 5 };
    box->call("Point", at, result);
    EXPECT_EQ(result.toNumber(), red);
}

}

namespace {

TEST(PictureSurface, AWindowDrawsBehindItsControls)
{
    forms::Form form;
    form.setProperty("ScaleMode", 3);
    form.setProperty("BackColor", static_cast<double>(white));
    form.resize(60, 40);
    form.show();
    std::vector<Value> args { 0, 0, 20, 20, static_cast<double>(red), "BF" };
    Value result;
    ASSERT_TRUE(form.call("Line", args, result));
    // The box ends at 20, so x 10 shows the drawing and x 30 the window's back colour.
    const QImage shot = form.client()->grab().toImage();
    EXPECT_EQ(gfx::fromQRgb(shot.pixel(10, 10)), red);
    EXPECT_EQ(gfx::fromQRgb(shot.pixel(30, 10)), white);
}

}
