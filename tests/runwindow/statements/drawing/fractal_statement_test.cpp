/*
 * Runs short KIV programs of FRACTALE statements on a test host and checks what they leave behind.
 * The fixture wraps a test's statements in a program that first creates two frames, and start has
 * to finish before anything is read. Results are then taken from the script's global variables,
 * the frames' scales and pixels, the Xfractal control and the pixel buffer.
 */
#include "host_program.h"

#include "runwindow/statements/surfaces/pixel_buffers.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

std::string twoFrameProgram(std::initializer_list<std::string> lines)
{
    std::string text = "!\tKIV\r\n";
    for (int n = 1; n <= 2; ++n)
        text += "IMAGE(A," + std::to_string(n) + ",0,0,100,80,0,0,0,16777215,0,0)\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

struct Fractals : ::testing::Test {
    // Stays first: members are initialised in declaration order, and run and host bind to parts of
    // program.
    test::HostProgram program { qaros::test::installFolderOfThisTest() };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    bool start(std::initializer_list<std::string> lines) { return program.start({ twoFrameProgram(lines) }); }
    forms::PictureSurface& surface(int frame) { return pictureTarget(host, frame)->surface(); }
    // The alpha byte is forced to 255 because qRgb builds opaque colours and the comparison covers
    // all 32 bits.
    QRgb pixel(int frame, int x, int y) { return surface(frame).image().pixel(x, y) | 0xFF000000; }
};

TEST_F(Fractals, ParametersAreSetClampedAndReadBack)
{
    // Each read-back directly follows its setting, since a later statement may overwrite it: 40000
    // reads back as 300, then 5 as 10. N puts its bounds 300,100 in order, while S keeps them as
    // given. A comes after B and H and replaces B's bounds, so the scale below starts at -2.5 and
    // not at -2.
    ASSERT_TRUE(start({ "FRACTALE(B,1,-2,-1.5,1,1.5)", "FRACTALE(H,1,x1,y1,x2,y2)", "FRACTALE(A,2,1)", "FRACTALE(D,40000)",
        "FRACTALE(R,it,mode)", "FRACTALE(D,5)", "FRACTALE(R,it5,mode5)", "FRACTALE(M,-1,7,2,3,0.5,9)",
        "FRACTALE(Q,q0,q1,q2,q3,q4,q5)", "FRACTALE(N,0.5,100,10,40,2,300,100, 01 )", "FRACTALE(O,s,sc,w,n,k,lo,hi,seq$)",
        "FRACTALE(S,-1,2,3,300,100,1)", "FRACTALE(T,ca,cb,fs,fmin,fmax,fseq$)", "FRACTALE(C,0,0.3,-0.4)",
        "FRACTALE(G,0,pa,pb)", "FRACTALE(U,300)", "FRACTALE(V,lb)", "FRACTALE(W,31)", "FRACTALE(X,fw)",
        "FRACTALE(L,1,1,1,3,50,20)", "FRACTALE(P,1,wi,wk,wf,wd,wp)", "FRACTALE(I,1,1)", "FRACTALE(I,2,5)" }));
    EXPECT_EQ(run.global("x1"), "-2");
    EXPECT_EQ(run.global("y1"), "-1.5");
    EXPECT_EQ(run.global("x2"), "1");
    EXPECT_EQ(run.global("y2"), "1.5");
    EXPECT_EQ(run.global("it"), "300");
    EXPECT_EQ(run.global("it5"), "10");
    EXPECT_EQ(run.global("q0"), "0");
    EXPECT_EQ(run.global("q1"), "3");
    EXPECT_EQ(run.global("q4"), "0.5");
    EXPECT_EQ(run.global("q5"), "4");
    EXPECT_EQ(run.global("lo"), "100");
    EXPECT_EQ(run.global("hi"), "300");
    EXPECT_EQ(run.global("seq$"), "01");
    EXPECT_EQ(run.global("ca"), "1");
    EXPECT_EQ(run.global("fmin"), "300");
    EXPECT_EQ(run.global("fmax"), "100");
    EXPECT_EQ(run.global("pa"), "0.3");
    EXPECT_EQ(run.global("pb"), "-0.4");
    EXPECT_EQ(run.global("lb"), "255");
    EXPECT_EQ(run.global("fw"), "29");
    EXPECT_EQ(run.global("wi"), "1");
    EXPECT_EQ(run.global("wk"), "1");
    EXPECT_EQ(run.global("wf"), "3");
    EXPECT_EQ(run.global("wd"), "50");
    EXPECT_EQ(run.global("wp"), "16");
    // I: frame 1 in the plane of kind 1 (the defaults A set), frame 2 in pixels.
    EXPECT_EQ(surface(1).scaleLeft(), -2.5);
    EXPECT_EQ(surface(1).scaleWidth(), 4);
    EXPECT_EQ(surface(2).scaleMode(), 3);
}

TEST_F(Fractals, TheMandelbrotSetIsRenderedIntoAFrameAndThePixelBuffer)
{
    ASSERT_TRUE(start({ "FRACTALE(A,0,0)", "FRACTALE(A,2,1)", "FRACTALE(E,0)", "FRACTALE(J,0,300,200,10,1,0,0,0,255)",
        "FRACTALE(F,1,1)", "IMAGEDX(A,0,2,r)", "FRACTALE(F,25,1)" }));
    // The plane's centre (-0.5, 0) lies in the set: n = 300 gives white; the corner (-2.5, -2)
    // escapes at once (n = 1).
    EXPECT_EQ(pixel(1, 50, 40), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(1, 0, 0), qRgb(254, 252, 254));
    EXPECT_EQ(surface(1).scaleMode(), 0);
    EXPECT_EQ(surface(1).scaleTop(), -2);
    // One value a row from 0: 81 rows of y = -2 + k x 0.05, or 80 when the sums pass 2 (the
    // pixel buffer's rendering sets it last).
    const double last = host.namedControl("Xfractal")->property("Value").toNumber();
    EXPECT_TRUE(last == 79 || last == 80) << last;
    const gfx::PixelArray& buffer = pixelBuffers(host).first.pixels;
    ASSERT_EQ(buffer.width, 100);
    // The first index picks the colour channel, 2 being green, and positions count from 1: (1,1)
    // is the frame's pixel (0,0) and (51,41) its pixel (50,40).
    EXPECT_EQ(buffer.at(3, 1, 1), 254);
    EXPECT_EQ(buffer.at(2, 1, 1), 252);
    EXPECT_EQ(buffer.at(3, 51, 41), 255);
}

TEST_F(Fractals, BoundsThatDoNotIncreaseOnlyClearTheFrame)
{
    // The frame is painted red first, or a white pixel would prove nothing. Bounds 1,1,1,1 span no
    // width, and target 25 is rendered with no IMAGEDX before it.
    ASSERT_TRUE(start({ "DESSINE(A,1,0,0,0,99,79,255)", "FRACTALE(B,0,1,1,1,1)", "FRACTALE(F,1,0)", "FRACTALE(F,25,0)" }));
    EXPECT_EQ(pixel(1, 50, 40), qRgb(255, 255, 255));
}

TEST_F(Fractals, AFormulaTextNeedsAVariable)
{
    // The sixth argument, which receives the formula text, is a bare word here, unlike fseq$ in
    // the first test; start returns false and script error 1 is set.
    EXPECT_FALSE(start({ "FRACTALE(T,a,b,c,d,e,litteral)" }));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
}

}
