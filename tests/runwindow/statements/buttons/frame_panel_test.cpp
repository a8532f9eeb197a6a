/*
 * Runs short programs of FRAME, FFRAME, BORDURE and FBORDURE lines in a host program and checks
 * the controls they leave behind. The statements run inside start(), so each test first asserts
 * that it succeeded. Results are then read in two ways: from the controls, found by kind and
 * number, and from the variables that query lines filled. Many arguments lie outside their range
 * on purpose, to pin down the value they are brought back to.
 */
#include "host_program.h"

#include "controls/cadres.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// Kinds passed to host.element(): FRAME and BORDURE make the sheet kinds, FFRAME and FBORDURE the
// fixed ones, each numbered on its own.
constexpr int sheetFrames = 71;
constexpr int fixedFrames = 72;
constexpr int sheetPanels = 73;
constexpr int fixedPanels = 74;

struct FramesAndPanels : ::testing::Test {
    // Must stay declared before run and host, which are references into it and are bound in
    // declaration order.
    test::HostProgram program { qaros::test::installFolderOfThisTest(), { 800, 600 } };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // Procedure 10 runs the lines given; 20 runs the second lines.
    bool start(std::vector<const char*> body, std::string second = "x=0")
    {
        std::string text = "!\tKIV\r\n";
        for (const char* line : body)
            text += std::string(line) + "\r\n";
        if (!program.start({ text + "TERMINE(B)\r\n", "!\tSuite\r\n" + second + "\r\nTERMINE(B)\r\n" }))
            return false;
        host.windowControl().show();
        return true;
    }

    // Joins the values with single blanks, so several variables are compared in one expectation
    // and a failure shows them together.
    std::string globals(std::vector<const char*> names)
    {
        std::string out;
        for (const char* name : names)
            out += (out.empty() ? "" : " ") + run.global(name);
        return out;
    }
};

TEST_F(FramesAndPanels, FramesAreBuiltClampedAndReadBack)
{
    ASSERT_TRUE(start({ "FRAME(A,1,10,20,200,100,5,-1,12632256,255,  Arial  ,99,  Titre  )",
        "FRAME(D,1,x,y,w,h)", "FRAME(F,1,v)", "FFRAME(A,200,30,40,100,50,1,1,0,0,Arial,3,Fixe)",
        "FFRAME(E,200,0)", "FFRAME(F,200,f)", "FFRAME(H,200,7)", "FFRAME(J,200,1,2)", "FRAME(B,2,Seul)" }));
    const forms::Control* frame = host.element(sheetFrames, 1);
    ASSERT_NE(frame, nullptr);
    // The program gave 5 for the border and -1 for the appearance; each goes to the nearest end of
    // 0 to 1.
    EXPECT_EQ(frame->property("BorderStyle").toInt(), 1);
    EXPECT_EQ(frame->property("Appearance").toInt(), 0);
    EXPECT_EQ(frame->property("FontName").toText(), "Arial");
    // Sizes are held between 6 and 30: 99 becomes 30 here, and the fixed frame's 3 becomes 6.
    EXPECT_EQ(frame->property("FontSize").toNumber(), 30);
    EXPECT_EQ(frame->property("Caption").toText(), "  Titre  "); // the caption keeps its blanks
    EXPECT_EQ(frame->property("ForeColor").toColor(), 255u);
    EXPECT_TRUE(frame->isVisibleTo(&host.windowControl()));
    EXPECT_EQ(globals({ "x", "y", "w", "h", "v" }), "10 20 200 100 1");

    const forms::Control* fixed = host.element(fixedFrames, 127); // 200 works on 127
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->property("FontSize").toNumber(), 6);
    EXPECT_EQ(fixed->property("Appearance").toInt(), 1);
    // The first FFRAME line gave 0 for both colours, so this 1 was set by a later line.
    EXPECT_EQ(fixed->property("BackColor").toColor(), 1u);
    EXPECT_EQ(run.global("f"), "0");
    const forms::Control* loaded = host.element(sheetFrames, 2);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->property("Caption").toText(), "Seul");
    EXPECT_FALSE(loaded->isShownFlag()); // B alone leaves a loaded frame hidden
}

