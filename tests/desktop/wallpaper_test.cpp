/*
 * Compares the desktop's wallpaper reader with Qt's own image reader, which serves as the
 * reference. The first test writes pictures of several kinds and expects equal pixels, format and
 * density from both readers; the second expects a null picture when nothing can be read.
 */
#include "desktop/wallpaper.h"
#include "desktop/source_install.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

QString pathIn(const QTemporaryDir& folder, const char* name)
{
    return folder.filePath(QString::fromUtf8(name));
}

// The pictures the wallpaper reader makes are the ones the image reader makes.
TEST(Wallpaper, PicturesEqualTheReadersOwn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage grey(301, 77, QImage::Format_Grayscale8);
    // Rows are reached through scanLine because QImage pads them to four bytes: a row of 301 grey
    // pixels takes 304.
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.scanLine(y)[x] = static_cast<uchar>((x * 3 + y * 5) % 256);
    ASSERT_TRUE(grey.save(pathIn(folder, "grey.jpg"), "jpg"));
    // An odd width and very few rows exercise the edges of the decoder's blocks.
    QImage odd(1023, 5, QImage::Format_RGB32);
    odd.fill(QColor(10, 200, 30));
    ASSERT_TRUE(odd.save(pathIn(folder, "odd.jpg"), "jpg"));
    ASSERT_TRUE(odd.save(pathIn(folder, "odd.png"), "png"));
    // Colour that changes at every pixel, written progressively, with a density of its own.
    QImage shaded(640, 360, QImage::Format_RGB32);
    for (int y = 0; y < shaded.height(); ++y)
        for (int x = 0; x < shaded.width(); ++x)
            shaded.setPixel(x, y, qRgb(x % 256, (x + y) % 256, (y * 7) % 256));
    // The two densities differ from each other, so a reader that swaps them or falls back to one
    // default fails the checks below.
    shaded.setDotsPerMeterX(5000);
    shaded.setDotsPerMeterY(2835);
    QImageWriter progressive(pathIn(folder, "progressive.jpg"), "jpg");
    progressive.setProgressiveScanWrite(true);
    ASSERT_TRUE(progressive.write(shaded));
    // A PNG picture under a JPEG name.
    ASSERT_TRUE(shaded.save(pathIn(folder, "png.jpg"), "png"));
    // Cut after a third: the reader keeps what it decoded.
    const QString shipped = QString::fromStdString((Install / "fond.jpg").string());
    QFile whole(shipped);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(pathIn(folder, "cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 3));
    // Closing flushes the shortened file to disk before either reader opens it.
    cut.close();

    for (const QString& file : { shipped, pathIn(folder, "grey.jpg"), pathIn(folder, "odd.jpg"), pathIn(folder, "odd.png"), pathIn(folder, "cut.jpg"),
             pathIn(folder, "progressive.jpg"), pathIn(folder, "png.jpg") }) {
        SCOPED_TRACE(file.toStdString());
        // The reference must itself be a picture, otherwise two null images would count as equal.
        const QImage expected = QImageReader(file).read();
        ASSERT_FALSE(expected.isNull());
        const QImage read = desktop::readWallpaperPicture(file);
        EXPECT_EQ(read.format(), expected.format());
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), expected.dotsPerMeterY());
    }
}

TEST(Wallpaper, MissingOrDamagedFileGivesNoPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path root = folder.path().toStdString();
    EXPECT_TRUE(desktop::readWallpaper(root).isNull());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next read.
    std::ofstream(root / "fond.jpg", std::ios::binary) << "not a picture";
    EXPECT_TRUE(desktop::readWallpaper(root).isNull());
}

}
