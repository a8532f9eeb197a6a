#include "editor_fixture.h"

#include "imageeditor/picture_saving.h"

#include "gfx/picture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;
namespace fs = std::filesystem;

// A picture of few colours: GIF keeps them exactly.
QImage blocks()
{
    QImage picture(33, 21, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x / 8 + y / 7) % 3 == 0 ? qRgb(200, 30, 40) : (x / 8) % 2 ? qRgb(10, 90, 250) : qRgb(250, 250, 240));
    return picture;
}

// A smooth picture, for the lossy JPEG.
QImage gradient()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, 60 + y * 2, 200 - x - y));
    return picture;
}

// The mean difference of the channels, for the lossy JPEG.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    return largest;
}

// The format of a picture file by its first bytes.
std::string fileType(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[3] = {};
    in.read(head, 3);
    return in && static_cast<unsigned char>(head[0]) == 0xFF && static_cast<unsigned char>(head[1]) == 0xD8 ? "JPEG" : "other";
}

TEST(PictureSaving, EachFormatIsWrittenFromThePictureAndOpensAgain)
{
    EditorFixture f("editor-save");
    const QImage original = blocks();
    auto& w = f.openPicture(f.writePicture("start.png", original));
    w.toolMenuClick("miroir horizontal");
    const QImage edited = imageeditor::test::rgb(original.mirrored(true, false));
    for (const char* name : { "out.bmp", "out.cbm", "out.png", "out.gif" }) {
        const std::string c = name;
        f.dialogs.choices = { 6 };
        f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text(c) } };
        w.fileMenuClick("stocke");
        ASSERT_TRUE(fs::is_regular_file(f.install / c)) << c;
        EXPECT_EQ(ImageEditorWindow::state().CurrentPictureName, base::TextView(c));
        // Reopened through the open command, the picture is the one stored.
        f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text(c) } };
        w.fileMenuClick("charge");
        const QImage reopened = imageeditor::test::rgb(w.surfaces()[1].image());
        ASSERT_EQ(reopened.size(), edited.size()) << c;
        EXPECT_EQ(reopened, edited) << c;
    }
    EXPECT_TRUE(f.dialogs.messages.empty());
    // A JPEG comes back close to the picture, not exactly: it is the one lossy format.
    auto& smooth = f.openPicture(f.writePicture("smooth.png", gradient()));
    f.dialogs.choices = { 6 };
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("out.jpg") } };
    smooth.fileMenuClick("stocke");
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("OUT.JPG") } };
    smooth.fileMenuClick("charge");
    const QImage jpeg = imageeditor::test::rgb(smooth.surfaces()[1].image());
    ASSERT_EQ(jpeg.size(), QSize(64, 48));
    EXPECT_LE(meanDifference(jpeg, gradient()), 3);
    EXPECT_GT(largestDifference(jpeg, gradient()), 0);
    // A compressed picture is a BMP compressed.
    const QImage cbm = gfx::loadCompressedPicture(f.install / "out.cbm");
    EXPECT_EQ(imageeditor::test::rgb(cbm), edited);
}

TEST(PictureSaving, StoringInPlaceReplacesTheOpenedFileAndFailuresAreReported)
{
    EditorFixture f("editor-save-place");
    auto& w = f.openPicture(f.writePicture("Photo.PNG", blocks()));
    w.toolMenuClick("miroir horizontal");
    f.dialogs.choices = { 7 };
    w.fileMenuClick("stocke");
    // The extension is written in lower case, but the file there under another case is the one replaced.
    EXPECT_FALSE(fs::exists(f.install / "Photo.png"));
    EXPECT_EQ(imageeditor::test::rgb(gfx::loadPicture(f.install / "Photo.PNG")), imageeditor::test::rgb(blocks().mirrored(true, false)));
    // ".jpeg" is a JPEG.
    f.dialogs.choices = { 6 };
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("photo.JPEG") } };
    w.fileMenuClick("stocke");
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(fileType(f.install / "photo.jpeg"), "JPEG");
    // A name of no picture format stores nothing and says so.
    f.dialogs.choices = { 6 };
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("photo.tiff") } };
    w.fileMenuClick("stocke");
    EXPECT_FALSE(fs::exists(f.install / "photo.tiff"));
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("photo.tiff"), std::string::npos);
    // A store that cannot replace what is there keeps it and says so.
    fs::create_directories(f.install / "taken.bmp" / "inside");
    f.dialogs.choices = { 6 };
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("taken.bmp") } };
    w.fileMenuClick("stocke");
    EXPECT_TRUE(fs::is_directory(f.install / "taken.bmp" / "inside"));
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_NE(f.dialogs.messages[1].find("taken.bmp"), std::string::npos);
    // A never-stored sheet stored in place goes to the picture folder as a JPEG.
    auto& sheet = f.openNewSheet();
    f.dialogs.choices = { 7 };
    sheet.fileMenuClick("stocke");
    EXPECT_TRUE(fs::is_regular_file(f.install / "image" / "image.jpg"));
}

TEST(PictureSaving, FilesMadeHereReadInOtherToolsAndTheirFilesOpenHere)
{
    const QString convert = QStandardPaths::findExecutable("convert-im6.q16");
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    EditorFixture f("editor-save-tools");
    for (const char* name : { "t.bmp", "t.gif", "t.png", "t.jpg" }) {
        const bool lossy = std::string(name) == "t.jpg";
        const QImage original = lossy ? gradient() : blocks();
        auto& editor = f.openPicture(f.writePicture("start.png", original));
        f.dialogs.choices = { 6 };
        f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text(name) } };
        editor.fileMenuClick("stocke");
        const QString ppm = QString::fromStdString((f.install / (std::string(name) + ".ppm")).string());
        ASSERT_EQ(QProcess::execute(convert, { QString::fromStdString((f.install / name).string()), ppm }), 0) << name;
        const QImage read = imageeditor::test::rgb(QImage(ppm));
        ASSERT_EQ(read.size(), original.size()) << name;
        if (lossy) {
            EXPECT_LE(meanDifference(read, original), 3) << name;
        } else {
            EXPECT_EQ(read, imageeditor::test::rgb(original)) << name;
        }
    }
    auto& w = *f.window;
    // A GIF made by ImageMagick opens in the editor.
    const auto made = f.install / "made.gif";
    ASSERT_EQ(QProcess::execute(convert, { "-size", "12x7", "xc:#0000ff", QString::fromStdString(made.string()) }), 0);
    f.dialogs.files = { ChosenFile { base::Text(f.install.string()), base::Text("MADE.GIF") } };
    w.fileMenuClick("charge");
    EXPECT_EQ(w.surfaces()[1].width(), 12);
    EXPECT_EQ(imageeditor::test::rgb(w.surfaces()[1].image()).pixel(5, 5), qRgb(0, 0, 255));
    // The name keeps the case it was chosen with; the file is found whatever its case.
    EXPECT_EQ(ImageEditorWindow::state().CurrentPictureName, "MADE.GIF");
}

}
