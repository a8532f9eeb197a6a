/*
 * Paints into small images and reads single pixels back to check a picture store, copies with a
 * key colour, tiling, blending, gradients, colour translation and a checkerboard brush. Colours
 * given to the drawing calls are 0x00BBGGRR, while image pixels are QRgb with red on top, so
 * 0x0000FF is red in a call and blue in a pixel. Painting ends, by a closing block or end(),
 * before the image is read.
 */
#include "tarvel/brush.h"
#include "tarvel/colour.h"
#include "tarvel/control_skin.h"
#include "tarvel/render.h"
#include "tarvel/store_dc.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel {
namespace {

QImage Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Sets the alpha byte on both sides of a comparison, so that only the colour can differ.
QRgb Opaque(QRgb colour)
{
    return colour | 0xFF000000;
}

TEST(StoreDc, NeverShrinksAndKeepsWhatASmallerPictureDoesNotCover)
{
    StoreDc store;
    store.CreateFromPicture(Filled(200, 40, qRgb(255, 0, 0)));
    store.CreateFromPicture(Filled(100, 20, qRgb(0, 0, 255)));
    EXPECT_EQ(store.Width(), 200);
    EXPECT_EQ(store.Height(), 40);
    // (99, 19) is the last pixel the blue picture covers. (150, 30) and (20, 30) lie outside it
    // and must still show the red one.
    EXPECT_EQ(Opaque(store.hdc().pixel(99, 19)), Opaque(qRgb(0, 0, 255)));
    EXPECT_EQ(Opaque(store.hdc().pixel(150, 30)), Opaque(qRgb(255, 0, 0)));
    EXPECT_EQ(Opaque(store.hdc().pixel(20, 30)), Opaque(qRgb(255, 0, 0)));

    // An empty picture does not reset the store.
    store.CreateFromPicture(QImage());
    EXPECT_EQ(store.Width(), 200);
}

TEST(Render, TransparentLeavesTheKeyColourOut)
{
    QImage source(4, 1, QImage::Format_RGB32);
    const QRgb magenta = qRgb(255, 0, 255);
    source.setPixel(0, 0, magenta);
    source.setPixel(1, 0, qRgb(255, 0, 0));
    source.setPixel(2, 0, magenta);
    source.setPixel(3, 0, qRgb(0, 255, 0));

    struct Case {
        std::int32_t key;
        // When set, the key is read from the pixel at the source origin and the given one is not
        // used. That pixel is magenta here, so red stays although 0x0000FF names it.
        bool remap;
        QRgb expected[4];
    };
    const QRgb white = qRgb(255, 255, 255);
    const Case cases[] = {
        { 0xFF00FF, false, { white, qRgb(255, 0, 0), white, qRgb(0, 255, 0) } },
        { 0x0000FF, false, { magenta, white, magenta, qRgb(0, 255, 0) } }, // key red (0x00BBGGRR)
        { 0x0000FF, true, { white, qRgb(255, 0, 0), white, qRgb(0, 255, 0) } }, // key from the origin pixel
    };
    for (const Case& c : cases) {
        QImage target = Filled(8, 2, white);
        {
            QPainter painter(&target);
            Render().Transparent(painter, 0, 0, 8, 2, source, 0, 0, 4, 1, c.key, c.remap);
        }
        // The 4 x 1 source is stretched to 8 x 2, so each source pixel fills two columns: target
        // columns 4 and 5 show source column 2.
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Opaque(target.pixel(x, 1)), Opaque(c.expected[x / 2])) << "key " << c.key << " x " << x;
    }
}

TEST(Render, TileStartsAtTheOffsetColumnAndRepeats)
{
    QImage source(10, 10, QImage::Format_RGB32);
    // Red encodes the source column and green the row, so a target pixel tells where it came from.
    // The largest value is 9 * 20 = 180 and fits a byte.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            source.setPixel(x, y, qRgb(x * 20, y * 20, 0));
    }
    QImage target = Filled(25, 25, qRgb(0, 0, 255));
    {
        QPainter painter(&target);
        Render().Tile(painter, 0, 0, 25, 25, source, 10, 10, 3, 0);
    }
    // Columns of widths 7, 10 and 8 starting at source columns 3, 0 and 0.
    const int expectedSourceColumn[] = { 3, 9, 0, 9, 0, 7 };
    // The first and last column of each strip, where a shift by one would show.
    const int targetColumn[] = { 0, 6, 7, 16, 17, 24 };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(qRed(target.pixel(targetColumn[i], 4)), expectedSourceColumn[i] * 20) << targetColumn[i];
        // Row 14 is row 4 of the second repeat, 14 - 10.
        EXPECT_EQ(qGreen(target.pixel(targetColumn[i], 14)), 4 * 20);
    }
}

