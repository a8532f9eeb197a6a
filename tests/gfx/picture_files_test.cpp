/*
 * Saves, loads and converts small pictures drawn by formula, working in a temporary folder of each
 * test's own and, for some checks, on bytes in memory. What comes back is compared pixel by pixel
 * with the source: exactly for lossless formats, within a bound for JPEG and for GIFs with too
 * many colours. The fixtures folder holds the reference files, GIFs that must be matched byte for
 * byte and pictures made by ImageMagick. Broken, missing or unsavable input has to give a null
 * image or false, and must not damage or create a file.
 */
#include "base/compression.h"
#include "base/confined_path.h"
#include "base/replacing_file.h"
#include "gfx/picture.h"
#include "gfx/picture_path.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// Only read from: whatever the tests write goes into their temporary folder.
const fs::path fixtures = fs::path(QAROS_SOURCE_DIR) / "tests/gfx/fixtures";

// 24 x 12, smooth enough for JPEG, fewer than 256 colours for GIF.
QImage ownPicture()
{
    QImage image(24, 12, QImage::Format_RGB32);
    // Red ends at 23 * 10 = 230 and green at 11 / 2 * 40 = 200, so no channel overflows. Rows
    // share their green in pairs, which gives 24 * 6 = 144 colours.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, y, qRgb(x * 10, y / 2 * 40, 128));
    return image;
}

// The largest gap in any one of red, green and blue; alpha is not compared. Pictures of different
// sizes give 1000, above the 255 a channel can reach, so a load that failed exceeds every
// tolerance used here.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1000;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    return worst;
}

// Pictures whose GIF files the writer wrote before, kept in the fixtures: 200 colours at random,
// so the string table fills and starts again; more than 256 colours; and long runs of few.
QImage fewColours()
{
    QImage image(200, 120, QImage::Format_RGB32);
    // The standard fixes the sequence mt19937 gives for a seed, so the picture is the same on
    // every platform. Another seed or another order of calls would no longer match the fixture.
    std::mt19937 g(11);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            // The one number v decides all three channels, so there can be no more than 200
            // colours.
            const int v = static_cast<int>(g() % 200);
            image.setPixel(x, y, qRgb(v, 255 - v, (v * 7) % 256));
        }
    return image;
}

QImage manyColours()
{
    QImage image(150, 90, QImage::Format_RGB32);
    std::mt19937 g(12);
    // Green is x and blue depends on y alone without repeating over the 90 rows, so all 150 * 90 =
    // 13500 pixels differ in colour, far beyond a GIF palette.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 150; ++x)
            image.setPixel(x, y, qRgb(static_cast<int>(g() % 256), x % 256, (y * 3) % 256));
    return image;
}

QImage flatAreas()
{
    QImage image(300, 200, QImage::Format_RGB32);
    // Blocks of 40 x 30 pixels: 8 columns (299 / 40 = 7) by 7 bands (199 / 30 = 6), so 56 colours.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgb(x / 40 * 30, y / 30 * 40, 90));
    return image;
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, not
// an error.
std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PictureFiles : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees another's files; the
    // folder is deleted with the object.
    QTemporaryDir dir;
    fs::path at(const char* name) const { return fs::path(dir.path().toStdString()) / name; }
};

TEST_F(PictureFiles, GifFilesAreWrittenByteForByteAsBefore)
{
    for (const auto& [picture, name] : { std::pair { fewColours(), "gif-few-colours.gif" },
             std::pair { manyColours(), "gif-many-colours.gif" }, std::pair { flatAreas(), "gif-flat.gif" } }) {
        // The encoder is checked in memory first, then the saved file, so a failure tells encoding
        // from writing.
        EXPECT_EQ(gfx::encodedPicture(picture, gfx::Gif), fileBytes(fixtures / name)) << name;
        ASSERT_TRUE(gfx::savePicture(picture, at(name), gfx::Gif)) << name;
        EXPECT_EQ(fileBytes(at(name)), fileBytes(fixtures / name)) << name;
    }
    // Read back, a picture of at most 256 colours keeps them.
    EXPECT_EQ(gfx::loadPicture(at("gif-few-colours.gif")).convertToFormat(QImage::Format_RGB32), fewColours());
    // QImage's == also compares the pixel format, so the loaded picture is converted to the
    // source's RGB32 first.
    EXPECT_EQ(gfx::loadPicture(at("gif-flat.gif")).convertToFormat(QImage::Format_RGB32), flatAreas());
}

