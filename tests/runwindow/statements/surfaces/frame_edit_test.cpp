/*
 * Drives the IMAGEX statements from scripts and compares what they read back, and the properties
 * of the selection shapes and lines, with hand-worked values. The script has finished by the time
 * start() returns, so the checks see its final state, while values from halfway are kept in script
 * variables. Two tests also run a second procedure: one by an explicit call after a page change,
 * one through the script itself.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "forms/picture_box.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct FrameEdit : ::testing::Test {
    test::HostProgram program { qaros::test::installFolderOfThisTest() };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    bool start(const std::vector<std::string>& blocks) { return program.start(blocks); }

    double shape(int f, const char* name) { return selectionShape(host, f)->property(name).toNumber(); }
    // k picks the line: 1 and 2 are the horizontal and vertical cross-hair, 3 and 4 the horizontal
    // guides, 5 and 6 the vertical ones.
    double line(int k, int f, const char* name) { return frameLine(host, k, f)->property(name).toNumber(); }
};

TEST_F(FrameEdit, SelectionsAreSizedAndPlacedWithinTheirRoom)
{
    // A, N and others take a number above 25 as 25, the sheet's selection, so what is written with
    // 30 is read back with 25. For frame 3, a width of -5 becomes 0, and with that zero width an x
    // of 500 is held at the frame's full 101.
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,3,0,0,101,51,0,0,0,255,0,0)", "IMAGEX(A,30,1)",
        "IMAGEX(B,25,b25)", "IMAGEX(B,3,b3)", "IMAGEX(C,25,1,1)", "IMAGEX(D,25,w25,h25)", "IMAGEX(C,3,-5,20)",
        "IMAGEX(D,3,w3,h3)", "IMAGEX(E,3,500,-7)", "IMAGEX(F,3,x3,y3)", "IMAGEX(I,5)", "IMAGEX(J,mode)", "IMAGEX(L,1)",
        "IMAGEX(M,off)", "IMAGEX(N,30,645,7)", "IMAGEX(O,25,key,arg)", "IMAGEX(N,4,15,3)", "IMAGEX(O,4,key4,arg4)",
        "IMAGEX(G,3,1)", "IMAGEX(H,3,fill)", "IMAGEX(G,3,0)", "IMAGEX(H,3,fill0)", "IMAGEX(R,30,1)",
        "IMAGEX(R,3,1)", "IMAGEX(S,4,500,7)", "IMAGEX(X,2.7,3.9,10.5,1,2.25,3)", "IMAGEX(Y,2,3,gx1,gy1,gx2,gy2)",
        "IMAGEX(Q,3,65280)", "IMAGEX(T,3,9)", "IMAGEX(V,3,255)", "IMAGEX(W,3,2)" }) }));
    EXPECT_EQ(run.global("b25"), "1");
    EXPECT_EQ(run.global("b3"), "0");
    // The sheet's selection is at least 4 wide, a frame's may shrink to nothing.
    EXPECT_EQ(run.global("w25"), "4");
    EXPECT_EQ(run.global("h25"), "4");
    EXPECT_EQ(run.global("w3"), "0");
    EXPECT_EQ(run.global("h3"), "20");
    EXPECT_EQ(run.global("x3"), "101");
    EXPECT_EQ(run.global("y3"), "0");
    EXPECT_EQ(run.global("mode"), "2");
    EXPECT_EQ(run.global("off"), "1");
    // The key is clamped before it is rounded down.
    EXPECT_EQ(run.global("key"), "640");
    EXPECT_EQ(run.global("arg"), "7");
    EXPECT_EQ(run.global("key4"), "10");
    EXPECT_EQ(run.global("arg4"), "3");
    EXPECT_EQ(run.global("fill"), "1");
    EXPECT_EQ(run.global("fill0"), "0");
    // Cross-hair of frame 3 (101 x 51) at its middle; R with 30 works on frame 24.
    EXPECT_EQ(line(1, 3, "Y1"), 25);
    // Halves are cut to whole units: 101 / 2 gives 50 and 51 / 2 gives 25.
    EXPECT_EQ(line(1, 3, "X2"), 101);
    EXPECT_EQ(line(2, 3, "X1"), 50);
    EXPECT_EQ(line(2, 3, "Y2"), 51);
    EXPECT_TRUE(frameLine(host, 1, 24)->isShownFlag());
    EXPECT_TRUE(frameLine(host, 2, 3)->isShownFlag());
    // S beyond the frame's width puts the vertical line on its right edge; its visibility stays.
    EXPECT_EQ(line(2, 4, "X1"), pictureFrame(host, 4)->property("Width").toNumber());
    EXPECT_EQ(line(1, 4, "Y1"), 7);
    EXPECT_FALSE(frameLine(host, 1, 4)->isShownFlag());
    // X keeps fractions; f and k are truncated.
    EXPECT_EQ(run.global("gx1"), "10.5");
    EXPECT_EQ(run.global("gy1"), "1");
    EXPECT_EQ(run.global("gx2"), "2.25");
    EXPECT_EQ(run.global("gy2"), "3");
    EXPECT_EQ(line(2, 3, "BorderColor"), 65280);
    EXPECT_EQ(shape(3, "BorderColor"), 65280);
    // T asked for 9; the style is held at 6, the highest one taken.
    EXPECT_EQ(shape(3, "BorderStyle"), 6);
    EXPECT_EQ(line(6, 3, "BorderColor"), 255);
    EXPECT_EQ(line(3, 3, "BorderStyle"), 2);
}

TEST_F(FrameEdit, SheetSelectionFollowsTheShownPage)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV" }),
        procedureLines({ "!\tPage", "IMAGEX(A,25,1)", "IMAGEX(C,25,30,20)", "IMAGEX(E,25,10,5)", "IMAGEX(F,25,x,y)", "IMAGEX(K,1)",
            "IMAGEX(F,25,kx,ky)", "IMAGEX(D,25,kw,kh)", "IMAGEX(K,0)", "IMAGEX(D,25,k0w,k0h)" }) }));
    // The page has to be shown before procedure 20 runs, because the selection is placed with the
    // offset of the page shown at that moment. With an offset of 0 the test could not tell page
    // from sheet coordinates, which is why the offset is asserted to be positive.
    host.showPage(2, 3);
    const int offset = host.pages().pageOffset;
    ASSERT_GT(offset, 0);
    ASSERT_TRUE(program.runProcedure(20, 0));
    EXPECT_EQ(run.global("x"), "10");
    EXPECT_EQ(run.global("y"), "5");
    // Scripts read the position without the offset. K moved the selection to 0 on the page, so the
    // control itself stands at the bare offset.
    EXPECT_EQ(shape(25, "Left"), offset);
    EXPECT_EQ(run.global("kx"), "0");
    EXPECT_EQ(run.global("ky"), "0");
    EXPECT_EQ(run.global("kw"), "30");
    EXPECT_EQ(run.global("kh"), "20");
    // K with 1 kept the size of 30 x 20; K with 0 brings it down to 8 x 8.
    EXPECT_EQ(run.global("k0w"), "8");
    EXPECT_EQ(run.global("k0h"), "8");
}

TEST_F(FrameEdit, GuidesFollowTheSelectionAndTheEndProcedureRuns)
{
    // N ties procedure 20, the second block, to frame 3 with argument 9, which the procedure finds
    // in V0. Both counters are set first so that c shows exactly how many runs P caused.
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "n=0", "c=0", "IMAGE(A,3,0,0,200,100,0,0,0,255,0,0)",
                            "IMAGEX(A,3,1)", "IMAGEX(C,3,50,20)", "IMAGEX(E,3,10,10)", "IMAGEX(U,3,2)", "IMAGEX(N,3,20,9)",
                            "IMAGEX(I,1)", "IMAGEX(P,3)", "IMAGEX(P,5)" }),
        procedureLines({ "!\tFin", "n=V0", "c=c+1" }) }));
    // P ran the end procedure once; a frame without one runs nothing.
    EXPECT_EQ(run.global("n"), "9");
    EXPECT_EQ(run.global("c"), "1");
    EXPECT_EQ(line(3, 3, "Y1"), 10);
    // The guides lie on the selection's edges: 10 and 10 + 20 = 30 down, 10 and 10 + 50 = 60
    // across, the vertical ones running the frame's full height of 100.
    EXPECT_EQ(line(4, 3, "Y1"), 30);
    EXPECT_EQ(line(5, 3, "X1"), 10);
    EXPECT_EQ(line(6, 3, "X1"), 60);
    EXPECT_EQ(line(6, 3, "Y2"), 100);
}

}