TEST(Render, AlphaBlendsAtTwoHundredByDefault)
{
    const QImage white = Filled(2, 2, qRgb(255, 255, 255));
    QImage target = Filled(2, 2, qRgb(0, 0, 0));
    {
        QPainter painter(&target);
        // An alpha of 0, like the 300 further down, is replaced by 200. White over black then
        // gives 200 in a channel, with 1 allowed for rounding.
        Render().AlphaBlit(painter, 0, 0, 2, 2, white, 0, 0, 2, 2, 0);
    }
    EXPECT_LE(std::abs(qRed(target.pixel(0, 0)) - 200), 1);

    QImage second = Filled(2, 2, qRgb(0, 0, 0));
    {
        QPainter painter(&second);
        Render().AlphaPixel(painter, 0, 0, 2, 2, white.convertToFormat(QImage::Format_ARGB32), 0, 0, 2, 2, 300);
    }
    EXPECT_LE(std::abs(qRed(second.pixel(1, 1)) - 200), 1);
}

TEST(Render, GradientRunsFromStartToEndUnlessJuxtaposed)
{
    for (const bool juxtapose : { false, true }) {
        QImage target = Filled(50, 10, qRgb(0, 0, 0));
        {
            QPainter painter(&target);
            // Runs from red to blue across 50 columns, and juxtapose swaps the two ends. The limit
            // of 240 allows for end columns that are not quite pure.
            Render().Gradient(painter, 0, 50, 0, 10, 0x0000FF, 0xFF0000, 0, juxtapose);
        }
        const QRgb left = target.pixel(0, 5);
        const QRgb right = target.pixel(49, 5);
        EXPECT_GT(juxtapose ? qBlue(left) : qRed(left), 240);
        EXPECT_GT(juxtapose ? qRed(right) : qBlue(right), 240);
    }
}

TEST(Render, XPShiftLightensTowardsWhite)
{
    EXPECT_EQ(Render::XPShift(0x000000, 128), 0x808080);
    EXPECT_EQ(Render::XPShift(0xFFFFFF, 0), 0xFFFFFF);
    EXPECT_EQ(Render::XPShift(0xFFFFFF, 200), 0xFFFFFF);
    // A channel at 0 rises to the given amount and one at 255 stays: 100 is 0x64, so pure red
    // becomes 0x6464FF.
    EXPECT_EQ(Render::XPShift(0x0000FF, 100), 0x6464FF);
}

TEST(Colour, TranslateOleColor)
{
    EXPECT_EQ(TranslateOleColor(0x123456), 0x123456);
    // The top bit marks a system colour and the low bits hold its index, so 0x10 is 16. Index 31,
    // the 0x01 prefix and -1 have no translation and give -1.
    EXPECT_EQ(TranslateOleColor(std::int32_t(0x80000010u)), GetSysColor(16));
    EXPECT_EQ(TranslateOleColor(std::int32_t(0x8000001Fu)), -1);
    EXPECT_EQ(TranslateOleColor(0x01000005), -1);
    EXPECT_EQ(TranslateOleColor(-1), -1);
    EXPECT_EQ(GetSysColor(255), 0);
    // ResolveSysColor() turns the untranslatable value into black, where TranslateOleColor() hands
    // back -1.
    EXPECT_EQ(ResolveSysColor(-1), 0);
    EXPECT_EQ(ResolveSysColor(0x445566), 0x445566);
}

TEST(Colour, BlendAndRounding)
{
    EXPECT_EQ(BlendColor(0x333333, 0x333333, 120), 0x333333);
    // The third value is the weight of the first colour out of 255: white at 128 over black gives
    // 128, or 0x80.
    EXPECT_EQ(BlendColor(0xFFFFFF, 0x000000, 128), 0x808080);
    EXPECT_EQ(BlendColor(-1, 0xFFFFFF, 255), 0); // untranslatable counts as black

    struct Case {
        int a, b, expected;
    };
    // Halves go to the even neighbour: 18 / 4 = 4.5 gives 4 and 30 / 4 = 7.5 gives 8, just as 12.5
    // gives 12 and 13.5 gives 14.
    for (const Case& c : { Case { 60, 4, 15 }, { 64, 4, 16 }, { 18, 4, 4 }, { 30, 4, 8 }, { 25, 2, 12 }, { 27, 2, 14 } })
        EXPECT_EQ(StateWidth(c.a, c.b), c.expected) << c.a << "/" << c.b;
}

}
}

