#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/message_panel.h"

#include "controls/klbtab.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Procedure 10 opens the window and runs the lines given; 20 records its argument and counts
// calls; 30 runs the lines given.
struct SheetBook : ::testing::Test, test::WindowRun {

    bool start(std::vector<std::string> first, std::vector<std::string> third = { "x=0" })
    {
        first.insert(first.begin(), { "!\tKIV", "n=0", "c=0", "PAGE(A,800,600)" });
        return startShown({ procedureLines(first), procedureLines({ "!\tAppel", "n=V0", "c=c+1" }), procedureLines(third) });
    }

    forms::Control* strip() { return window->sheetTabStrip(); }
    int currentTab() { return strip()->property("CurrentTab").toInt(); }
    void clickTab(int index)
    {
        auto* tabs = static_cast<controls::KLBTab*>(strip());
        tabs->drawStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tab(index).hit.center());
    }
};

TEST_F(SheetBook, CreatingTheBookPagesTheSheet)
{
    ASSERT_TRUE(start({ "FEUILLE(A,10,20,400,300,12632256,20)", "FEUILLE(G,g)", "FEUILLE(K,16,k)" }));
    EXPECT_EQ(strip()->property("Tabs").toInt(), 16);
    EXPECT_EQ(window->viewport()->geometry(), QRect(13, 45, 394, 272));
    EXPECT_EQ(window->sheet()->width(), 394 * 16);
    EXPECT_EQ(window->sheet()->height(), 272);
    EXPECT_EQ(window->pages().pageCount, 16);
    EXPECT_EQ(window->pages().currentPage, 1);
    EXPECT_EQ(run.global("g"), "1");
    EXPECT_EQ(run.global("k"), "16");
    strip()->setProperty("CurrentTab", 4);
    EXPECT_EQ(strip()->property("Caption").toText(), "5");
    EXPECT_TRUE(strip()->isVisibleTo(window.get()));
}

TEST_F(SheetBook, TabsChooseTheirPagesAndProcedures)
{
    ASSERT_TRUE(start({ "FEUILLE(A,0,0,400,300,12632256,4)", "FEUILLE(B,2,  Deux  ,25,2)", "FEUILLE(B,3,Trois,20,3)",
                          "FEUILLE(J,2,3)" },
        { "FEUILLE(C,2,1)" }));
    EXPECT_EQ(currentTab(), 2); // B leaves its tab selected
    EXPECT_EQ(strip()->property("Caption").toText(), "Trois");
    EXPECT_EQ(window->pages().currentPage, 1);

    // Tab 2 shows page 3: the procedure of row 3 runs after the statement.
    window->session().forward(30, 0);
    EXPECT_EQ(window->pages().currentPage, 3);
    EXPECT_EQ(currentTab(), 2);
    EXPECT_EQ(window->sheet()->x(), -394 * 2);
    EXPECT_EQ(run.global("n"), "3");
    window->session().forward(30, 0); // the page shows already: nothing runs
    EXPECT_EQ(run.global("c"), "1");

    // A click on a tab without a procedure shows its page and hides the message panel.
    window->messagePanel().setState(MessagePanel::State::Message);
    clickTab(3);
    EXPECT_EQ(window->pages().currentPage, 4);
    EXPECT_FALSE(window->messagePanel().part(MessagePanel::Body)->isVisibleTo(window.get()));
    EXPECT_EQ(run.global("c"), "1");
    clickTab(0);
    EXPECT_EQ(window->pages().currentPage, 1);
    clickTab(2);
    EXPECT_EQ(window->pages().currentPage, 3);
    EXPECT_EQ(run.global("c"), "2");
}

}
