/*
 * Runs short ONGLET and FONGLET programs in a run window and checks the tab strips they leave, on
 * the sheet and fixed. The first list given to start has run when start returns, and the second
 * waits for session().forward(30, 0). Results are read from the KLBTab widget and from program
 * globals, where n holds the argument of the last procedure run and c counts the runs. Statements
 * number tabs from 1, the widget from 0.
 */
#include "window_program.h"

#include "runwindow/message_panel.h"

#include "controls/klbtab.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

constexpr int sheetStrips = 21;
constexpr int fixedStrips = 22;

struct TabStrips : test::WindowProgram {
    controls::KLBTab* strip(int kind, int n) { return dynamic_cast<controls::KLBTab*>(window->element(kind, n)); }
    void clickTab(int kind, int n, int tab)
    {
        // A failed ASSERT here leaves only this helper, so the calling test goes on. The strip is
        // drawn before its hit rectangle is read, as the click is aimed at that rectangle's
        // centre.
        controls::KLBTab* s = strip(kind, n);
        ASSERT_NE(s, nullptr);
        s->drawStrip();
        QTest::mouseClick(s, Qt::LeftButton, {}, s->tab(tab).hit.center());
    }
};

TEST_F(TabStrips, SettingUpGivesNumberedTabsAndReadsBack)
{
    // 40 tabs asked for become 32, and 0 become 1. Both G statements pass a colour last: after 12
    // it reaches TextColor, after -1 BackColor, and TabColor keeps the value from A.
    ASSERT_TRUE(start({ "ONGLET(A,1,10,20,300,150,12632256,40)", "ONGLET(B,1,3,  Trois  ,20,7)", "ONGLET(H,1,t,c$)",
        "ONGLET(J,1,2,3,l,tp,w,h)", "ONGLET(G,1,12,255)", "ONGLET(G,1,-1,65280)", "FONGLET(A,0,5,5,100,60,255,0)" }));
    controls::KLBTab* s = strip(sheetStrips, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tabs(), 32);
    EXPECT_EQ(s->tab(31).caption, "32");
    EXPECT_EQ(s->tab(2).caption, "Trois");
    EXPECT_EQ(s->currentTab(), 2); // B leaves its tab current
    EXPECT_TRUE(s->isVisibleTo(window.get()));
    EXPECT_EQ(s->property("TabColor").toColor(), 12632256u);
    EXPECT_EQ(s->property("TextColor").toColor(), 255u);
    EXPECT_EQ(s->property("BackColor").toColor(), 65280u);
    EXPECT_EQ(run.global("t"), "3");
    EXPECT_EQ(run.global("c$"), "Trois");
    // J answers with an area inside the strip: 15 is 10 + 5, 48 is 20 + 28, 290 is 300 - 10 and
    // 116 is 150 - 34.
    EXPECT_EQ(run.global("l"), "15");
    EXPECT_EQ(run.global("tp"), "48");
    EXPECT_EQ(run.global("w"), "290");
    EXPECT_EQ(run.global("h"), "116");
    controls::KLBTab* fixed = strip(fixedStrips, 0);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->tabs(), 1);
    EXPECT_EQ(fixed->x(), 5);
}

TEST_F(TabStrips, ClicksRunTheProcedureOfTheTabOfTheirOwnStrip)
{
    // B left tab 2 current, so F goes back to tab 1 before the clicks.
    ASSERT_TRUE(start({ "ONGLET(A,1,0,0,300,150,12632256,3)", "ONGLET(B,1,2,Deux,25,4)",
        "FONGLET(A,1,0,200,300,150,12632256,3)", "FONGLET(B,1,2,Autre,20,9)", "ONGLET(F,1,1,0)" }));
    clickTab(sheetStrips, 1, 1);
    EXPECT_EQ(run.global("n"), "4"); // key 25 runs procedure 20
    EXPECT_EQ(run.global("c"), "1");
    clickTab(fixedStrips, 1, 1);
    EXPECT_EQ(run.global("n"), "9");

    // A tab without a procedure hides the message panel.
    window->messagePanel().setState(MessagePanel::State::Message);
    clickTab(sheetStrips, 1, 2);
    EXPECT_FALSE(window->messagePanel().part(MessagePanel::Body)->isVisibleTo(window.get()));
    EXPECT_EQ(run.global("c"), "2");
}

TEST_F(TabStrips, StatementsSelectAndCallTabs)
{
    ASSERT_TRUE(start({ "ONGLET(A,1,0,0,300,150,12632256,3)", "ONGLET(B,1,2,Deux,20,4)", "ONGLET(B,1,0,Un,20,1)" },
        { "ONGLET(F,1,2,7)", "ONGLET(K,1,9)", "ONGLET(I,1)", "ONGLET(K,1,2)", "ONGLET(F,1,1,1)" }));
    window->session().forward(30, 0);
    controls::KLBTab* s = strip(sheetStrips, 1);
    EXPECT_EQ(s->currentTab(), 0);
    // F on tab 2 ran its procedure; K on tab 9 (tab 3) has none; after I nothing runs.
    EXPECT_EQ(run.global("n"), "4");
    EXPECT_EQ(run.global("c"), "1");
}

TEST_F(TabStrips, OptionLCallsTheTabAndSetsTheColours)
{
    ASSERT_TRUE(start({ "ONGLET(A,1,0,0,300,150,12632256,3)", "ONGLET(B,1,1,Un,20,5)",
        "ONGLET(L,1,2,1,2,3,4,5,6)", "ONGLET(L,1,1,11,12,13,14,15,16)" }));
    controls::KLBTab* s = strip(sheetStrips, 1);
    EXPECT_EQ(s->property("BackColor").toColor(), 11u);
    EXPECT_EQ(s->property("TabColor").toColor(), 15u);
    EXPECT_EQ(s->property("SelectedTabColor").toColor(), 15u);
    EXPECT_EQ(s->property("TextColor").toColor(), 16u);
    EXPECT_EQ(s->property("LowlightColor3D").toColor(), 14u);
}

}