namespace tarvel {
namespace {

TEST(Brush, FilledRectangleIsACheckerboardOfTheTwoColours)
{
    QImage target = Filled(60, 40, qRgb(0, 0, 255));
    Brush brush;
    // Create() has to come first; a brush without it draws nothing, as the origin test shows.
    brush.Create();
    {
        QPainter painter(&target);
        brush.Rectangle(painter, 10, 20, 30, 5, 1, true, 0xFFFFFF, 0x000000);
        EXPECT_EQ(painter.pen().color(), QColor(0, 0, 0)); // the colours stay set
    }
    int white = 0;
    int black = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QRgb pixel = target.pixel(x, y) & 0xFFFFFF;
            const bool inside = x >= 10 && x <= 39 && y >= 20 && y <= 24;
            if (!inside) {
                EXPECT_EQ(pixel, 0x0000FFu) << x << "," << y;
                continue;
            }
            white += pixel == 0xFFFFFF;
            black += pixel == 0;
            // The first column is skipped because its left neighbour lies outside the rectangle.
            if (x > 10) {
                EXPECT_NE(pixel, target.pixel(x - 1, y) & 0xFFFFFF); // neighbours differ
            }
        }
    }
    // 30 x 5 makes 150 pixels, so 75 of each colour leave none over for a third one.
    EXPECT_EQ(white, 75);
    EXPECT_EQ(black, 75);
}

TEST(Brush, FrameLeavesTheInsideAndTheBottomRightCorner)
{
    QImage target = Filled(20, 20, qRgb(0, 0, 255));
    Brush brush;
    brush.Create();
    {
        QPainter painter(&target);
        // Both colours are the same green, so the result at a frame pixel does not depend on where
        // the checkerboard falls.
        brush.Rectangle(painter, 2, 2, 10, 10, 1, false, 0x00FF00, 0x00FF00);
        EXPECT_NE(painter.background().color(), QColor(0, 255, 0)); // restored
    }
    const QRgb blue = 0x0000FF;
    // The frame starts at 2 and is 10 wide, so its right and bottom edges lie at 2 + 10 = 12.
    // Neither of them covers the square where they would meet.
    EXPECT_NE(target.pixel(2, 2) & 0xFFFFFF, blue);
    EXPECT_NE(target.pixel(12, 11) & 0xFFFFFF, blue); // right edge, just outside the width
    EXPECT_NE(target.pixel(11, 12) & 0xFFFFFF, blue); // bottom edge
    EXPECT_EQ(target.pixel(12, 12) & 0xFFFFFF, blue); // the corner square
    EXPECT_EQ(target.pixel(6, 6) & 0xFFFFFF, blue);
}

TEST(Brush, OriginLinesThePatternUpWithThePoint)
{
    QImage target = Filled(8, 8, qRgb(0, 0, 0));
    QPainter painter(&target);
    Brush::SetBrushOrigin(painter, 3, 9);
    // The origin is what is missing to the next multiple of 8: 3 gives 8 - 3 = 5, and 9, one past
    // a full period, gives 8 - 1 = 7.
    EXPECT_EQ(painter.brushOrigin(), QPoint(5, 7));
    Brush uncreated;
    // The white diagonal would run through (3, 3), the pixel read below.
    uncreated.DrawLine(painter, 0, 0, 8, 8, 0xFFFFFF, 0xFFFFFF); // no brush yet: nothing
    painter.end();
    EXPECT_EQ(target.pixel(3, 3) & 0xFFFFFF, 0u);
}

}
}

