/*
 * Runs KIV programs of GDICOORD and GDIPLUS statements and checks the point list, its files and
 * the pixels drawn. GDICOORD edits a list of points held in the host's drawing state, and several
 * GDIPLUS letters take a range of that list as their polygon or curve. Opacity and gradient
 * settings stay in that state too, so the order of statements in a program matters. Checks run
 * after the whole program has ended: passing values have to be caught in script variables, while
 * pixels and points show the final state.
 */
#include "host_program.h"
#include "pixel_colours.h"

#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/text_encoding.h"
#include "forms/picture_box.h"
#include "support/test_output.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// Creates four frames of 100 x 80, white until drawn on, so that a test can give each statement
// its own frame and the results do not overlap.
std::string framesProgram(std::initializer_list<std::string> lines)
{
    std::string text = "!\tKIV\r\n";
    for (int n = 1; n <= 4; ++n)
        text += "IMAGE(A," + std::to_string(n) + ",0,0,100,80,0,0,0,16777215,0,0)\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

std::string fileText(const std::filesystem::path& path)
{
    // Binary mode keeps the CR LF pairs, which the tests compare byte by byte. A file that cannot
    // be opened reads as an empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct GdiPlus : ::testing::Test {
    test::HostProgram program { qaros::test::installFolder("drawing") };
    test::KivRun& run = program.run;
    const std::filesystem::path folder = run.engine.InstallFolder;

    bool start(std::initializer_list<std::string> lines) { return program.start({ framesProgram(lines) }); }
    // A file of the install folder, named as on disk, as a program writes it.
    std::string named(const std::string& name) const { return base::fileNameText(folder / name).bytes(); }
    QRgb pixel(int frame, int x, int y) { return pictureTarget(program.host, frame)->surface().image().pixel(x, y) | 0xFF000000; }
    const GdiPoints& points() { return drawingState(program.host).gdiPoints; }
};

// Channel by channel within a few steps of the expected colour.
testing::AssertionResult near(QRgb actual, QRgb expected, int tolerance = 3)
{
    // Alpha is not compared. Callers pass a wide tolerance, such as 90, where antialiasing may
    // cover the pixel only in part.
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
}

TEST_F(GdiPlus, ThePointListGrowsShrinksAndClamps)
{
    // B reads the list's size and E how many points are filled, and the two can differ. A,5 grows
    // the size to 5 and leaves E at 3; A,1 stops at a size of 2 and brings E down to 2; A,100000
    // stops at 65535.
    ASSERT_TRUE(start({ "GDICOORD(B,b0)", "GDICOORD(D,1,1)", "GDICOORD(D,2,2)", "GDICOORD(D,3,3)", "GDICOORD(B,b3)",
        "GDICOORD(E,e3)", "GDICOORD(F,9,fx,fy)", "GDICOORD(F,0,zx,zy)", "GDICOORD(A,5)", "GDICOORD(B,b5)", "GDICOORD(E,e5)",
        "GDICOORD(A,1)", "GDICOORD(B,b1)", "GDICOORD(E,e1)", "GDICOORD(G,2,7,8)", "GDICOORD(F,2,gx,gy)", "GDICOORD(C,1)",
        "GDICOORD(B,c1)", "GDICOORD(E,ce1)", "GDICOORD(A,100000)", "GDICOORD(B,big)", "GDICOORD(C,0)", "GDICOORD(B,c0)" }));
    EXPECT_EQ(run.global("b0"), "0");
    EXPECT_EQ(run.global("b3"), "3");
    EXPECT_EQ(run.global("e3"), "3");
    // Index 9 is past the end and gives the last point, 3,3; index 0 gives 0.
    EXPECT_EQ(run.global("fx"), "3");
    EXPECT_EQ(run.global("fy"), "3");
    EXPECT_EQ(run.global("zx"), "0");
    EXPECT_EQ(run.global("b5"), "5");
    EXPECT_EQ(run.global("e5"), "3");
    EXPECT_EQ(run.global("b1"), "2");
    EXPECT_EQ(run.global("e1"), "2");
    EXPECT_EQ(run.global("gx"), "7");
    EXPECT_EQ(run.global("gy"), "8");
    // C,1 sets the filled count back to 0 but keeps the size of 2, whereas C,0 further on empties
    // the list.
    EXPECT_EQ(run.global("c1"), "2");
    EXPECT_EQ(run.global("ce1"), "0");
    EXPECT_EQ(run.global("big"), "65535");
    EXPECT_EQ(run.global("c0"), "0");
}

TEST_F(GdiPlus, PointFilesAreWrittenAndReadBack)
{
    const std::filesystem::path saved = folder / "Points \u00c9t\u00e9.txt", kept = folder / "kept.txt";
    // Two points need four values and the file has three, so the last one, 30, also serves as the
    // second point's y.
    std::ofstream(folder / "short.txt", std::ios::binary) << "2\r\n10\r\n20\r\n30\r\n";
    std::ofstream(folder / "repeat.txt", std::ios::binary) << "3\r\n1.5\r\n2.5\r\nx\r\n";
    std::ofstream(kept, std::ios::binary) << "earlier";
    std::ofstream(folder / "negative.txt", std::ios::binary) << "-4\r\n1\r\n";
    // The first H,1 runs before any point exists. C,0 empties the list between saving and loading,
    // so the values read afterwards can only come from the file.
    ASSERT_TRUE(start({ "GDICOORD(H,1," + named("kept.txt") + ",nolist)", "GDICOORD(D,10,20)", "GDICOORD(D,-5,7)", "GDICOORD(D,0,1)",
        "GDICOORD(H,1," + base::fileNameText(saved).bytes() + ",s)", "GDICOORD(C,0)", "GDICOORD(H,0," + base::fileNameText(saved).bytes() + ",l)",
        "GDICOORD(E,n)", "GDICOORD(F,2,x2,y2)", "GDICOORD(H,0," + named("short.txt") + ",l1)", "GDICOORD(F,2,a2,b2)",
        "GDICOORD(H,0," + named("negative.txt") + ",ln)", "GDICOORD(E,nn)", "GDICOORD(H,0," + named("none.txt") + ",lm)",
        "GDICOORD(H,0,   ,le)", "GDICOORD(H,0," + named("repeat.txt") + ",l2)" }));
    // Without a list nothing is written and the old file stays.
    EXPECT_EQ(run.global("nolist"), "0");
    EXPECT_EQ(fileText(kept), "earlier");
    EXPECT_EQ(run.global("s"), "1");
    EXPECT_EQ(fileText(saved), "3\r\n10\r\n20\r\n-5\r\n7\r\n0\r\n1\r\n");
    EXPECT_EQ(run.global("l"), "1");
    EXPECT_EQ(run.global("n"), "3");
    EXPECT_EQ(run.global("x2"), "-5");
    EXPECT_EQ(run.global("y2"), "7");
    EXPECT_EQ(run.global("l1"), "1");
    EXPECT_EQ(run.global("a2"), "30");
    EXPECT_EQ(run.global("b2"), "30");
    // A count that no list can hold fails and keeps the list.
    EXPECT_EQ(run.global("ln"), "0");
    // This is the size that short.txt left, the last file loaded before negative.txt.
    EXPECT_EQ(run.global("nn"), "2");
    EXPECT_EQ(run.global("lm"), "0");
    EXPECT_EQ(run.global("le"), "0");
    EXPECT_EQ(run.global("l2"), "1");
    ASSERT_EQ(points().count, 3);
    // Halves round to the even neighbour: 1.5 and 2.5 both become 2. The text x counts as 0, and
    // the values missing after it repeat that 0.
    EXPECT_EQ(points().points[0].x, 2);
    EXPECT_EQ(points().points[0].y, 2);
    EXPECT_EQ(points().points[2].x, 0);
    EXPECT_EQ(points().points[2].y, 0);
}

TEST_F(GdiPlus, PointFileValuesReadTheirExponents)
{
    // The third line holds two values parted by a comma: -1E+1 is -10, and 1.5E-1 is 0.15, which
    // rounds to 0. That makes five values for three points.
    std::ofstream(folder / "exponents.txt", std::ios::binary) << "3\r\n1E1\r\n2.5e1\r\n-1E+1, 1.5E-1 \r\n7e\r\n";
    ASSERT_TRUE(start({ "GDICOORD(H,0," + named("exponents.txt") + ",loaded)" }));
    EXPECT_EQ(run.global("loaded"), "1");
    // An "e" without digits ends the number; the missing last value repeats the one before.
    const std::vector<std::pair<int, int>> expected { { 10, 25 }, { -10, 0 }, { 7, 7 } };
    ASSERT_EQ(points().count, 3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(points().points[i].x, expected[i].first) << i;
        EXPECT_EQ(points().points[i].y, expected[i].second) << i;
    }
}

TEST_F(GdiPlus, PensDrawSolidGradientAndTransparentLines)
{
    // X sets the opacity for the statements after it, so X,300, which is limited to 255, has to
    // come before G or frame 4 would be drawn half transparent.
    ASSERT_TRUE(start({ "GDIPLUS(D,1,255,0,3,0,10,100,10)", "GDIPLUS(D,2,255,16711680,3,0,10,100,10)", "GDIPLUS(X,128)",
        "GDIPLUS(D,3,255,0,3,0,10,100,10)", "GDIPLUS(X,300)", "GDIPLUS(G,4,255,0,0,10,40,50,30)", "GDIPLUS(D,26,255,0,3,0,0,9,9)",
        "after=1" }));
    EXPECT_EQ(pixel(1, 50, 9), red);
    EXPECT_EQ(pixel(1, 50, 10), red);
    // A pen of width 3 centred on y = 10 covers rows 9 to 11, so row 13 stays clear.
    EXPECT_EQ(pixel(1, 50, 13), white);
    // From red at x 0 toward blue at x 200.
    EXPECT_TRUE(near(pixel(2, 0, 10), red, 4));
    // The gradient is twice as long as the line: x = 98 is 0.49 of 200, so red is 255 x 0.51 = 130
    // and blue 125.
    EXPECT_TRUE(near(pixel(2, 98, 10), qRgb(130, 0, 125), 6));
    // Opacity 128 over white leaves 255 - 128 = 127 in green and blue, while red stays at 255.
    EXPECT_TRUE(near(pixel(3, 50, 10), qRgb(255, 127, 127), 3));
    EXPECT_EQ(drawingState(program.host).brush.alpha, 255);
    // A one-pixel outline rectangle in c1; its inside stays.
    EXPECT_TRUE(near(pixel(4, 10, 55), qRgb(255, 128, 128), 128));
    EXPECT_EQ(pixel(4, 35, 55), white);
    // Target 26 without a sprite stage draws nothing and the run goes on.
    EXPECT_EQ(run.global("after"), "1");
}

TEST_F(GdiPlus, FillsThroughThePointListAndRectangles)
{
    // The last point asked for, 10, is cut to the four points there are. W sets the gradient's
    // line from (0,0) to (0,100) and has to precede M and N, which paint with it. J comes after N,
    // or the fill would hide the outline.
    ASSERT_TRUE(start({ "GDICOORD(D,10,10)", "GDICOORD(D,60,10)", "GDICOORD(D,60,60)", "GDICOORD(D,10,60)",
        "GDIPLUS(L,1,255,255,0,0,1,4)", "GDIPLUS(L,2,255,255,30,0,3,10)", "GDIPLUS(W,0,0,0,100)", "GDIPLUS(M,3,255,16711680,0,0,100,80)",
        "GDIPLUS(N,4,255,0,0,0,100,80)", "GDIPLUS(J,4,16711680,0,0,0,2,1,4)" }));
    EXPECT_EQ(pixel(1, 35, 35), red);
    EXPECT_EQ(pixel(1, 70, 35), white);
    // Points 3 and 4 moved 30 right: a polygon of two points encloses nothing.
    EXPECT_EQ(pixel(2, 70, 35), white);
    // A vertical gradient from red at the top to blue at y 100.
    EXPECT_TRUE(near(pixel(3, 50, 0), red, 4));
    // The gradient's length is 100 although the frame is 80 high, so its middle falls at y = 50
    // and not at 40.
    EXPECT_TRUE(near(pixel(3, 50, 50), qRgb(128, 0, 128), 6));
    // c2 = 0 fades to black; the point polygon is outlined in blue.
    EXPECT_TRUE(near(pixel(4, 50, 50), qRgb(128, 0, 0), 8));
    EXPECT_TRUE(near(pixel(4, 35, 10), blue, 4));
}

TEST_F(GdiPlus, CurvesArcsCapsAndText)
{
    ASSERT_TRUE(start({ "GDICOORD(D,10,70)", "GDICOORD(D,50,10)", "GDICOORD(D,90,70)", "GDIPLUS(A,1,255,0,0,0,3,1,3)",
        "GDIPLUS(F,2,255,0,3,10,70,30,10,70,10,90,70)", "GDIPLUS(E,3,255,0,3,10,10,80,60,0,180)",
        "GDIPLUS(B,4,255,0,2,4,4,20,40,80,40)", "GDIPLUS(O,1,16711680,0,5,5,0,DejaVu Sans,20,Qaros)" }));
    // The curve passes through its middle point; the arc's lower half (clockwise from 0 degrees).
    EXPECT_TRUE(near(pixel(1, 50, 10), red, 90));
    EXPECT_EQ(pixel(1, 50, 40), white);
    // The Bezier curve's middle: x = (10 + 3 x 30 + 3 x 70 + 90) / 8 = 50 and y = (70 + 3 x 10 + 3
    // x 10 + 70) / 8 = 25.
    EXPECT_NE(pixel(2, 50, 25), white);
    // The arc's box runs from y = 10 to 70, so the lower half touches (50,70) and the upper point
    // (50,10) stays white.
    EXPECT_TRUE(near(pixel(3, 50, 70), red, 90));
    EXPECT_EQ(pixel(3, 50, 10), white);
    // Arrow anchors reach across the line at both ends.
    EXPECT_NE(pixel(4, 24, 38), white);
    EXPECT_NE(pixel(4, 75, 38), white);
    EXPECT_EQ(pixel(4, 50, 38), white);
    // The text shares frame 1 with the red curve, so only pixels strong in blue and weak in red
    // are counted. A count is used because exact glyph pixels depend on the font's rendering.
    int blues = 0;
    for (int y = 5; y < 30; ++y)
        for (int x = 5; x < 70; ++x)
            blues += qBlue(pixel(1, x, y)) > 200 && qRed(pixel(1, x, y)) < 60;
    EXPECT_GT(blues, 20);
}

TEST_F(GdiPlus, TextNeedsAnInstalledFamily)
{
    ASSERT_TRUE(start({ "GDIPLUS(O,1,16711680,0,5,5,0,Police Absente,20,Qaros)",
        "GDIPLUS(O,2,16711680,0,5,5,0,dejavu sans,20,Qaros)" }));
    // Counts every pixel of the 100 x 80 frame that is no longer white, wherever the text may
    // land.
    const auto marked = [&](int frame) {
        int count = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                count += pixel(frame, x, y) != white;
        return count;
    };
    // No fallback font: a family that is not installed draws nothing; family names ignore case.
    EXPECT_EQ(marked(1), 0);
    EXPECT_GT(marked(2), 20);
}

TEST_F(GdiPlus, PathGradientsRunFromTheCentreToTheEdge)
{
    ASSERT_TRUE(start({ "GDIPLUS(P,1,255,16711680,0,0,100,80,50,40,0)", "GDIPLUS(P,2,255,16711680,0,0,100,80,50,40,0.5)",
        "GDIPLUS(Q,3,255,0,0,0,100,80,50,40,0)", "GDICOORD(D,10,10)", "GDICOORD(D,40,10)", "GDICOORD(D,40,40)",
        "GDICOORD(D,10,40)", "GDIPLUS(R,4,255,16711680,50,0,1,4,75,25,0)" }));
    EXPECT_TRUE(near(pixel(1, 50, 40), red, 8));
    // Halfway between the centre at x = 50 and the edge at x = 0, the two colours mix in equal
    // parts.
    EXPECT_TRUE(near(pixel(1, 25, 40), qRgb(128, 0, 128), 10));
    // The corner lies outside the ellipse that fills the 100 x 80 box.
    EXPECT_EQ(pixel(1, 1, 1), white);
    // Focus 0.5: a plain core of half the size.
    EXPECT_EQ(pixel(2, 60, 40), red);
    // The pixel's middle, 13.5, is 36.5 of 50 away from the centre, or 0.73. Past the core that is
    // (0.73 - 0.5) / 0.5 = 0.46 of the way to blue: 255 x 0.46 = 117, with 138 left for red.
    EXPECT_TRUE(near(pixel(2, 13, 40), qRgb(138, 0, 117), 8));
    EXPECT_TRUE(near(pixel(3, 50, 2), qRgb(12, 0, 0), 12));
    // The square moved 50 right, its centre where it was given.
    EXPECT_EQ(pixel(4, 25, 25), white);
    EXPECT_TRUE(near(pixel(4, 75, 25), red, 12));
}

TEST_F(GdiPlus, PicturesAreCopiedScaledAndTurned)
{
    // Frame 1 becomes the source, red on the left half and blue on the right, so a copy shows by
    // its colours which way round it is. U keeps the sides, and V with 4 swaps them.
    ASSERT_TRUE(start({ "DESSINE(A,1,0,0,0,50,80,255)", "DESSINE(A,1,0,50,0,50,80,16711680)", "GDIPLUS(U,2,0,0,100,80,1,1)",
        "GDIPLUS(V,3,0,0,100,80,1,4)", "GDIPLUS(T,4,0,0,50,40,1,50,0,50,80,1)", "GDIPLUS(U,1,0,0,10,10,1,1)" }));
    EXPECT_EQ(pixel(2, 10, 10), red);
    EXPECT_EQ(pixel(2, 90, 10), blue);
    EXPECT_EQ(pixel(3, 10, 10), blue);
    EXPECT_EQ(pixel(3, 90, 10), red);
    // T: the right half scaled into 50 x 40.
    EXPECT_EQ(pixel(4, 25, 20), blue);
    EXPECT_EQ(pixel(4, 75, 20), white);
    EXPECT_EQ(pixel(4, 25, 60), white);
    // Never onto itself.
    EXPECT_EQ(pixel(1, 90, 5), blue);
}

}
