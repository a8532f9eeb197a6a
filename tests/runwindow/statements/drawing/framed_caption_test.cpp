/*
 * Checks the VIRTUEL statements, which draw captioned frames and record the inner area left for
 * content. One test runs a whole KIV program; the fixture's tests hand operands straight to
 * execVirtuel through ScriptedIo. The caption font and the inner area live in framedCaptions(),
 * which outlasts a single test, so tests that change it have to put it back to its defaults.
 * Letter D reports the area of the latest drawing, so it has to be read before the next B or C.
 */
#include "host_program.h"
#include "scripted_io.h"

#include "runwindow/statements/drawing/frame_pieces.h"
#include "runwindow/statements/drawing/framed_caption_statement.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::ScriptedIo;

struct FramedCaption : ::testing::Test {
    test::TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    // Executes one statement and returns its io, from which the caller reads the results. An
    // operand that execVirtuel leaves unread fails the test, so the list has to match the letter's
    // parameters exactly.
    ScriptedIo virtuel(char letter, std::vector<test::Operand> operands)
    {
        ScriptedIo io(install, letter, std::move(operands));
        execVirtuel(io, host);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }
    // Results 0 to 3 are left, top, width and height, in that order.
    std::vector<double> innerArea()
    {
        const ScriptedIo io = virtuel('D', {});
        return { io.result(0), io.result(1), io.result(2), io.result(3) };
    }
    forms::PictureBox* frame(int n, int w, int h)
    {
        forms::PictureBox* box = pictureFrame(host, n);
        box->resizeNow(QSize(w, h));
        return box;
    }
    void TearDown() override { framedCaptions() = {}; }
};

TEST(FramedCaptionProgram, FramesTheWindowAndTheSheetAndReadsTheInnerArea)
{
    test::HostProgram program { qaros::test::installFolder("framed_caption_program") };
    test::KivRun& run = program.run;
    ASSERT_TRUE(program.start({ "!\tKIV\r\nVIRTUEL(A,Verdana,10,2,1)\r\n"
                                "VIRTUEL(C,26,1,10,10,200,80,Titre,0,1)\r\nVIRTUEL(D,a,b,c,d)\r\n"
                                "VIRTUEL(B,25,2,Feuille,-1,16777215,2)\r\nVIRTUEL(D,e,f,g,h)\r\nTERMINE(B)\r\n" }));
    // Style 1 has borders of 5 and a top of 25. The rectangle at 10,10 of 200 x 80 gives 10 + 5 =
    // 15 and 10 + 25 = 35, then 200 - 10 - 1 = 189 and 80 - 30 - 1 = 49. That last 1 is taken off
    // for rectangles (C) but not for a whole frame (B) in this style.
    EXPECT_EQ(run.global("a"), "15");
    EXPECT_EQ(run.global("b"), "35");
    EXPECT_EQ(run.global("c"), "189");
    EXPECT_EQ(run.global("d"), "49");
    EXPECT_EQ(run.global("e"), "4");
    EXPECT_EQ(run.global("f"), "24");
    EXPECT_EQ(framedCaptions().font.name, "Verdana");
    run.engine.InitRuntime();
    EXPECT_EQ(framedCaptions().font.name, "Arial") << "every run starts with the caption font Arial";
    EXPECT_EQ(framedCaptions().innerArea[0], 4) << "the inner area is kept";
    // This test has no fixture and so no TearDown; the shared state is reset by hand.
    framedCaptions() = {};
}

TEST_F(FramedCaption, EachStyleHasItsTransparentColourAtTheLeftPiecesCorner)
{
    const QRgb keys[] = { qRgb(35, 35, 35), qRgb(255, 15, 255), qRgb(255, 0, 255), qRgb(255, 0, 255) };
    const QSize leftSizes[] = { { 5, 60 }, { 4, 150 }, { 8, 231 }, { 7, 50 } };
    for (int style = 1; style <= 4; ++style) {
        const FramePieces pieces = framePiecesOfStyle(style);
        const QImage left = framePiece(pieces.left);
        EXPECT_EQ(left.size(), leftSizes[style - 1]) << style;
        EXPECT_EQ(left.pixel(0, 0) & 0xFFFFFF, keys[style - 1] & 0xFFFFFF) << style;
    }
    EXPECT_EQ(framePiece(82).size(), QSize(310, 25));
    EXPECT_EQ(framePiece(110).size(), QSize(200, 23));
    EXPECT_TRUE(framePiece(85).isNull());
}

