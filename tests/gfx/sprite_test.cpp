#include "gfx/memory_bitmap.h"
#include "gfx/picture.h"
#include "gfx/sprite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb magenta = 0xFFFF00FF;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb green = 0xFF00FF00;
constexpr QRgb grey = 0xFF808080;

QImage filledPicture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 64 x 32 sheet of 4 x 2 cells of 16 x 16: cell n is red with a magenta (transparent) left half.
QImage sheetPicture()
{
    QImage image = filledPicture(64, 32, red);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (x % 16 < 8)
                image.setPixel(x, y, magenta);
    return image;
}

TEST(MemoryBitmap, FixedBitmapsAreMadeAnewAndRendered)
{
    gfx::MemoryBitmap bitmap;
    ASSERT_TRUE(bitmap.createFromPicture(filledPicture(5, 4, green)));
    EXPECT_EQ(bitmap.width(), 5);
    ASSERT_TRUE(bitmap.createAtSize(3, 2));
    EXPECT_EQ(bitmap.image().size(), QSize(3, 2));
    bitmap.image().fill(red);
    QImage target = filledPicture(6, 6, grey);
    bitmap.render(target, 2, 3);
    EXPECT_EQ(target.pixel(2, 3), red);
    EXPECT_EQ(target.pixel(4, 4), red);
    EXPECT_EQ(target.pixel(5, 4), grey);
    // A failed creation leaves no bitmap and the sizes as they were.
    EXPECT_FALSE(bitmap.createFromFile("/no/such/file.bmp"));
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_EQ(bitmap.width(), 3);
}

TEST(MemoryBitmap, GrowingBitmapsOnlyGrow)
{
    gfx::GrowingBitmap bitmap;
    bitmap.setWidth(100);
    EXPECT_EQ(bitmap.width(), 100);
    EXPECT_TRUE(bitmap.isNull());
    bitmap.setHeight(50);
    ASSERT_FALSE(bitmap.isNull());
    bitmap.image().fill(green);
    bitmap.setWidth(50);
    EXPECT_EQ(bitmap.width(), 100);
    EXPECT_EQ(bitmap.image().pixel(10, 10), green);
    // Growing loses the contents.
    bitmap.setHeight(200);
    EXPECT_EQ(bitmap.image().size(), QSize(100, 200));
    EXPECT_NE(bitmap.image().pixel(10, 10), green);
    // A smaller picture goes to the corner; the rest stays.
    bitmap.image().fill(grey);
    bitmap.createFromPicture(filledPicture(10, 10, red));
    EXPECT_EQ(bitmap.image().pixel(9, 9), red);
    EXPECT_EQ(bitmap.image().pixel(10, 10), grey);
    EXPECT_EQ(bitmap.width(), 100);
}

