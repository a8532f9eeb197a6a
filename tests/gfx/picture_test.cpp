/*
 * Checks loadPicture on small files written into a scratch folder: pictures saved by Qt, a GIF
 * spelled out in bytes, and a missing or unreadable file. The good ones must come back with their
 * red, the others as a null image.
 */
#include "gfx/picture.h"

#include "support/test_output.h"

#include <QImage>
#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Picture, LoadsTheFileFormatsOfTheSystem)
{
    const auto folder = qaros::test::scratchFolder("pictures");
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(qRgb(200, 10, 10));
    for (const char* ext : { "bmp", "png", "jpg", "ico" }) {
        const auto path = folder / (std::string("p.") + ext);
        ASSERT_TRUE(source.save(QString::fromStdString(path.string()))) << ext;
        const QImage loaded = gfx::loadPicture(path);
        ASSERT_FALSE(loaded.isNull()) << ext;
        EXPECT_EQ(loaded.size(), source.size()) << ext;
        // JPEG may shift the colour, so the red of 200 only has to stay above 150.
        EXPECT_GT(qRed(loaded.pixel(1, 1)), 150) << ext;
    }
    // A 1 x 1 GIF (Qt writes no GIF), its one colour red.
    const unsigned char gif[] = { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
        ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, ';' };
    const auto gifPath = folder / "p.gif";
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // load.
    std::ofstream(gifPath, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
    const QImage loaded = gfx::loadPicture(gifPath);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(qRed(loaded.pixel(0, 0)), 255);
}

TEST(Picture, MissingOrBrokenFilesGiveANullImage)
{
    const auto folder = qaros::test::scratchFolder("broken-pictures");
    EXPECT_TRUE(gfx::loadPicture(folder / "none.bmp").isNull());
    std::ofstream(folder / "bad.png") << "not a picture";
    EXPECT_TRUE(gfx::loadPicture(folder / "bad.png").isNull());
}

}
