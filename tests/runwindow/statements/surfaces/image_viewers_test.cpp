/*
 * Checks the scrolling picture viewers that STRIMAGE and FSTRIMAGE control: their placing, when
 * their bars appear, how far they scroll and how they are cleared. Scripts set up a viewer, load a
 * picture into it with IMAGE and read the bars back into variables; the tests then compare those
 * variables and the controls' geometry.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "forms/control.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Procedure 10 runs the lines given; 30 runs the second lines.
struct Viewers : ::testing::Test {
    test::HostProgram program { qaros::test::installFolderOfThisTest(), { 800, 600 } };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    bool start(std::vector<std::string> first, std::vector<std::string> third = { "x=0" })
    {
        first.insert(first.begin(), "!\tKIV");
        third.insert(third.begin(), "!\tSuite");
        // The empty middle block takes number 20, so that the second list becomes procedure 30 and
        // waits there for runProcedure().
        return program.start({ procedureLines(first), procedureLines({ "!\tAppel" }), procedureLines(third) });
    }
    std::string g(const char* name) { return run.global(name); }
    std::string all(std::vector<const char*> names)
    {
        // Joins the values with single spaces, so l = 10 and t = 20 give "10 20" and one failed
        // check shows the whole group.
        std::string out;
        for (const char* name : names)
            out += (out.empty() ? "" : " ") + g(name);
        return out;
    }
    // STRIMAGE viewer n is element n + 1 of Strimage and its picture is element 21 + n of
    // OPicture; FSTRIMAGE uses Strimage 0 and picture 20. Number 7 is held at 3, hence elements 4
    // and 24.
    forms::Control* part(const char* name, int v) { return host.namedControl(name, v); }
};

TEST_F(Viewers, SheetViewersAreReachedByAClampedNumberAndShownWithoutBars)
{
    ASSERT_TRUE(start({ "STRIMAGE(A,7,10,20,100,80,255,1)", "STRIMAGE(B,7,l,t,w,h)", "STRIMAGE(E,3,e)", "STRIMAGE(K,3,0,kv)",
        "STRIMAGE(K,3,1,kh)", "STRIMAGE(A,-1,5,6,50,40,0,0)", "FSTRIMAGE(A,3,4,60,30,0,1)", "FSTRIMAGE(B,fl,ft,fw,fh)",
        "STRIMAGE(D,0,0)", "STRIMAGE(E,0,e1)" }));
    EXPECT_EQ(all({ "l", "t", "w", "h", "e", "kv", "kh" }), "10 20 100 80 1 0 0");
    EXPECT_EQ(all({ "fl", "ft", "fw", "fh", "e1" }), "3 4 60 30 0");
    forms::Control* frame = part("Strimage", 4);
    EXPECT_EQ(frame->geometry(), QRect(10, 20, 100, 80));
    EXPECT_EQ(frame->property("BackColor").toInt(), 255);
    EXPECT_EQ(frame->property("BorderStyle").toInt(), 1);
    EXPECT_FALSE(part("OPicture", 24)->isShownFlag());
    // The bars lie along the right and the bottom edges.
    EXPECT_EQ(part("HScroll2", 4)->y() + part("HScroll2", 4)->height(), 80);
    // Each bar is shorter by the other's thickness, which leaves the corner free.
    EXPECT_EQ(part("HScroll2", 4)->width(), 100 - part("VScroll2", 4)->width());
    EXPECT_EQ(part("VScroll2", 4)->x() + part("VScroll2", 4)->width(), 100);
    EXPECT_EQ(part("VScroll2", 4)->height(), 80 - part("HScroll2", 4)->height());
    EXPECT_FALSE(part("Strimage", 1)->isShownFlag());
    EXPECT_EQ(part("Strimage", 0)->geometry(), QRect(3, 4, 60, 30));
}

TEST_F(Viewers, BarsShowOnlyForAPictureMoreThanTwoUnitsLarger)
{
    // The viewer is 80 high: a picture of 82 gets no bar, one of 83 gets a bar with a range of 83
    // - 80 = 3. The 40 x 30 picture removes it and is centred at (100 - 40) / 2 = 30 and (80 - 30)
    // / 2 = 25.
    ASSERT_TRUE(start({ "STRIMAGE(A,0,0,0,100,80,0,0)", "IMAGE(B,21,0,0,100,82)", "STRIMAGE(K,0,0,v82)", "IMAGE(B,21,0,0,100,83)",
        "STRIMAGE(K,0,0,v83)", "STRIMAGE(L,0,0,m83)", "STRIMAGE(K,0,1,h83)", "IMAGE(B,21,0,0,40,30)", "STRIMAGE(K,0,0,vs)",
        "STRIMAGE(K,0,1,hs)" }));
    EXPECT_EQ(all({ "v82", "v83", "m83", "h83", "vs", "hs" }), "0 1 3 0 0 0");
    // Smaller both ways: centred.
    EXPECT_EQ(part("OPicture", 21)->pos(), QPoint(30, 25));
}

TEST_F(Viewers, ScrollingIsHeldWithinTheBarsAndMovesThePicture)
{
    ASSERT_TRUE(start({ "STRIMAGE(A,1,0,0,100,80,0,0)", "IMAGE(B,22,0,0,300,200)", "STRIMAGE(L,1,0,mv)", "STRIMAGE(L,1,1,mh)",
        "STRIMAGE(N,1,9999,9999)", "STRIMAGE(M,1,0,vv)", "STRIMAGE(M,1,1,vh)" },
        { "STRIMAGE(N,1,-5,7)", "STRIMAGE(M,1,0,sv2)", "STRIMAGE(M,1,1,sh2)" }));
    const int barWidth = part("VScroll2", 2)->width(), barHeight = part("HScroll2", 2)->height();
    // With both bars shown, the horizontal one covers the bottom of the view, so its height is
    // added to the range; otherwise the last rows could not be scrolled into sight. The width
    // works the same way.
    EXPECT_EQ(g("mv"), std::to_string(200 - 80 + barHeight));
    EXPECT_EQ(g("mh"), std::to_string(300 - 100 + barWidth));
    EXPECT_EQ(g("vv") + " " + g("vh"), g("mv") + " " + g("mh"));
    ASSERT_TRUE(program.runProcedure(30, 0));
    // N takes the vertical position first: -5 is held at 0, and 7 moves the picture 7 to the left.
    EXPECT_EQ(g("sv2") + " " + g("sh2"), "0 7");
    EXPECT_EQ(part("OPicture", 22)->pos(), QPoint(-7, 0));
}

TEST_F(Viewers, ClearingHidesThePictureAndBarsAndLayingOutShowsThemAgain)
{
    ASSERT_TRUE(start({ "FSTRIMAGE(A,0,0,100,80,65280,1)", "IMAGE(B,20,0,0,300,200)", "FSTRIMAGE(N,50,60)", "FSTRIMAGE(I)",
        "FSTRIMAGE(E,e)", "FSTRIMAGE(K,0,ki)", "FSTRIMAGE(N,10,10)", "FSTRIMAGE(M,0,kept)", "FSTRIMAGE(C,0,0,400,300)",
        "IMAGE(B,20,0,0,500,200)", "FSTRIMAGE(J)", "FSTRIMAGE(K,1,kh)", "FSTRIMAGE(K,0,kv)" }));
    EXPECT_EQ(all({ "e", "ki", "kept", "kh", "kv" }), "1 0 50 1 0");
    EXPECT_EQ(part("Strimage", 0)->property("BackColor").toInt(), 65280);
    EXPECT_EQ(part("Strimage", 0)->size(), QSize(400, 300));
}

}