TEST_F(FramesAndPanels, AFrameGoesInFrontOfButtonsAndBackAgain)
{
    // The frame is made a second time after the button; without that line the button, being newer,
    // would lie in front.
    ASSERT_TRUE(start({ "FRAME(A,1,10,20,200,100,1,1,12632256,0,Arial,9,Cadre)",
        "COMMANDE(A,1,20,30,90,24,0,12632256,16777215,Arial,0,255,9,OK,20,3)",
        "FRAME(A,1,10,20,200,100,1,1,12632256,0,Arial,9,Cadre)" },
        "FRAME(G,1,3)"));
    forms::Control* frame = host.element(sheetFrames, 1);
    forms::Control* button = host.element(11, 1);
    ASSERT_NE(button, nullptr);
    // Qt draws sibling widgets in the order of their parent's child list, so the higher index is
    // in front.
    const auto order = [&] {
        const QObjectList& siblings = frame->parentWidget()->children();
        return siblings.indexOf(frame) > siblings.indexOf(button);
    };
    EXPECT_TRUE(order()); // the frame, made again, is in front
    // Procedure 20 holds the G line, which sends the frame behind the button.
    ASSERT_TRUE(program.runProcedure(20, 0));
    EXPECT_FALSE(order());
}

TEST_F(FramesAndPanels, PanelsAreBuiltWithTheirTabAndInnerArea)
{
    ASSERT_TRUE(start({ "BORDURE(A,1,45,5,3,10,20,300,100)", "BORDURE(I,1,10,5,  Titre  )", "BORDURE(B,1,x,y,w,h)",
        "BORDURE(G,1,gx,gy,gw,gh)", "BORDURE(E,e)", "BORDURE(D,1,-1)", "BORDURE(F,1,v)",
        "FBORDURE(A,1,-3,0,0,10,20,200,100)", "FBORDURE(G,1,fx,fy,fw,fh)", "FBORDURE(I,1,500,1,Long)",
        "FBORDURE(A,2,1,1,0,0,0,50,50)", "FBORDURE(I,2,100,0,Court)" }));
    auto* panel = dynamic_cast<controls::Cadres*>(host.element(sheetPanels, 1));
    ASSERT_NE(panel, nullptr);
    // The line gave 45, 5 and 3 for these three fields; each is cut to its highest value.
    EXPECT_EQ(panel->fields().typeCadre, 39);
    EXPECT_EQ(panel->fields().mdCad, 2);
    EXPECT_EQ(panel->fields().transparence, 1);
    EXPECT_EQ(panel->fields().titre, 720); // 40 pixels raised to the panel's least tab
    EXPECT_EQ(panel->fields().alCap, 2);
    EXPECT_EQ(panel->fields().caption, "Titre");
    EXPECT_EQ(globals({ "x", "y", "w", "h" }), "10 20 300 100");
    // The inner area lies 18 pixels inside each edge: 10 + 18 = 28 across, and 300 - 36 = 264
    // wide.
    EXPECT_EQ(globals({ "gx", "gy", "gw", "gh" }), "28 38 264 64");
    EXPECT_EQ(run.global("e"), "15658734");
    EXPECT_EQ(run.global("v"), "0"); // -1 hides a panel
    auto* fixed = dynamic_cast<controls::Cadres*>(host.element(fixedPanels, 1));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->fields().typeCadre, 0);
    EXPECT_EQ(globals({ "fx", "fy", "fw", "fh" }), "28 38 164 64");
    // The tab is kept in twips, 15 to a pixel. The 500 asked for is cut to the panel's width less
    // 30, 200 - 30 = 170.
    EXPECT_EQ(fixed->fields().titre, 170 * 15);
    auto* narrow = dynamic_cast<controls::Cadres*>(host.element(fixedPanels, 2));
    ASSERT_NE(narrow, nullptr);
    // The upper limit wins over the least 40 pixels: 50 - 30 = 20, or 300 twips, which the panel
    // then raises to 720.
    EXPECT_EQ(narrow->fields().titre, 720); // 20 pixels for a panel too narrow for 40
}

}
