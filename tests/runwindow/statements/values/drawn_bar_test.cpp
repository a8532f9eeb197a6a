/*
 * Checks the drawn progress bars twice over: once through a whole script, and then by calling
 * execDrawnBar with prepared operands. The second way needs no running program and lets a test set
 * the page offset or pass a wrong operand. In both, a bar is found again in the host by its kind,
 * which differs between the sheet and the fixed layer, and its element number.
 */
#include "host_program.h"
#include "scripted_io.h"

#include "runwindow/statements/values/drawn_bar_statements.h"

#include "controls/xp_progress_bar.h"
#include "forms/control.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::ScriptedIo;

TEST(DrawnBarProgram, CreatesSetsAndReadsBarsOnBothLayers)
{
    test::HostProgram program { qaros::test::installFolder("drawn_bar_program") };
    // Bar 1 gets the range 10 to 20 and then 15 in percentage mode, which reads back as 50. Order
    // 3 and style 12 are held at 1 and 9, style -1 at 0.
    const std::string text = "!\tKIV\r\n"
                                "JAUGE2(A,1,100,20,200,20,3,12)\r\n"
                                "FJAUGE2(A,2,10,300,150,18,0,-1)\r\n"
                                "JAUGE2(F,1,lo,hi)\r\n"
                                "JAUGE2(E,1,10,20)\r\nJAUGE2(G,1,1,15)\r\nJAUGE2(H,1,v)\r\n"
                                "JAUGE2(F,1,lo2,hi2)\r\n"
                                "FJAUGE2(D,2,255)\r\nFJAUGE2(G,2,0,42.9)\r\nFJAUGE2(H,2,w)\r\n"
                                "FJAUGE2(E,2,7,3)\r\nFJAUGE2(F,2,flo,fhi)\r\n"
                                "FJAUGE2(B,2,0)\r\n"
                                "TERMINE(B)\r\n";
    ASSERT_TRUE(program.start({ text }));
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    auto* sheetBar = dynamic_cast<controls::XpProgressBar*>(host.element(kind::Cpbar2, 1));
    // The cast gives null both for a missing element and for one of another type, so this check
    // covers the two cases before the pointer is used.
    ASSERT_NE(sheetBar, nullptr);
    EXPECT_EQ(sheetBar->parentWidget(), host.sheet());
    EXPECT_EQ(sheetBar->orientation(), 1);
    EXPECT_EQ(sheetBar->scrolling(), 9);
    EXPECT_EQ(sheetBar->property("Left").toNumber(), 100);
    EXPECT_EQ(sheetBar->property("Width").toNumber(), 200);
    EXPECT_TRUE(sheetBar->isShownFlag());
    EXPECT_EQ(sheetBar->color(), 0xFF9933u) << "the colour of element 0 as laid out";
    EXPECT_EQ(run.global("lo"), "0");
    EXPECT_EQ(run.global("hi"), "100");
    EXPECT_EQ(run.global("v"), "50");
    EXPECT_EQ(run.global("lo2"), "10");
    EXPECT_EQ(run.global("hi2"), "20");

    auto* fixedBar = dynamic_cast<controls::XpProgressBar*>(host.element(kind::Cpbar, 2));
    ASSERT_NE(fixedBar, nullptr);
    EXPECT_NE(fixedBar->parentWidget(), host.sheet());
    EXPECT_EQ(fixedBar->scrolling(), 0);
    EXPECT_EQ(fixedBar->color(), 0x0000FFu);
    EXPECT_EQ(run.global("w"), "42");
    EXPECT_EQ(run.global("flo"), "0") << "a range whose low is not below its high is ignored";
    EXPECT_EQ(run.global("fhi"), "100");
    EXPECT_FALSE(fixedBar->isShownFlag());
}

struct DrawnBars : ::testing::Test {
    test::TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    // Runs one statement and returns its io, from which results are read by index. The allRead()
    // check catches a statement that stops before it has taken the operands given to it.
    ScriptedIo bar(Layer layer, char letter, std::vector<test::Operand> operands)
    {
        ScriptedIo io(install, letter, std::move(operands));
        execDrawnBar(io, host, layer);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }
    controls::XpProgressBar* element(Layer layer, int n)
    {
        return dynamic_cast<controls::XpProgressBar*>(host.element(layer == Layer::Sheet ? kind::Cpbar2 : kind::Cpbar, n));
    }
};

TEST_F(DrawnBars, BothLayersPlaceXOnTheShownPage)
{
    host.pages().pageOffset = 640;
    bar(Layer::Sheet, 'A', { 3.0, 100.0, 10.0, 50.0, 10.0, 0.0, 1.0 });
    bar(Layer::Fixed, 'A', { 3.0, 100.0, 10.0, 50.0, 10.0, 0.0, 1.0 });
    // Both layers add the offset: 640 + 100 = 740.
    EXPECT_EQ(element(Layer::Sheet, 3)->property("Left").toNumber(), 740);
    EXPECT_EQ(element(Layer::Fixed, 3)->property("Left").toNumber(), 740);
}