TEST_F(FramedCaption, WholeFramesSetTheInnerArea)
{
    forms::PictureBox* box = frame(3, 200, 100);
    virtuel('B', { 3.0, 1.0, std::string(""), 255.0, 0.0, 0.0 });
    EXPECT_EQ(innerArea(), (std::vector<double> { 5, 25, 190, 70 }));
    EXPECT_EQ(gfx::fromQRgb(box->surface().image().pixel(100, 60)), 0x0000FFu) << "cleared to the back colour";
    // Drawn over the first frame on purpose: the red left by that call is what shows through where
    // -1 leaves the background alone and at the corner.
    virtuel('B', { 3.0, 3.0, std::string("Titre"), -1.0, 0.0, 1.0 });
    EXPECT_EQ(innerArea(), (std::vector<double> { 8, 28, 183, 62 }));
    EXPECT_EQ(gfx::fromQRgb(box->surface().image().pixel(100, 60)), 0x0000FFu) << "-1 keeps the background";
    EXPECT_EQ(gfx::fromQRgb(box->surface().image().pixel(100, 0)), gfx::rgb(160, 160, 160)) << "the caption bar's top line";
    EXPECT_EQ(gfx::fromQRgb(box->surface().image().pixel(0, 0)), 0x0000FFu) << "the transparent corner";
}

TEST_F(FramedCaption, RectanglesKeepTheirInnerAreaOnEveryPage)
{
    frame(2, 400, 300);
    // Style 4 has borders of 7 and a top of 23: 10 + 7 = 17, 20 + 23 = 43, 300 - 14 - 1 = 285 and
    // 150 - 30 - 1 = 119.
    virtuel('C', { 2.0, 4.0, 10.0, 20.0, 300.0, 150.0, std::string("Fen\xEAtre"), 0.0, 2.0 });
    EXPECT_EQ(innerArea(), (std::vector<double> { 17, 43, 285, 119 }));
    // The page offset moves the drawing on the sheet but not the reported area, which still starts
    // at 17. The sheet is widened to 1200 so that the shifted rectangle, from x = 510 to 810, lies
    // on it.
    host.pages().pageOffset = 500;
    host.sheet()->resizeNow(QSize(1200, 400));
    virtuel('C', { 25.0, 4.0, 10.0, 20.0, 300.0, 150.0, std::string(""), 0.0, 0.0 });
    EXPECT_EQ(innerArea(), (std::vector<double> { 17, 43, 285, 119 }));
    auto* sheet = qobject_cast<forms::PictureBox*>(host.sheet());
    EXPECT_EQ(gfx::fromQRgb(sheet->surface().image().pixel(510 + 7 + 10, 20 + 10)), gfx::rgb(40, 90, 200))
        << "the blue tab, a page further right";
}

TEST_F(FramedCaption, CaptionFontIsClampedAndTheTargetsFontKept)
{
    virtuel('A', { std::string(" Verdana "), 30.0, 3.0, 5.0 });
    EXPECT_EQ(framedCaptions().font.name, "Verdana");
    EXPECT_EQ(framedCaptions().font.style[0], 26);
    EXPECT_EQ(framedCaptions().font.style[3], 1);
    virtuel('A', { std::string("Arial"), 5.0, 0.0, 1.0 });
    EXPECT_EQ(framedCaptions().font.style[0], 6);
    EXPECT_EQ(framedCaptions().font.style[2], 0);

    forms::PictureBox* box = frame(4, 240, 80);
    const QFont before = box->surface().font();
    // A blank caption in the same style and colours gives the picture to compare with, so a
    // difference can only come from the text.
    virtuel('B', { 4.0, 2.0, std::string("   "), 0.0, 16777215.0, 0.0 });
    const QImage blank = box->surface().image();
    virtuel('B', { 4.0, 2.0, std::string("Bonjour"), 0.0, 16777215.0, 0.0 });
    EXPECT_NE(box->surface().image(), blank) << "the caption is written";
    EXPECT_EQ(box->surface().font(), before);
    EXPECT_EQ(box->surface().foreColor(), 0xFFFFFFu);

    // Built without virtuel, which would also demand that every operand be read; here a text
    // stands where a number is expected, and the statement ends with error 6.
    ScriptedIo failing(install, 'B', { 4.0, 2.0, std::string("x"), std::string("y") });
    execVirtuel(failing, host);
    EXPECT_EQ(failing.error, 6);
}

}
