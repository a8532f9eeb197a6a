/*
 * Lays out toolbars with ICONE and FICONE, and menu toolbars with ICONEX and FICONEX, then checks
 * the widgets and the globals that query statements fill in. Each button or entry carries a tag
 * "key:argument", and choosing it runs the procedure for that key, which leaves the argument in n
 * and adds one to c. Statements in the first list have run when start returns; those in the second
 * run at session().forward(30, 0), after the clicks a test makes in between.
 */
#include "window_program.h"


#include "controls/toolbar.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

constexpr int sheetToolbars = 13;
constexpr int fixedToolbars = 14;

struct Toolbars : test::WindowProgram {
    controls::Toolbar* bar(int kind, int n) { return dynamic_cast<controls::Toolbar*>(window->element(kind, n)); }
    // Joins the values with single spaces so that one comparison covers several globals. The space
    // is added only once there is text, so empty values at the front leave no gap.
    std::string globals(std::vector<const char*> names)
    {
        std::string out;
        for (const char* name : names)
            out += (out.empty() ? "" : " ") + run.global(name);
        return out;
    }
};

TEST_F(Toolbars, LayingOutMakesHiddenButtonsKeyedByPosition)
{
    // Bar 1 is laid out twice and ends with the 3 buttons of the second A, not 5 or 8. The count
    // is held between 1 and 255: 300 gives 255 and 0 gives 1. Bar 9 is never laid out, so its
    // queries answer 0.
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,0,0,5)", "ICONE(A,1,10,20,300,1,0,0,0,0,3)", "ICONE(A,2,0,0,300,1,0,0,0,0,300)",
        "ICONE(A,3,0,0,300,1,0,0,0,0,0)", "ICONE(W,2,w2)", "ICONE(W,3,w3)", "ICONE(F,9,f9)", "ICONE(W,9,w9)", "ICONE(V,9,l9)" }));
    controls::Toolbar* first = bar(sheetToolbars, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->count(), 3);
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(first->button(b).key.bytes(), "Ic" + std::to_string(b));
        EXPECT_EQ(first->button(b).tag, "0:0");
        EXPECT_FALSE(first->button(b).visible);
        EXPECT_TRUE(first->button(b).enabled);
    }
    EXPECT_TRUE(first->isShownFlag());
    EXPECT_EQ(globals({ "w2", "w3", "f9", "w9", "l9" }), "255 1 0 0 0");
    EXPECT_FALSE(bar(sheetToolbars, 9)->isShownFlag()); // made by the query, hidden
}

TEST_F(Toolbars, ButtonsAreSetUpFoundAndRemoved)
{
    // The order matters: N reads button 3's tag while it is still button 3, then X removes button
    // 2 and Y appends one, so w is 4 - 1 + 1 = 4. Button 9 does not exist on a bar of four, so its
    // L changes nothing and its N answers 0 and 0.
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,0,0,4)", "ICONE(L,1,2,3,1,Ouvrir,Ouvre un fichier,20,7)",
        "ICONE(L,1,9,3,1,Trop,loin,20,7)", "ICONE(M,1,3,-40,2)", "ICONE(N,1,3,k,a)", "ICONE(N,1,9,k9,a9)",
        "ICONE(Q,1,2,q)", "ICONE(R,1,2,r)", "ICONE(S,1,1,1,s)", "ICONE(S,1,40,0,s40)", "ICONE(K,1,0,0,1)",
        "ICONE(K,1,40,1,0)", "ICONE(X,1,2)", "ICONE(Y,1,5,Nouveau,Un de plus,30,1)", "ICONE(W,1,w)" }));
    controls::Toolbar* b = bar(sheetToolbars, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(globals({ "k", "a", "k9", "a9", "q", "r", "s", "s40" }), "-40 2 0 0 1 1 2 4");
    EXPECT_EQ(run.global("w"), "4");
    // Button 2 went: the keys follow the positions again, the appended button shows.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(b->button(i).key.bytes(), "Ic" + std::to_string(i));
    EXPECT_TRUE(b->button(1).visible); // K 0 0 1 showed button 1
    // This was button 3 when M gave it key -40 and argument 2. The tag moved down with the button,
    // while the key was numbered anew.
    EXPECT_EQ(b->button(2).tag, "-40:2");
    EXPECT_EQ(b->button(4).caption, "Nouveau");
    EXPECT_EQ(b->button(4).toolTipText, "Un de plus");
    EXPECT_EQ(b->button(4).image, 5);
    EXPECT_TRUE(b->button(4).visible);
}