TEST(SpriteSheet, CellsAndMasksFollowTheTransparentColour)
{
    gfx::SpriteSheet sheet;
    ASSERT_TRUE(sheet.createFromPicture(sheetPicture(), 4, 2, {}, 0xFF00FF));
    EXPECT_EQ(sheet.cellWidth(), 16);
    EXPECT_EQ(sheet.cellHeight(), 16);
    EXPECT_EQ(sheet.cellOrigin(6), QPoint(16, 16));
    // Transparent pixels of the sheet are white now; the mask is black there.
    EXPECT_EQ(sheet.sheet().pixel(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(sheet.mask().pixel(3, 3), 0xFF000000u);
    EXPECT_EQ(sheet.mask().pixel(12, 3), 0xFFFFFFFFu);
    // Drawn over grey: the transparent half keeps the grey, with and without the build area.
    for (const bool build : { false, true }) {
        QImage stage = filledPicture(40, 40, grey);
        sheet.transparentDraw(stage, 10, 10, 6, build);
        EXPECT_EQ(stage.pixel(12, 12), grey) << build;
        EXPECT_EQ(stage.pixel(20, 12), red) << build;
        EXPECT_EQ(stage.pixel(26, 12), grey) << build;
    }
    QImage stage = filledPicture(40, 40, grey);
    sheet.directDraw(stage, 0, 0, 1);
    EXPECT_EQ(stage.pixel(2, 2), 0xFFFFFFFFu);
    // With white as the transparent colour the sheet is left as loaded.
    gfx::SpriteSheet whiteKey;
    ASSERT_TRUE(whiteKey.createFromPicture(sheetPicture(), 4, 2, {}, 0xFFFFFF));
    EXPECT_EQ(whiteKey.sheet().pixel(3, 3), magenta);
}

TEST(Sprite, MovesCopyOneOrTwoAreasToTheScreen)
{
    auto sheet = std::make_shared<gfx::SpriteSheet>();
    ASSERT_TRUE(sheet->createFromPicture(filledPicture(16, 16, red), 1, 1, {}, 0xFF00FF));
    gfx::Sprite sprite(QSize(640, 480));
    sprite.setSheet(sheet);
    sprite.create();
    EXPECT_EQ(sprite.drawnX(), -640);
    QImage stage = filledPicture(100, 100, grey);
    // Never stored: restoring changes nothing.
    sprite.restoreBackground(stage);
    sprite.storeBackground(stage, 0, 0);
    sprite.transparentDraw(stage, 0, 0, 1, false);
    EXPECT_EQ(stage.pixel(5, 5), red);
    EXPECT_TRUE(sprite.bltInTwo());
    // One step: restore, store at the new place, draw.
    auto step = [&](int x, int y) {
        sprite.restoreBackground(stage);
        sprite.storeBackground(stage, x, y);
        sprite.transparentDraw(stage, x, y, 1, false);
    };
    step(12, 12);
    EXPECT_FALSE(sprite.bltInTwo());
    EXPECT_EQ(stage.pixel(5, 5), grey);
    EXPECT_EQ(stage.pixel(20, 20), red);
    QImage screen = filledPicture(100, 100, green);
    sprite.stageToScreen(screen, stage);
    // One copy of the bounding rectangle, 28 x 28 at (0, 0).
    EXPECT_EQ(screen.pixel(27, 27), red);
    EXPECT_EQ(screen.pixel(2, 2), grey);
    EXPECT_EQ(screen.pixel(28, 28), green);
    EXPECT_EQ(screen.pixel(27, 2), grey);
    // 13 + 12 = 25 pixels: two copies of one cell each.
    step(25, 24);
    EXPECT_TRUE(sprite.bltInTwo());
    screen = filledPicture(100, 100, green);
    sprite.stageToScreen(screen, stage);
    EXPECT_EQ(screen.pixel(14, 14), grey);
    EXPECT_EQ(screen.pixel(30, 30), red);
    EXPECT_EQ(screen.pixel(14, 30), green);
    sprite.setXDir(3);
    sprite.setYDir(-2);
    sprite.incrementPosition();
    EXPECT_EQ(sprite.x(), 3);
    EXPECT_EQ(sprite.y(), -2);
}

TEST(SpriteSheet, LoadsFromABitmapFileAndMask)
{
    QTemporaryDir dir;
    const std::filesystem::path sheetPath = dir.path().toStdString() + "/sheet.bmp";
    const std::filesystem::path maskPath = dir.path().toStdString() + "/mask.bmp";
    ASSERT_TRUE(gfx::savePicture(filledPicture(32, 16, red), sheetPath, gfx::Bmp));
    QImage mask = filledPicture(32, 16, 0xFFFFFFFF);
    mask.setPixel(1, 1, 0xFF000000);
    ASSERT_TRUE(gfx::savePicture(mask, maskPath, gfx::Bmp));
    gfx::SpriteSheet sheet;
    ASSERT_TRUE(sheet.createFromFile(sheetPath, 2, 1, maskPath, 0));
    EXPECT_EQ(sheet.cellWidth(), 16);
    EXPECT_EQ(sheet.mask().pixel(1, 1), 0xFF000000u);
    EXPECT_FALSE(sheet.createFromFile(sheetPath, 2, 1, dir.path().toStdString() + "/none.bmp", 0));
    EXPECT_FALSE(sheet.createFromFile(dir.path().toStdString() + "/none.bmp", 2, 1, {}, 0));
}

}