TEST_F(DrawnBars, ElementNumbersAreClampedAndTruncated)
{
    bar(Layer::Sheet, 'A', { 200.0, 0.0, 0.0, 40.0, 10.0, 0.0, 0.0 });
    EXPECT_EQ(host.pool().upperBoundOfKind(kind::Cpbar2), 127);
    EXPECT_TRUE(element(Layer::Sheet, 127)->isShownFlag());
    // 3.7 and 3.2 are both cut to element 3, so F reads back the range that E has set.
    bar(Layer::Sheet, 'E', { 3.7, 10.0, 20.0 });
    const ScriptedIo range = bar(Layer::Sheet, 'F', { 3.2 });
    EXPECT_EQ(range.result(0), 10);
    EXPECT_EQ(range.result(1), 20);
    // Number -3 is held at element 0. In mode 0 the value is shown as it is, without a range.
    bar(Layer::Sheet, 'G', { -3.0, 0.0, 7.0 });
    EXPECT_EQ(element(Layer::Sheet, 0)->value(), 7);
}

TEST_F(DrawnBars, ValuesBecomePercentagesOfTheRange)
{
    // Mode 0 shows v itself, mode 1 its place between low and high, both cut to a whole number and
    // held within 0 to 100. From -10 to 10, v = 5 gives 15 / 20 = 75. Mode 0.7 counts as 0. In the
    // last case v equals high and still gives 99: the product falls just short of 100 before it is
    // cut, so reordering the arithmetic would change the result.
    struct Case {
        double low, high, mode, v, shown;
    };
    const Case cases[] = {
        { 0, 100, 0, 150, 100 }, { 0, 100, 0, 42.9, 42 }, { 0, 100, 0, -5, 0 }, { 10, 20, 0.7, 15, 15 },
        { 10, 20, 1, 15, 50 }, { 10, 20, 1, 25, 100 }, { 10, 20, 1, 5, 0 }, { -30, -10, 1, -20, 50 },
        { -10, 10, 1, 5, 75 }, { 0, 97, 1, 97, 99 },
    };
    bar(Layer::Fixed, 'A', { 4.0, 0.0, 0.0, 40.0, 10.0, 0.0, 0.0 });
    for (const Case& c : cases) {
        // The range has to be set before G, which works out the percentage from it.
        bar(Layer::Fixed, 'E', { 4.0, c.low, c.high });
        bar(Layer::Fixed, 'G', { 4.0, c.mode, c.v });
        EXPECT_EQ(bar(Layer::Fixed, 'H', { 4.0 }).result(0), c.shown) << c.low << ".." << c.high << " v " << c.v;
    }
    // Element 120 has not been through E, so percentage mode has no range to divide by.
    bar(Layer::Fixed, 'G', { 120.0, 1.0, 50.0 });
    EXPECT_EQ(element(Layer::Fixed, 120)->value(), 0) << "an element without a range shows 0";
}

TEST_F(DrawnBars, OrderFlagsAndStylesAreClamped)
{
    bar(Layer::Sheet, 'A', { 1.0, 0.0, 0.0, 40.0, 10.0, 3.0, 12.0 });
    bar(Layer::Sheet, 'A', { 2.0, 0.0, 0.0, 40.0, 10.0, -2.0, -1.0 });
    EXPECT_EQ(element(Layer::Sheet, 1)->orientation(), 1);
    EXPECT_EQ(element(Layer::Sheet, 1)->scrolling(), 9);
    EXPECT_EQ(element(Layer::Sheet, 2)->orientation(), 0);
    EXPECT_EQ(element(Layer::Sheet, 2)->scrolling(), 0);

    forms::Control* sheet = host.sheet();
    // The last contained control is the one in front, so the stacking order can be read from the
    // end of the list.
    auto frontmost = [&] { return static_cast<QWidget*>(sheet->containedControls().back()); };
    bar(Layer::Sheet, 'C', { 1.0, 1.0 });
    EXPECT_EQ(frontmost(), element(Layer::Sheet, 1));
    bar(Layer::Sheet, 'C', { 2.0, 5.0 });
    EXPECT_EQ(frontmost(), element(Layer::Sheet, 2));
    // Bar 2 was just in front, so finding another control there proves that 0 sends it back. The 5
    // before it counted as 1.
    bar(Layer::Sheet, 'C', { 2.0, 0.0 });
    EXPECT_NE(frontmost(), element(Layer::Sheet, 2));

    bar(Layer::Sheet, 'B', { 1.0, 0.0 });
    EXPECT_FALSE(element(Layer::Sheet, 1)->isShownFlag());
    bar(Layer::Sheet, 'B', { 1.0, 7.0 });
    EXPECT_TRUE(element(Layer::Sheet, 1)->isShownFlag());
}

TEST_F(DrawnBars, AnOperandErrorEndsTheStatement)
{
    // The third operand is text where a number is wanted. No element 5 appears in the pool, so the
    // operands are read before the element is made. bar() is not used here because it expects
    // every operand to be read.
    ScriptedIo io(install, 'A', { 5.0, 10.0, std::string("x") });
    execDrawnBar(io, host, Layer::Sheet);
    EXPECT_EQ(io.error, 6);
    EXPECT_EQ(host.pool().upperBoundOfKind(kind::Cpbar2), 0);
}

}