namespace tarvel {
namespace {

TEST(StoreDc, KeepsA32BitCopyMonochromeStoresAndHandsPicturesOver)
{
    StoreDc store;
    EXPECT_EQ(store.Mask(), 0xFF00FF);
    EXPECT_EQ(store.Bits(), nullptr);
    // Set before the picture comes in, so that the 32 bit copy is there afterwards.
    store.UseAlpha(true);
    store.CreateFromPicture(Filled(6, 4, qRgb(10, 20, 30)));
    ASSERT_FALSE(store.Handle32().isNull());
    EXPECT_EQ(store.Handle32().format(), QImage::Format_ARGB32);
    // The source has no alpha of its own, and the copy has to come out fully opaque.
    EXPECT_EQ(qAlpha(store.Handle32().pixel(5, 3)), 255);
    EXPECT_NE(store.Bits(), nullptr);

    StoreDc mono;
    mono.Mono(true);
    QImage picture = Filled(4, 1, qRgb(250, 250, 250));
    picture.setPixel(0, 0, qRgb(5, 5, 5));
    mono.CreateFromPicture(picture);
    // A monochrome store keeps black and white only: the dark 5 goes to 0 and the light 250 to
    // 0xFFFFFF.
    EXPECT_EQ(mono.hdc().pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(mono.hdc().pixel(3, 0) & 0xFFFFFF, 0xFFFFFFu);

    StoreDc taken;
    taken.InjectBitmap(Filled(9, 7, qRgb(1, 2, 3)));
    EXPECT_EQ(taken.Width(), 9);
    EXPECT_EQ(taken.Height(), 7);
    const QImage given = taken.ExtractBitmap();
    EXPECT_EQ(given.size(), QSize(9, 7));
    // After the handover the store has no picture but still reports its size, so Width() does not
    // tell whether one is there.
    EXPECT_TRUE(taken.hdc().isNull());
    EXPECT_EQ(taken.Width(), 9);
}

TEST(Render, RasterOperationsAndTheMaskedKeyedCopy)
{
    const Render render;
    struct Case {
        RasterOp operation;
        QRgb expected;
    };
    // Blue shows the operations bit by bit, source 0x33 on target 0x66: the copy gives 0x33, or
    // 0x77, and 0x22, exclusive or 0x55.
    for (const Case& c : { Case { SRCCOPY, qRgb(0x0F, 0xF0, 0x33) }, { SRCPAINT, qRgb(0xFF, 0xF0, 0x77) },
             { SRCAND, qRgb(0x0F, 0x00, 0x22) }, { SRCINVERT, qRgb(0xF0, 0xF0, 0x55) } }) {
        QImage target = Filled(2, 2, qRgb(0xFF, 0x00, 0x66));
        QPainter painter(&target);
        render.Blit(painter, 0, 0, 2, 2, Filled(2, 2, qRgb(0x0F, 0xF0, 0x33)), 0, 0, c.operation);
        painter.end();
        EXPECT_EQ(target.pixel(1, 1) & 0xFFFFFF, c.expected & 0xFFFFFF) << std::hex << c.operation;
    }

    // The masked copy leaves the key out exactly as the keyed copy does, with any key.
    for (const QRgb key : { qRgb(255, 0, 255), qRgb(255, 255, 255) }) {
        QImage source = Filled(4, 4, qRgb(20, 200, 90));
        source.setPixel(1, 1, key);
        source.setPixel(2, 3, key);
        QImage keyed = Filled(8, 8, qRgb(7, 7, 7));
        // Both copies start from the same background, so a difference can only come from the
        // copying.
        QImage masked = keyed;
        const std::int32_t bgr = FromQRgb(key);
        {
            QPainter a(&keyed);
            render.Transparent(a, 2, 2, 4, 4, source, 0, 0, 4, 4, bgr, false);
            QPainter b(&masked);
            EXPECT_TRUE(render.TransMask(b, 2, 2, 4, 4, source, 0, 0, 4, 4, bgr));
        }
        EXPECT_EQ(keyed.convertToFormat(QImage::Format_RGB32), masked.convertToFormat(QImage::Format_RGB32));
        // Source pixel (1, 1) holds the key and lands at (2 + 1, 2 + 1), where the background must
        // show through.
        EXPECT_EQ(masked.pixel(3, 3) & 0xFFFFFF, qRgb(7, 7, 7) & 0xFFFFFF);
    }
    QImage target = Filled(2, 2, Qt::black);
    QPainter painter(&target);
    // Shadow() answers here with a value whose isValid() is false, which a caller can test for.
    EXPECT_FALSE(render.Shadow(painter, target, 3).isValid());
}

}
}
