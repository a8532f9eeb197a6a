/*
 * Draws extruded text on a small white image and judges the result by the set of colours left in
 * it, not by where the pixels fall. Each test fills in a text description, calls drawExtrudedText
 * with the shared bold font and reads the image back through coloursOf. Text colours carry red in
 * the low byte while image pixels carry it in the high one, so 0x0000FF going in is expected as
 * 0xFF0000 coming out.
 */
#include "gfx/extruded_text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

QImage blank()
{
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

std::set<QRgb> coloursOf(const QImage& image)
{
    // The mask in the loop drops the alpha byte, so entries compare with plain 0xRRGGBB constants.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

QFont boldFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(40);
    font.setBold(true);
    // Antialiased edges would blend text into background and add colours that the exact set
    // comparisons do not allow.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TEST(ExtrudedText, CopiesLeanFromTheStartColourToTheEndColour)
{
    QImage image = blank();
    gfx::ExtrudedText text;
    text.depth = 4;
    text.startColour = 0x000000;
    text.endColour = 0x0000FF; // red
    text.stepX = 20;
    text.stepY = 10;
    text.text = base::Text("Kiv");
    gfx::drawExtrudedText(image, boldFont(), text);
    const auto colours = coloursOf(image);
    // Copies at 1/4, 2/4, 3/4 and the whole way: the front copy is pure red.
    EXPECT_TRUE(colours.count(0xFF0000));
    // The first of four copies has a quarter of the red: 255 / 4 = 63.75, cut to 63 = 0x3F.
    EXPECT_TRUE(colours.count(0x3F0000));
    EXPECT_FALSE(colours.count(0x000000));

    QImage same = blank();
    text.startColour = text.endColour = 0x00FF00;
    gfx::drawExtrudedText(same, boldFont(), text);
    EXPECT_EQ(coloursOf(same), (std::set<QRgb> { 0xFFFFFF, 0x00FF00 }));
}

TEST(ExtrudedText, TheFrontFaceTakesTheTextureTiledByItsSizeLessOne)
{
    QImage image = blank();
    gfx::ExtrudedText text;
    text.depth = 1;
    text.endColour = 0x0000FF;
    text.text = base::Text("KIV");
    text.x = 10;
    text.y = 5;
    QImage texture(10, 10, QImage::Format_RGB32);
    texture.fill(Qt::blue);
    texture.setPixel(9, 0, qRgb(0, 255, 0)); // the last column is never used
    gfx::drawExtrudedText(image, boldFont(), text, &texture);
    const auto colours = coloursOf(image);
    EXPECT_FALSE(colours.count(0xFF0000));
    EXPECT_TRUE(colours.count(0x0000FF));
    EXPECT_FALSE(colours.count(0x00FF00));
}

TEST(ExtrudedText, NoDepthDrawsNothingAndLeavesTheTextureOff)
{
    QImage image = blank();
    gfx::ExtrudedText text;
    text.depth = 0;
    text.startColour = 0xFFFFFF; // white, the colour the texture would replace
    text.endColour = 0x0000FF;
    text.text = base::Text("KIV");
    QImage texture(10, 10, QImage::Format_RGB32);
    texture.fill(Qt::blue);
    gfx::drawExtrudedText(image, boldFont(), text, &texture);
    EXPECT_EQ(coloursOf(image), (std::set<QRgb> { 0xFFFFFF }));
}

}