// PNG files are compressed at the level ImageMagick uses (7: the zlib header's level class 3)
// and read back with every pixel.
TEST_F(PictureFiles, PngFilesAreCompressedAsImageMagickDoes)
{
    const QImage picture = fewColours();
    const std::string bytes = gfx::encodedPicture(picture, gfx::Png);
    // The chunk's data follows its four-letter type, so the two bytes of the zlib header are at
    // data + 4 and data + 5. The check for npos has to come before that arithmetic.
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(bytes[data + 4]), 0x78);
    // The top two bits hold the level class, for example 0xDA >> 6 = 3. zlib writes 3 for levels 7
    // to 9, so this does not tell those levels apart.
    EXPECT_EQ(static_cast<unsigned char>(bytes[data + 5]) >> 6, 3);
    ASSERT_TRUE(gfx::savePicture(picture, at("p.png"), gfx::Png));
    EXPECT_EQ(gfx::loadPicture(at("p.png")).convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(PictureFiles, SavedPicturesLoadBackWithTheirPixels)
{
    const QImage picture = ownPicture();
    struct Case { const char* name; int format; int loss; };
    // The 144 colours fit a GIF palette, so only JPEG is allowed a loss.
    for (const Case c : { Case { "p.bmp", gfx::Bmp, 0 }, Case { "p.png", gfx::Png, 0 }, Case { "p.gif", gfx::Gif, 0 },
             Case { "p.jpg", gfx::Jpeg, 16 } }) {
        ASSERT_TRUE(gfx::savePicture(picture, at(c.name), c.format, 95)) << c.name;
        EXPECT_LE(largestDifference(gfx::loadPicture(at(c.name)), picture), c.loss) << c.name;
    }
    ASSERT_TRUE(gfx::saveCompressedPicture(picture, at("p.cbm")));
    EXPECT_EQ(largestDifference(gfx::loadPicture(at("p.cbm")), picture), 0);
    // A ".cbm" is the BMP, compressed whole.
    std::string bmp;
    std::string compressed;
    ASSERT_TRUE(base::readWholeFile(at("p.cbm"), compressed));
    ASSERT_TRUE(static_cast<bool>(base::expandBytes(compressed, bmp, 1 << 20)));
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Decoded from bytes alone, with no file name to give the format away.
    EXPECT_EQ(largestDifference(gfx::decodePicture(bmp), picture), 0);
}

TEST_F(PictureFiles, JpegQualityOutsideItsRangeIsSeventyFive)
{
    const QImage picture = ownPicture();
    // Each call overwrites the same file. The size stands in for the quality: the same picture at
    // the same quality gives the same size.
    auto sizeAt = [&](int quality) {
        gfx::savePicture(picture, at("q.jpg"), gfx::Jpeg, quality);
        return fs::file_size(at("q.jpg"));
    };
    EXPECT_EQ(sizeAt(-1), sizeAt(75));
    EXPECT_EQ(sizeAt(101), sizeAt(75));
    // If 0 and 100 were both replaced by 75, the sizes would be equal and this would fail.
    EXPECT_LT(sizeAt(0), sizeAt(100));
}

TEST_F(PictureFiles, ManyColouredGifsAreReducedAndStillRead)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    // 64 * 64 = 4096 different colours, each channel ending at 252, so the palette has to be
    // reduced.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    ASSERT_TRUE(gfx::savePicture(picture, at("many.gif"), gfx::Gif));
    const QImage back = gfx::loadPicture(at("many.gif"));
    EXPECT_LE(largestDifference(back, picture), 64);
    // An outside reader's opinion, asked only where ImageMagick is installed.
    if (!QStandardPaths::findExecutable("identify").isEmpty()) {
        QProcess identify;
        identify.start("identify", { QString::fromStdString(at("many.gif").string()) });
        identify.waitForFinished();
        EXPECT_EQ(identify.exitCode(), 0);
        EXPECT_TRUE(identify.readAllStandardOutput().contains("64x64"));
    }
}

TEST_F(PictureFiles, PicturesMadeByImageMagickLoad)
{
    const QImage png = gfx::loadPicture(fixtures / "magick.png");
    // Stops here if the PNG did not load: two null images have equal sizes and would compare as 0
    // below.
    ASSERT_EQ(png.size(), QSize(24, 12));
    for (const char* name : { "magick.bmp", "magick.gif", "magick.ico" })
        EXPECT_EQ(largestDifference(gfx::loadPicture(fixtures / name), png), 0) << name;
    EXPECT_LE(largestDifference(gfx::loadPicture(fixtures / "magick.jpg"), png), 48);
}

