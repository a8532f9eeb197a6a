// The sheet viewers of the run window: a picture loaded into a viewer's frame lays the viewer out,
// with scroll bars the user moves the picture with.

#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/install_folder.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"
#include "support/test_output.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct PictureViewers : ::testing::Test, test::WindowRun {
    PictureViewers()
        : WindowRun(qaros::test::installFolder("picture_viewers"))
    {
    }

    const std::filesystem::path folder = run.engine.InstallFolder;

    bool start(const std::vector<std::string>& blocks) { return WindowRun::start(blocks, workInInstallFolder()); }
};

// Frame 21 lies in sheet viewer 1: a picture larger than the viewer shows the scroll bars, which
// move it; a smaller one is centred without bars.
TEST_F(PictureViewers, FramesOfTheViewersLayTheirViewerOut)
{
    QImage big(200, 150, QImage::Format_RGB32);
    big.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(gfx::savePicture(big, folder / "grand.bmp", gfx::Bmp));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(qRgb(0, 255, 0));
    ASSERT_TRUE(gfx::savePicture(small, folder / "petit.bmp", gfx::Bmp));
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "PAGE(A,640,480)", "IMAGE(E,21,v)" }), procedureLines({ "IMAGE(M,21," + base::fileNameText(folder / "grand.bmp").bytes() + ")" }),
        procedureLines({ "IMAGE(M,21," + base::fileNameText(folder / "petit.bmp").bytes() + ")" }), procedureLines({ "IMAGE(N,21)" }) }));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    forms::Control* viewer = window->control("Strimage", 1);
    ASSERT_TRUE(viewer);
    forms::Control* frame = pictureFrame(*window, 21);
    EXPECT_EQ(frame->parentWidget(), viewer);
    EXPECT_EQ(window->control("Strimage", 0)->parentWidget(), window->client());
    viewer->setGeometry(10, 10, 100, 80);
    viewer->setVisible(true);
    forms::Control* across = window->control("HScroll2", 1);
    forms::Control* down = window->control("VScroll2", 1);

    window->session().forward(20, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->size(), QSize(200, 150));
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    EXPECT_EQ(across->property("Max").toInt(), 200 - 100 + down->width());
    EXPECT_EQ(down->property("Max").toInt(), 150 - 80 + across->height());
    EXPECT_EQ(across->width(), 100 - down->width());
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // A click on the bar's right arrow moves the picture one step to the left.
    auto* bar = across->findChild<QScrollBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    EXPECT_EQ(across->property("Value").toInt(), 1);
    EXPECT_EQ(frame->x(), -1);

    window->session().forward(30, 0);
    EXPECT_EQ(frame->size(), QSize(40, 30));
    EXPECT_FALSE(across->isVisible());
    EXPECT_FALSE(down->isVisible());
    EXPECT_EQ(frame->pos(), QPoint(30, 25));

    window->session().forward(40, 0);
    EXPECT_FALSE(frame->isVisible());
}

}
