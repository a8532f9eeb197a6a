// A run window with a picture, sprites over it and a filtered copy, captured as a person sees it:
// from the screen under an X server.

#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/statements/sprites/periodic_actions.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "base/install_folder.h"
#include "forms/picture_box.h"
#include "gfx/filters/image_filter.h"
#include "gfx/picture.h"
#include "support/test_output.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Two cells of 16 x 16: red with a magenta (transparent) left half, then green.
QImage spriteSheet()
{
    QImage sheet(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            sheet.setPixel(x, y, x < 8 ? qRgb(255, 0, 255) : x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return sheet;
}

struct RunWindowCapture : ::testing::Test, test::WindowRun {
    RunWindowCapture()
        : WindowRun(qaros::test::installFolder("run_window_capture"))
    {
    }

    const std::filesystem::path folder = run.engine.InstallFolder;
    std::string sheet = base::fileNameText(folder / "Balle \u00c9t\u00e9.bmp").bytes();

    bool start(const std::vector<std::string>& blocks)
    {
        EXPECT_TRUE(gfx::savePicture(spriteSheet(), folder / "Balle \u00c9t\u00e9.bmp", gfx::Bmp));
        return WindowRun::start(blocks, workInInstallFolder());
    }
    gfx::Sprite& sprite(int n) { return *spriteFamily(*window).usable(n); }
};

TEST_F(RunWindowCapture, ARunWindowWithAPictureSpritesAndAFilteredCopyIsCaptured)
{
    QImage picture(120, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 4, 160));
    ASSERT_TRUE(gfx::savePicture(picture, folder / "Fond \u00c9t\u00e9.png", gfx::Png));
    const std::string png = base::fileNameText(folder / "Fond \u00c9t\u00e9.png").bytes();
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(A,0,10,10,120,60,0,0,0,16777215,0,0)",
        "IMAGE(A,1,10,100,120,60,0,0,0,16777215,0,0)", "IMAGE(M,0," + png + ")", "IMAGE(Q,0,1)", "SPRITE(A,0)",
        "SPRITE(C,1,2,1,16711935," + sheet + ",a)", "SPRITE(C,2,2,1,16711935," + sheet + ",b)",
        "SPRITE(C,3,2,1,16711935," + sheet + ",c)" }) }));
    // The stage starts from the frame's picture, so the sprites move over it.
    SpriteFamily& sprites = spriteFamily(*window);
    sprites.stage->createFromPicture(picture);
    for (int n = 1; n <= 3; ++n) {
        sprite(n).setActive(true);
        sprite(n).setCell(n == 2 ? 2 : 1);
        sprite(n).setX(10 + 30 * n);
        sprite(n).setY(20);
        sprite(n).storeBackground(sprites.stage->image(), sprite(n).x(), sprite(n).y());
        sprite(n).transparentDraw(sprites.stage->image(), sprite(n).x(), sprite(n).y(), sprite(n).cell(), false);
    }
    runInterruptionTick(*window);
    forms::PictureBox* copy = pictureFrame(*window, 1);
    gfx::applyImageFilter(gfx::Invert, copy->surface().image(), 0, 0, 0, 0, 0);
    window->show();
    QApplication::processEvents();
    // Under an X server the shot is taken from the screen, as a person sees the window.
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    if (onScreen) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    const QImage shot = onScreen ? window->screen()->grabWindow(window->winId()).toImage() : window->grab().toImage();
    const QString out = qEnvironmentVariable("QAROS_TEST_OUTPUT", QDir::tempPath());
    QDir().mkpath(out);
    ASSERT_TRUE(shot.save(out + "/run_window_pictures.png"));
    const QImage frame = pictureFrame(*window, 0)->grab().toImage();
    EXPECT_EQ(frame.pixel(5, 5), picture.pixel(5, 5));
    EXPECT_EQ(frame.pixel(50, 25), qRgb(255, 0, 0));        // sprite 1's red half
    EXPECT_EQ(frame.pixel(72, 25), qRgb(0, 255, 0));        // sprite 2, green cell
    EXPECT_EQ(frame.pixel(42, 25), picture.pixel(42, 25));  // sprite 1's transparent half
    const QImage inverted = copy->grab().toImage();
    EXPECT_EQ(inverted.pixel(5, 5), qRgb(255 - qRed(picture.pixel(5, 5)), 255 - qGreen(picture.pixel(5, 5)), 255 - 160));
}

}
