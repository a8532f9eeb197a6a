/*
 * Runs programs of ICONE and ICONEX lines and checks the toolbars they build. Everything happens
 * in the start procedure, so a test sees the state after the last line, while the variables hold
 * what each query read at its own moment. The order of lines in a program therefore matters:
 * buttons are renumbered by a removal, and a bar hidden early escapes a later change. One test
 * also lets Qt lay the bar out and measures the real tool button.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "controls/toolbar.h"
#include "support/test_output.h"

#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Kind of the bars that ICONE makes, as passed to bar().
constexpr int sheetToolbars = 13;

// The start procedure runs the lines given.
struct Toolbars : ::testing::Test {
    // Declared first because run and host refer to its members.
    test::HostProgram program { qaros::test::installFolderOfThisTest(), { 800, 600 } };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // Takes the lines by value, since the header line is inserted in front of them before they are
    // joined into one procedure.
    bool start(std::vector<std::string> lines)
    {
        lines.insert(lines.begin(), "!\tKIV");
        if (!program.start({ procedureLines(lines) }))
            return false;
        host.windowControl().show();
        return true;
    }
    // Gives null when there is no such control or it is not a toolbar, so tests check the pointer
    // before using it.
    controls::Toolbar* bar(int kind, int n) { return dynamic_cast<controls::Toolbar*>(host.element(kind, n)); }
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
    // Bar 1 is laid out twice, with 5 buttons and then 3; the second layout replaces the first, so
    // 3 remain.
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
    // Button counts are held between 1 and 255: 300 gives 255 and 0 gives 1. Bar 9 was never laid
    // out, and its queries answer 0.
    EXPECT_EQ(globals({ "w2", "w3", "f9", "w9", "l9" }), "255 1 0 0 0");
    EXPECT_FALSE(bar(sheetToolbars, 9)->isShownFlag()); // made by the query, hidden
}

TEST_F(Toolbars, ButtonsAreSetUpFoundAndRemoved)
{
    // Lines aimed at button 9 of a bar of four must change nothing and read as 0. The X line
    // removes button 2 only after the queries before it have run.
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,0,0,4)", "ICONE(L,1,2,3,1,Ouvrir,Ouvre un fichier,20,7)",
        "ICONE(L,1,9,3,1,Trop,loin,20,7)", "ICONE(M,1,3,-40,2)", "ICONE(N,1,3,k,a)", "ICONE(N,1,9,k9,a9)",
        "ICONE(Q,1,2,q)", "ICONE(R,1,2,r)", "ICONE(S,1,1,1,s)", "ICONE(S,1,40,0,s40)", "ICONE(K,1,0,0,1)",
        "ICONE(K,1,40,1,0)", "ICONE(X,1,2)", "ICONE(Y,1,5,Nouveau,Un de plus,30,1)", "ICONE(W,1,w)" }));
    controls::Toolbar* b = bar(sheetToolbars, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(globals({ "k", "a", "k9", "a9", "q", "r", "s", "s40" }), "-40 2 0 0 1 1 2 4");
    // Four buttons, less the one removed, plus the one appended by Y.
    EXPECT_EQ(run.global("w"), "4");
    // Button 2 went: the keys follow the positions again, the appended button shows.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(b->button(i).key.bytes(), "Ic" + std::to_string(i));
    EXPECT_TRUE(b->button(1).visible); // K 0 0 1 showed button 1
    // This was button 3 when M tagged it; the removal moved it down to place 2 with its tag.
    EXPECT_EQ(b->button(2).tag, "-40:2");
    EXPECT_EQ(b->button(4).caption, "Nouveau");
    EXPECT_EQ(b->button(4).toolTipText, "Un de plus");
    EXPECT_EQ(b->button(4).image, 5);
    EXPECT_TRUE(b->button(4).visible);
}

// The bar takes its buttons' height: a caption under a large picture is shown whole.
TEST_F(Toolbars, TheBarIsAsHighAsItsButtons)
{
    ASSERT_TRUE(start({ "ICONE(A,1,10,20,300,1,0,0,1,0,2)", "ICONE(H,1,x0,y0,w0,h0)",
        "ICONE(L,1,1,3,1,Ouvrir,Ouvre un fichier,20,7)", "ICONE(H,1,x,y,w,h)" }));
    controls::Toolbar* b = bar(sheetToolbars, 1);
    ASSERT_NE(b, nullptr);
    // Lets pending layout work finish, as the geometry read below could otherwise be out of date.
    QApplication::processEvents();
    auto* tool = b->findChild<QToolButton*>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->iconSize(), QSize(32, 32));
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The height must hold the 32-pixel picture and a line of text below it, with something to
    // spare.
    EXPECT_GT(std::stoi(run.global("h")), 32 + tool->fontMetrics().height());
    EXPECT_EQ(run.global("w"), "300");
    EXPECT_EQ(b->height(), std::stoi(run.global("h")));
    EXPECT_TRUE(b->rect().contains(tool->geometry())) << "the caption is not cut";
}

TEST_F(Toolbars, AllToolbarsShareTheirBackgroundAndEnabling)
{
    ASSERT_TRUE(start({ "ICONE(A,1,0,0,300,1,0,0,0,0,1)", "ICONE(A,2,0,40,300,1,0,0,0,0,1)", "ICONE(C,2,0)",
        "ICONE(I,0)", "ICONE(T,255)", "ICONE(J,0,1,j1)", "ICONE(J,3,1,j3)", "ICONE(J,1,0,j0)", "ICONE(G,1,g)" }));
    EXPECT_FALSE(bar(sheetToolbars, 1)->isEnabledFlag());
    EXPECT_TRUE(bar(sheetToolbars, 2)->isEnabledFlag()); // hidden: left alone
    // The colour belongs to the class and not to one bar, and is empty until set, so this also
    // proves that T stored it.
    EXPECT_EQ(controls::Toolbar::sharedBackground(), std::optional<gfx::Rgb>(255));
    EXPECT_EQ(globals({ "j1", "j3", "j0", "g" }), "1 -1 2 0");
}


// Kind of the bars that ICONEX makes.
constexpr int sheetMenuToolbars = 19;

TEST_F(Toolbars, MenuToolbarsHaveTwentyButtonsOfTwentyEntries)
{
    // The G line names button 0, which works on button 1. No line gives a count of buttons or
    // entries: the 20 of each are made with the bar.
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
    // 70000 is cut to 65535, the highest sixteen-bit number.
    EXPECT_EQ(file.image, 65535);
    EXPECT_TRUE(file.visible);
    ASSERT_EQ(file.entries.size(), 20u);
    // The entries are indexed from 0, so this is entry 2 of the program. Its text loses the outer
    // blanks, unlike the button's caption above.
    EXPECT_EQ(file.entries[1].text, "Ouvrir");
    // Fractions are dropped toward zero: 125.7 gives 125, and -3.9 gives -3, not -4.
    EXPECT_EQ(file.entries[1].tag, "125:-3");
    EXPECT_TRUE(file.entries[1].visible);
    // Entry 6 was touched by no line and shows what a new entry holds.
    EXPECT_EQ(file.entries[5].text, "a");
    EXPECT_EQ(file.entries[5].tag, "0:0");
    EXPECT_FALSE(file.entries[5].visible);
    // Entry 3 was given a blank text and reads back as three dots.
    EXPECT_EQ(globals({ "k", "a", "k5", "a5", "t$", "x", "y", "w" }), "125 -3 0 0 ... 10 20 400");
}

}
