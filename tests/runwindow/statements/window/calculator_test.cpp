/*
 * Checks where CALCULATRICE puts the calculator panel and its keys, and that clicking the keys
 * computes a result. start opens a page of 800 by 600 in procedure 10 and adds the test's
 * statements; a second procedure, run later through forward, can lay the panel out again.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/calculator_panel.h"

#include "clicks.h"

#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct Calculator : ::testing::Test, test::WindowRun {

    bool start(std::vector<std::string> first, std::vector<std::string> second = { "x=0" })
    {
        first.insert(first.begin(), { "!\tKIV", "PAGE(A,800,600)" });
        return startShown({ procedureLines(first), procedureLines(second) });
    }
    forms::Control* key(const char* name, int index = -1) { return window->control(name, index); }
};

TEST_F(Calculator, PanelIsPlacedAndItsKeysLaidOut)
{
    ASSERT_TRUE(start({ "CALCULATRICE(A,-5,-5,150,50,65280,255)" }, { "CALCULATRICE(B,10,10,273,121)" }));
    forms::Control* panel = window->calculator().panel();
    // The position -5,-5 is pulled to 0,0, and the size 150 by 50 is raised to 200 by 100.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 200, 100));
    EXPECT_TRUE(panel->isVisibleTo(window.get()));
    EXPECT_EQ(key("Number1", 0)->size(), QSize(24, 21));
    EXPECT_EQ(window->calculator().readout()->property("ForeColor").toNumber(), 255);

    window->session().forward(20, 0);
    EXPECT_EQ(key("Number1", 3)->geometry(), QRect(123, 24, 34, 28));
    EXPECT_EQ(key("Number1", 8)->geometry(), QRect(123, 59, 34, 28));
    EXPECT_EQ(key("Operator", 0)->geometry(), QRect(123, 93, 34, 28)); // "/" under "3"
    EXPECT_EQ(key("Cancel")->geometry(), QRect(205, 25, 68, 28));
    EXPECT_EQ(key("Decimall")->geometry(), QRect(205, 59, 68, 28));
    EXPECT_EQ(key("Operator", 4)->geometry(), QRect(205, 93, 68, 28));
}

TEST_F(Calculator, KeysWorkTheDisplay)
{
    ASSERT_TRUE(start({ "CALCULATRICE(A,0,0,273,121,16777215,0)" }));
    // The index of Number1 is its digit, and -1 stands for a key outside an array. The clicks
    // enter 12,5, add 3 with Operator 1 and ask for the result with Operator 4, which gives 15,5.
    for (auto [name, index] : { std::pair { "Number1", 1 }, { "Number1", 2 }, { "Decimall", -1 }, { "Number1", 5 },
             { "Operator", 1 }, { "Number1", 3 }, { "Operator", 4 } })
        test::click(key(name, index));
    EXPECT_EQ(window->calculator().readout()->property("Text").toText(), "15,5");
}

}
