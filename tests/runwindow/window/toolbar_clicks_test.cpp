#include "window_program.h"

#include "controls/toolbar.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

constexpr int fixedToolbars = 14;

// A toolbar's click or press and a menu toolbar's entry reach their procedures through the run
// window's control events.
struct ToolbarClicks : test::WindowProgram {
    controls::Toolbar* bar(int kind, int n) { return dynamic_cast<controls::Toolbar*>(window->element(kind, n)); }
};

TEST_F(ToolbarClicks, AClickRecordsTheButtonAndRunsItsTag)
{
    ASSERT_TRUE(start({ "FICONE(A,1,10,20,300,1,0,0,0,0,3)", "FICONE(L,1,2,1,1,Deux,x,20,7)",
        "FICONE(L,1,3,1,1,Trois,x,0,0)" },
        { "FICONE(V,1,v)" }));
    controls::Toolbar* b = bar(fixedToolbars, 1);
    ASSERT_NE(b, nullptr);
    auto tools = b->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tools.size(), 3);
    QTest::mouseClick(tools[1], Qt::LeftButton);
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(run.global("c"), "1");
    QTest::mouseClick(tools[2], Qt::LeftButton); // tag 0:0 runs nothing but is recorded
    EXPECT_EQ(run.global("c"), "1");
    window->session().forward(30, 0);
    EXPECT_EQ(run.global("v"), "3");
}

TEST_F(ToolbarClicks, PressingFromTheProgramFollowsVisibilityAndEnabling)
{
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,0,0,3)", "ICONE(L,1,1,1,1,Un,x,20,1)", "ICONE(L,1,2,1,0,Deux,x,20,2)",
                          "ICONE(L,1,3,1,1,Trois,x,20,3)", "ICONE(K,1,2,1,0)" },
        { "ICONE(O,1,2,0)", "ICONE(O,1,3,1)", "ICONE(O,1,3,0)" }));
    window->session().forward(30, 0);
    // Button 2 is hidden; button 3 disabled is pressed only with flag 0.
    EXPECT_EQ(run.global("c"), "1");
    EXPECT_EQ(run.global("n"), "3");
}

TEST_F(ToolbarClicks, ChoosingAnEntryRunsItsTag)
{
    ASSERT_TRUE(start({ "FICONEX(A,1,10,20,400,1,0,0,0,0)", "FICONEX(G,1,2,0,Edition)", "FICONEX(L,1,2,1,Copier,25,6)",
                          "FICONEX(L,1,2,2,Coller,20,8)", "FICONEX(N,1,2,2,0)", "FICONEX(L,1,2,3,Cache,20,9)",
                          "FICONEX(M,1,2,3,0)" },
        { "FICONEX(S,1,2,3,0)", "FICONEX(S,1,2,2,1)", "FICONEX(S,1,2,2,0)" }));
    controls::Toolbar* b = bar(20, 1);
    ASSERT_NE(b, nullptr);
    b->chooseEntry(2, 1);
    EXPECT_EQ(run.global("n"), "6"); // key 25 runs procedure 20
    b->chooseEntry(2, 2); // disabled: not chosen
    EXPECT_EQ(run.global("c"), "1");
    window->session().forward(30, 0);
    // Hidden entry 3 never runs; disabled entry 2 runs only without the check.
    EXPECT_EQ(run.global("c"), "2");
    EXPECT_EQ(run.global("n"), "8");
}

}
