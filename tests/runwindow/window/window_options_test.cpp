/*
 * Runs short Kiv programs whose PAGE and COMMANDE statements set up a run window, then checks its
 * scale, viewport, picture and button icons. The fixture wraps a test's lines into procedure 10
 * and starts the window; values the program read back come from run.global, the rest from the live
 * window. A second start in one test replaces the window, so pointers into the earlier one must be
 * fetched again.
 */
#include "window_run.h"

#include "base/text_encoding.h"
#include "common/host_window.h"
#include "controls/isbutton.h"
#include "gfx/color.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

struct Options : ::testing::Test, test::WindowRun {
    const std::filesystem::path folder = run.engine.InstallFolder;

    // Hides WindowRun::start, which is why the call below needs the qualified name. The window is
    // started but not shown; a test that reads the screen shows it itself.
    bool start(const std::vector<std::string>& lines)
    {
        std::string text = "!\tKIV\r\nPAGE(A,400,300)\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        return WindowRun::start({ text + "TERMINE(B)\r\n" }, workInInstallFolder());
    }
};

TEST_F(Options, UserScaleIsSetAndReadBackWhileControlsKeepPixels)
{
    // The statements run in order: Q sets the scale, then R and K read it back into the variables
    // checked below.
    ASSERT_TRUE(start({ "PAGE(Q,1,-10,5,100.4,50)", "PAGE(R,1,a,b,c,d)", "PAGE(K,1,w,h)" }));
    EXPECT_EQ(run.global("a"), "-10");
    EXPECT_EQ(run.global("b"), "5");
    EXPECT_EQ(run.global("c"), "100");
    EXPECT_EQ(run.global("d"), "50");
    EXPECT_EQ(run.global("w"), "100"); // the inner area in the user scale, not in pixels
    EXPECT_EQ(run.global("h"), "50");
    // The window's drawing takes the user scale.
    EXPECT_EQ(window->surface().scaleMode(), 0);
    EXPECT_EQ(window->surface().scaleLeft(), -10);
    EXPECT_EQ(window->surface().scaleWidth(), 100); // the operands are whole numbers
    // -10 is the left end of the scale, so it falls on pixel 0.
    EXPECT_EQ(window->surface().toPixelX(-10), 0);
    // Controls are still placed in pixels.
    window->viewport()->setProperty("Left", 12);
    EXPECT_EQ(window->viewport()->x(), 12);
}

// The viewport's single-line border shows over the sheet it holds; without one the sheet reaches the edge.
TEST_F(Options, ViewportBorderIsAVisibleLine)
{
    ASSERT_TRUE(start({ "PAGE(G,0,1,10,10,200,100)" }));
    window->show();
    const QColor line = gfx::toQColor(gfx::systemColor(gfx::ButtonShadow));
    const QColor sheet = window->sheet()->backColor() == 0 ? QColor(Qt::black) : gfx::toQColor(window->sheet()->backColor());
    // With equal colours the checks below could not tell the border from the sheet.
    ASSERT_NE(line, sheet);
    // Grabs the window anew at each call, so a later change of BorderStyle shows in the next
    // reading.
    const auto at = [&](QPoint p) { return window->grab().toImage().pixelColor(window->viewport()->mapTo(window.get(), p)); };
    // The viewport is 200 by 100, so x 199 is its last column and y 99 its last row.
    for (const QPoint edge : { QPoint(0, 0), QPoint(199, 50), QPoint(100, 99) })
        EXPECT_EQ(at(edge), line) << edge.x() << "," << edge.y();
    EXPECT_EQ(at(QPoint(100, 50)), sheet);
    window->viewport()->setProperty("BorderStyle", 0);
    EXPECT_EQ(at(QPoint(0, 0)), sheet);
}

TEST_F(Options, PlacesPastThePixelRangeAreHeldAtItsEnds)
{
    // z is past every number (infinite), so z - z is no number (NaN).
    std::string z = "z=x";
    // z ends as 41 factors of 3e9, near 10 to the power 388, past the largest double of about
    // 1.8e308.
    for (int i = 0; i < 40; ++i)
        z += "*x";
    ASSERT_TRUE(start({ "x=3000000000", z, "n=z-z", "PAGE(G,0,0,x,0-x,120,n)", "PAGE(Q,0,n,x,200,z)" }));
    // 3000000000 is held at 1000000 and its negative at -1000000, while the height n, no number,
    // becomes 0.
    EXPECT_EQ(window->viewport()->geometry(), QRect(1000000, -1000000, 120, 0));
    EXPECT_EQ(window->pos(), QPoint(0, 1000000));
}

TEST_F(Options, WindowPictureAndPersistentDrawing)
{
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    const std::filesystem::path file = folder / "fond.png";
    ASSERT_TRUE(green.save(QString::fromStdString(file.string())));
    // The blanks around the path do not keep the file from being found, and the later absent.png
    // leaves the 40 by 30 picture in place.
    ASSERT_TRUE(start({ "PAGE(U,  " + base::fileNameText(file).bytes() + " )", "PAGE(C,1)", "PAGE(U,absent.png)" }));
    EXPECT_EQ(window->surface().picture().size(), QSize(40, 30));
    EXPECT_EQ(window->surface().image().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_TRUE(window->property("AutoRedraw").toBool());
}

TEST_F(Options, ButtonIconsComeFromTheHostWindowsLists)
{
    const std::string button = "COMMANDE(A,1,10,10,120,40,0,12632256,16777215,Arial,0,255,9,OK,20,3)";
    ASSERT_TRUE(start({ button, "COMMANDE(U,1,1,7,3)", "COMMANDE(U,1,9,2,4)" }));
    auto* b = dynamic_cast<controls::IsButton*>(window->ensuredElement(kind::comm, 1));
    ASSERT_NE(b, nullptr);
    // Source 1 is the large icon list; a source beyond the lists (clamped to ImageL, empty here)
    // changes nothing.
    EXPECT_EQ(b->property("IconSize").toInt(), 32);
    // 3 comes from the first U statement; had the second one acted, this would be 4.
    EXPECT_EQ(b->property("IconAlign").toInt(), 3);
    EXPECT_EQ(b->icon(), common::frmTol::instance().ImageList3.ListImages(7).toImage());
    window->close();

    ASSERT_TRUE(start({ button, "COMMANDE(U,1,0,900,1)" }));
    b = dynamic_cast<controls::IsButton*>(window->ensuredElement(kind::comm, 1));
    EXPECT_EQ(b->property("IconSize").toInt(), 16);
    // Number 900 lies past the end of the small list, and its last picture is expected instead.
    EXPECT_EQ(b->icon(), common::frmTol::instance().ImageList1.ListImages(common::frmTol::SmallIconCount).toImage());
}

}