// The bar takes its buttons' height: a caption under a large picture is shown whole.
TEST_F(Toolbars, TheBarIsAsHighAsItsButtons)
{
    // The second H comes after L because the height depends on the caption. Its h must exceed the
    // 32-pixel picture plus one line of text.
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,1,0,2)", "ICONE(H,1,x0,y0,w0,h0)",
        "ICONE(L,1,1,3,1,Ouvrir,Ouvre un fichier,20,7)", "ICONE(H,1,x,y,w,h)" }));
    controls::Toolbar* b = bar(sheetToolbars, 1);
    ASSERT_NE(b, nullptr);
    QApplication::processEvents();
    auto* tool = b->findChild<QToolButton*>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->iconSize(), QSize(32, 32));
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_GT(std::stoi(run.global("h")), 32 + tool->fontMetrics().height());
    EXPECT_EQ(run.global("w"), "300");
    EXPECT_EQ(b->height(), std::stoi(run.global("h")));
    EXPECT_TRUE(b->rect().contains(tool->geometry())) << "the caption is not cut";
}

TEST_F(Toolbars, AClickRecordsTheButtonAndRunsItsTag)
{
    ASSERT_TRUE(start({ "FICONE(A,1,10,20,300,1,0,0,0,0,3)", "FICONE(L,1,2,1,1,Deux,x,20,7)",
        "FICONE(L,1,3,1,1,Trois,x,0,0)" },
        { "FICONE(V,1,v)" }));
    controls::Toolbar* b = bar(fixedToolbars, 1);
    ASSERT_NE(b, nullptr);
    // Direct children only, so that widgets nested deeper are not counted as buttons. The list is
    // indexed from 0: tools[1] is button 2.
    auto tools = b->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tools.size(), 3);
    QTest::mouseClick(tools[1], Qt::LeftButton);
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(run.global("c"), "1");
    QTest::mouseClick(tools[2], Qt::LeftButton); // tag 0:0 runs nothing but is recorded
    EXPECT_EQ(run.global("c"), "1");
    // V runs only now, after both clicks, and so reports button 3, the last one clicked, although
    // that click ran no procedure.
    window->session().forward(30, 0);
    EXPECT_EQ(run.global("v"), "3");
}

TEST_F(Toolbars, PressingFromTheProgramFollowsVisibilityAndEnabling)
{
    // K counts buttons from 0, while L and O count from 1: K(1,2,1,0) disables button 3, not
    // button 2. Button 2 is hidden by the 0 before its caption in L.
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,0,0,3)", "ICONE(L,1,1,1,1,Un,x,20,1)", "ICONE(L,1,2,1,0,Deux,x,20,2)",
                          "ICONE(L,1,3,1,1,Trois,x,20,3)", "ICONE(K,1,2,1,0)" },
        { "ICONE(O,1,2,0)", "ICONE(O,1,3,1)", "ICONE(O,1,3,0)" }));
    window->session().forward(30, 0);
    // Button 2 is hidden; button 3 disabled is pressed only with flag 0.
    EXPECT_EQ(run.global("c"), "1");
    EXPECT_EQ(run.global("n"), "3");
}