TEST_F(PictureFiles, OversizedAndBrokenPicturesAreRefused)
{
    // A BMP header that claims 40000 x 40000 pixels in a file of a few bytes.
    std::string bmp = "BM";
    // Lowest byte first: 40000 is 0x9C40 and becomes 40 9C 00 00. The shift binds tighter than the
    // &.
    auto le32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>(v >> (8 * i) & 0xFF); };
    auto le16 = [&](std::uint16_t v) { bmp += static_cast<char>(v & 0xFF); bmp += static_cast<char>(v >> 8); };
    // File size 70, a reserved field, and the pixels starting at 54, after headers of 14 and 40
    // bytes.
    le32(54 + 16); le32(0); le32(54);
    // At 24 bits a row would take 120000 bytes, 4.8 billion for the whole picture, while only 16
    // follow.
    le32(40); le32(40000); le32(40000); le16(1); le16(24); le32(0); le32(0); le32(0); le32(0); le32(0); le32(0);
    bmp += std::string(16, '\0');
    EXPECT_TRUE(gfx::decodePicture(bmp).isNull());
    EXPECT_TRUE(gfx::decodePicture("not a picture").isNull());
    // A ".cbm" that is no compressed stream.
    ASSERT_TRUE(base::writeWholeFile(at("broken.cbm"), "BM plain"));
    EXPECT_TRUE(gfx::loadPicture(at("broken.cbm")).isNull());
    EXPECT_TRUE(gfx::loadPicture(at("missing.png")).isNull());
    // A failed save leaves the old file.
    ASSERT_TRUE(base::writeWholeFile(at("old.png"), "old"));
    // Three causes of failure: a null picture, a format number that is refused, and a folder that
    // does not exist. The first two aim at the old file, whose 3 bytes must survive.
    EXPECT_FALSE(gfx::savePicture(QImage(), at("old.png"), gfx::Png));
    EXPECT_FALSE(gfx::savePicture(ownPicture(), at("old.png"), 5));
    EXPECT_FALSE(gfx::savePicture(ownPicture(), at("nofolder/x.png"), gfx::Png));
    EXPECT_EQ(fs::file_size(at("old.png")), 3u);
}

// Compressed pictures load and convert in memory: the temp folder stays empty, whether the
// picture loads or not.
TEST_F(PictureFiles, CompressedPicturesLoadWithoutAWorkFile)
{
    const fs::path temp = at("temp");
    fs::create_directory(temp);
    QImage second = ownPicture();
    // One flat colour, unlike the first picture, so mixing up the two files would show.
    second.fill(Qt::green);
    ASSERT_TRUE(gfx::saveCompressedPicture(ownPicture(), at("Photo Été.cbm")));
    // The ending in capitals must be recognised too.
    ASSERT_TRUE(gfx::saveCompressedPicture(second, at("TWO.CBM")));
    EXPECT_EQ(largestDifference(gfx::loadPicture(at("Photo Été.cbm")), ownPicture()), 0);
    EXPECT_EQ(largestDifference(gfx::loadPicture(at("TWO.CBM")), second), 0);
    ASSERT_TRUE(base::writeWholeFile(at("bad.cbm"), "nonsense"));
    EXPECT_TRUE(gfx::loadPicture(at("bad.cbm")).isNull());
    const base::ConfinedFolder root(fs::path(dir.path().toStdString()));
    ASSERT_TRUE(gfx::convertPictureFile(root, at("TWO.CBM"), at("two.png"), gfx::Png, 75));
    EXPECT_EQ(largestDifference(gfx::loadPicture(at("two.png")), second), 0);
    EXPECT_FALSE(gfx::convertPictureFile(root, at("bad.cbm"), at("bad.png"), gfx::Png, 75));
    // A failed conversion must not leave even an empty target behind.
    EXPECT_FALSE(fs::exists(at("bad.png")));
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST_F(PictureFiles, CompressedPicturesConvertBothWays)
{
    const fs::path temp = at("temp");
    fs::create_directory(temp);
    ASSERT_TRUE(gfx::savePicture(ownPicture(), at("src.png"), gfx::Png));
    const base::ConfinedFolder root(fs::path(dir.path().toStdString()));
    // Unlike the conversions below, this call is given the temp folder, and its work BMP stays
    // there to be compared.
    ASSERT_TRUE(gfx::saveCbmFile(root, at("src.png"), at("out.cbm"), temp));
    // The ".cbm" expands to exactly the work BMP left by the save.
    std::string workBmp;
    std::string compressed;
    std::string expanded;
    ASSERT_TRUE(base::readWholeFile(gfx::workBmpPath(temp), workBmp));
    ASSERT_TRUE(base::readWholeFile(at("out.cbm"), compressed));
    ASSERT_TRUE(static_cast<bool>(base::expandBytes(compressed, expanded, 1 << 20)));
    EXPECT_EQ(expanded, workBmp);
    for (const int format : { static_cast<int>(gfx::Jpeg), static_cast<int>(gfx::Png), static_cast<int>(gfx::Gif) }) {
        // The name has no ending and is reused in each round, so the format number alone chooses
        // the encoding and loading must go by the content.
        ASSERT_TRUE(gfx::convertPictureFile(root, at("out.cbm"), at("back"), format, 95)) << format;
        EXPECT_LE(largestDifference(gfx::loadPicture(at("back")), ownPicture()), format == gfx::Jpeg ? 16 : 0) << format;
    }
    EXPECT_FALSE(gfx::convertPictureFile(root, at("missing.cbm"), at("none.png"), gfx::Png, 75));
    EXPECT_FALSE(fs::exists(at("none.png")));
}

}
