/*
 * Checks the GIF encoder by reading its output back through Qt, then checks the pictures in the
 * source tree's install folder. The encoder test draws its own frames and needs no files. The
 * other tests open the shipped animations and wallpapers and compare frame counts, sizes and
 * sample pixels.
 */
#include "gif_writer.h"
#include "desktop/source_install.h"

#include "support/test_output.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>

#include <gtest/gtest.h>

namespace {

// Reads until the reader has no further frame or fails, so damaged data shows up as too few
// frames. The conversion matters because images of different formats do not compare equal.
std::vector<QImage> readFrames(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    for (QImage frame; reader.read(&frame);)
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    return frames;
}

TEST(GifWriter, FramesReadBackPixelForPixel)
{
    pictures::GifPalette palette { { Qt::white, Qt::red, Qt::blue, Qt::black, Qt::green }, false };
    std::vector<QImage> frames;
    for (int f = 0; f < 3; ++f) {
        QImage frame(97, 61, QImage::Format_ARGB32);
        // The pattern uses palette colours alone, so the encoder has nothing to approximate. At x
        // = 1, y = 1 the index is (10 / 1 + 1) % 5 = 1 in frame 0 and (10 / 3 + 1) % 5 = 4 in
        // frame 2, so frames differ.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, palette.colours[((x * 7 + y * 3) / (f + 1) + x * y) % 5].rgb());
        frames.push_back(frame);
    }
    const auto bytes = pictures::encodeGif(frames, palette, 10);
    const auto read = readFrames(QByteArray::fromStdString(bytes));
    // Stops here on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(read.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f)
        EXPECT_EQ(read[f], frames[f]) << f;
}

TEST(InstallPictures, AnimationsAndWallpaperLoad)
{
    const struct {
        const char* name;
        QSize size;
        int frames;
    } animations[] = { { "ani3.gif", { 88, 13 }, 8 }, { "ani1.gif", { 131, 131 }, 12 } };
    for (const auto& animation : animations) {
        QMovie movie(QString::fromStdString((Install / animation.name).string()));
        ASSERT_TRUE(movie.isValid()) << animation.name;
        EXPECT_EQ(movie.frameCount(), animation.frames) << animation.name;
        // A movie has no current image until a frame is loaded.
        ASSERT_TRUE(movie.jumpToFrame(0));
        EXPECT_EQ(movie.currentImage().size(), animation.size) << animation.name;
        movie.currentImage().save(QString::fromStdString((qaros::test::outputFolder() / (std::string(animation.name) + ".png")).string()));
    }
    const QImage wallpaper(QString::fromStdString((Install / "fond.jpg").string()));
    EXPECT_EQ(wallpaper.size(), QSize(1920, 1080));
}

TEST(InstallPictures, TheSideBarHasWallpapersToCycleThrough)
{
    std::vector<QImage> wallpapers;
    // Counts up from 1 and stops at the first gap: with 1, 2 and 4 present, 4 is not looked at.
    for (int n = 1; std::filesystem::exists(Install / "fond" / (std::to_string(n) + ".jpg")); ++n)
        wallpapers.emplace_back(QString::fromStdString((Install / "fond" / (std::to_string(n) + ".jpg")).string()));
    ASSERT_GE(wallpapers.size(), 3u);
    const QImage shipped(QString::fromStdString((Install / "fond.jpg").string()));
    // One pixel stands for the whole picture, so a new wallpaper must differ from the others at
    // (960, 100), even if it plainly differs elsewhere.
    EXPECT_NE(wallpapers.front().pixel(960, 100), shipped.pixel(960, 100)) << "the first click changes the picture";
    for (std::size_t i = 0; i < wallpapers.size(); ++i) {
        EXPECT_EQ(wallpapers[i].size(), QSize(1920, 1080)) << i + 1;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(wallpapers[i].pixel(960, 100), wallpapers[j].pixel(960, 100)) << i + 1 << " looks like " << j + 1;
    }
}

}