TEST_F(Toolbars, AllToolbarsShareTheirBackgroundAndEnabling)
{
    ASSERT_TRUE(start({ "ICONE(A,1,0,0,300,1,0,0,0,0,1)", "ICONE(A,2,0,40,300,1,0,0,0,0,1)", "ICONE(C,2,0)",
        "ICONE(I,0)", "ICONE(T,255)", "ICONE(J,0,1,j1)", "ICONE(J,3,1,j3)", "ICONE(J,1,0,j0)", "ICONE(G,1,g)" }));
    EXPECT_FALSE(bar(sheetToolbars, 1)->isEnabledFlag());
    EXPECT_TRUE(bar(sheetToolbars, 2)->isEnabledFlag()); // hidden: left alone
    EXPECT_EQ(controls::Toolbar::sharedBackground(), std::optional<gfx::Rgb>(255));
    EXPECT_EQ(globals({ "j1", "j3", "j0", "g" }), "1 -1 2 0");
}


constexpr int sheetMenuToolbars = 19;

TEST_F(Toolbars, MenuToolbarsHaveTwentyButtonsOfTwentyEntries)
{
    // Out-of-range input is brought into range: button 0 means button 1, and picture 70000 becomes
    // 65535. Blanks around a button's caption stay, but those around an entry's text go. Tag
    // numbers lose their fraction towards zero, so 125.7 and -3.9 give "125:-3", where rounding
    // down would give -4.
    ASSERT_TRUE(start({ "ICONEX(A,1,10,20,400,7,0,-2,0,0)", "ICONEX(G,1,0,70000,  Fichier  )",
        "ICONEX(L,1,1,2,  Ouvrir  ,125.7,-3.9)", "ICONEX(L,1,1,3,   ,20,1)", "ICONEX(Q,1,1,2,k,a)", "ICONEX(Q,1,1,5,k5,a5)",
        "ICONEX(P,1,1,3,t$)", "ICONEX(E,1,x,y,w,h)", "ICONEX(N,1,1,3,0)" }));
    controls::Toolbar* b = bar(sheetMenuToolbars, 1);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->count(), 20);
    EXPECT_EQ(b->property("Appearance").toInt(), 1);
    EXPECT_EQ(b->property("Style").toInt(), 0);
    const controls::Toolbar::Button& file = b->button(1);
    EXPECT_EQ(file.caption, "  Fichier  ");
    EXPECT_EQ(file.image, 65535);
    EXPECT_TRUE(file.visible);
    ASSERT_EQ(file.entries.size(), 20u);
    // Entries are indexed from 0 here and from 1 in the statements, so this is entry 2 of the L
    // statement. entries[5] is entry 6, which no statement touched, and shows the defaults.
    EXPECT_EQ(file.entries[1].text, "Ouvrir");
    EXPECT_EQ(file.entries[1].tag, "125:-3");
    EXPECT_TRUE(file.entries[1].visible);
    EXPECT_EQ(file.entries[5].text, "a");
    EXPECT_EQ(file.entries[5].tag, "0:0");
    EXPECT_FALSE(file.entries[5].visible);
    EXPECT_EQ(globals({ "k", "a", "k5", "a5", "t$", "x", "y", "w" }), "125 -3 0 0 ... 10 20 400");
}

TEST_F(Toolbars, ChoosingAnEntryRunsItsTag)
{
    // N disables entry 2 and M hides entry 3, each after the L that fills the entry.
    ASSERT_TRUE(start({ "FICONEX(A,1,10,20,400,1,0,0,0,0)", "FICONEX(G,1,2,0,Edition)", "FICONEX(L,1,2,1,Copier,25,6)",
                          "FICONEX(L,1,2,2,Coller,20,8)", "FICONEX(N,1,2,2,0)", "FICONEX(L,1,2,3,Cache,20,9)",
                          "FICONEX(M,1,2,3,0)" },
        { "FICONEX(S,1,2,3,0)", "FICONEX(S,1,2,2,1)", "FICONEX(S,1,2,2,0)" }));
    // Kind 20 is the fixed counterpart of sheetMenuToolbars, made by FICONEX.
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
