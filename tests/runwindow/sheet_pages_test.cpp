/*
 * Checks layout arithmetic on plain numbers: which scroll bars a sheet needs, their ranges and
 * places, the offset of the current page, and the rectangles of a message panel. The scroll bar
 * fitting tests build their input through one helper, change the fields that matter to the case
 * and compare the returned fit. The page test instead steps one object through calls that depend
 * on the state left by the call before.
 */
#include "runwindow/sheet_pages.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// Inner and outer viewport sizes start equal, which means no border; a test that wants one narrows
// the inner size afterwards.
ScrollLayout layout(int viewportWidth, int viewportHeight, int sheetWidth, int sheetHeight, int pages = 0)
{
    ScrollLayout l;
    l.viewportWidth = l.viewportInnerWidth = viewportWidth;
    l.viewportHeight = l.viewportInnerHeight = viewportHeight;
    l.sheetWidth = sheetWidth;
    l.sheetHeight = sheetHeight;
    l.pageCount = pages;
    return l;
}

TEST(SheetScrollBars, TwoPixelsOfAllowance)
{
    struct Case {
        int sheetWidth, sheetHeight;
        bool horizontal, vertical;
    };
    // The directions are judged apart: at 603 x 400 the vertical bar stays hidden although the
    // horizontal one takes some of the height.
    const Case cases[] = {
        { 600, 400, false, false },
        { 602, 402, false, false },
        { 603, 403, true, true },
        { 603, 400, true, false },
        { 600, 403, false, true },
    };
    for (const auto& c : cases) {
        const auto fit = fitSheetScrollBars(layout(600, 400, c.sheetWidth, c.sheetHeight));
        EXPECT_EQ(fit.horizontalVisible, c.horizontal) << c.sheetWidth;
        EXPECT_EQ(fit.verticalVisible, c.vertical) << c.sheetHeight;
    }
}

TEST(SheetScrollBars, BothBarsCountTheOtherBar)
{
    const auto fit = fitSheetScrollBars(layout(600, 400, 650, 500));
    EXPECT_TRUE(fit.horizontalVisible);
    EXPECT_TRUE(fit.verticalVisible);
    // The sheet overhangs by 500 - 400 = 100, and the 13 pixels the other bar covers must be
    // reachable too.
    EXPECT_EQ(fit.verticalMax, 100 + 13);
    EXPECT_EQ(fit.horizontalMax, 50 + 13);
    EXPECT_EQ(fit.verticalBarHeight, 400 - 13);
    EXPECT_EQ(fit.horizontalBarWidth, 600 - 13);
    EXPECT_EQ(fit.sheetLeft, 0);
    EXPECT_EQ(fit.sheetTop, 0);
    EXPECT_EQ(fit.horizontalValue, 0);
    EXPECT_EQ(fit.verticalValue, 0);
}

TEST(SheetScrollBars, SmallSheetIsCentred)
{
    const auto fit = fitSheetScrollBars(layout(600, 400, 301, 200));
    EXPECT_FALSE(fit.horizontalVisible);
    EXPECT_FALSE(fit.verticalVisible);
    // (600 - 301) / 2 is 149.5, cut to 149.
    EXPECT_EQ(fit.sheetLeft, 149);
    EXPECT_EQ(fit.sheetTop, 100);
    EXPECT_EQ(fit.verticalBarHeight, 400);
    EXPECT_EQ(fit.horizontalBarWidth, 600);
}

TEST(SheetScrollBars, PagesHideTheHorizontalBarAndKeepThePlace)
{
    auto l = layout(600, 400, 1800, 500, 3);
    l.sheetLeft = -1200;
    l.sheetTop = -40;
    const auto fit = fitSheetScrollBars(l);
    EXPECT_FALSE(fit.horizontalVisible);
    EXPECT_TRUE(fit.verticalVisible);
    EXPECT_FALSE(fit.sheetLeft);
    // The value is the sheet's top with its sign turned. The maximum gets no extra 13 here, as the
    // horizontal bar is hidden.
    EXPECT_EQ(fit.verticalValue, 40);
    EXPECT_EQ(fit.verticalMax, 100);
}

TEST(SheetScrollBars, MaximumOutOfSixteenBitsKeepsTheOldOne)
{
    // 40000 - 400 = 39600 is past 32767, the top of a signed sixteen-bit number, so the 77 set
    // beforehand stays.
    auto l = layout(600, 400, 600, 40000);
    l.verticalMax = 77;
    EXPECT_EQ(fitSheetScrollBars(l).verticalMax, 77);
}

TEST(SheetScrollBars, ResizeFitHasNoAllowanceAcross)
{
    auto l = layout(600, 400, 601, 400);
    l.viewportInnerWidth = 598; // a border of one pixel
    const auto fit = fitScrollBarsOnResize(l);
    EXPECT_TRUE(fit.horizontalVisible);
    // The range comes from the inner width: 601 - 598 = 3.
    EXPECT_EQ(fit.horizontalMax, 3);
    EXPECT_FALSE(fit.sheetLeft);
    EXPECT_FALSE(fit.horizontalValue);
    // Downwards the allowance still holds: 402 in 400 needs no bar.
    EXPECT_FALSE(fitScrollBarsOnResize(layout(600, 400, 600, 402)).verticalVisible);
}

TEST(SheetPages, PageChangesMoveTheOffset)
{
    SheetPages pages;
    pages.pageCount = 3;
    pages.pageWidth = 600;
    pages.currentPage = 1;
    EXPECT_TRUE(pages.makeCurrent(3));
    // Pages count from 1, so page 3 starts at (3 - 1) * 600.
    EXPECT_EQ(pages.pageOffset, 1200);
    EXPECT_FALSE(pages.makeCurrent(3));
    EXPECT_TRUE(pages.makeCurrent(1));
    EXPECT_EQ(pages.pageOffset, 0);
    pages.reset();
    EXPECT_EQ(pages.pageCount, 0);
    EXPECT_EQ(pages.tabs[16].page, 0);
}

TEST(ScrollBarPlacement, ThirteenPixelsAlongTheEdges)
{
    const auto bars = placeScrollBars(640, 480);
    // Each bar stops 13 pixels short, 640 - 13 = 627 and 480 - 13 = 467, leaving the corner to
    // neither.
    EXPECT_EQ(bars.horizontal, (Rect { 0, 467, 627, 13 }));
    EXPECT_EQ(bars.vertical, (Rect { 627, 0, 13, 467 }));
}

TEST(MessagePanel, InnerLayoutKeepsEightPixelMargins)
{
    const Rect body = centreInClientArea(640, 480, 521, 49);
    EXPECT_EQ(body, (Rect { 59, 215, 521, 49 }));
    const auto layout = layOutMessagePanel(body, {}, Halving::Whole);
    EXPECT_EQ(layout.firstButton, (Rect { 67, 229, 60, 21 }));
    EXPECT_EQ(layout.secondButton, (Rect { 59 + 521 - 60 - 8, 229, 60, 21 }));
    // The input line starts where the first button does, so the two are alternatives; it ends 8
    // pixels before the second button, 67 + 437 + 8 = 512.
    EXPECT_EQ(layout.inputLine, (Rect { 67, 229, 521 - 60 - 24, 21 }));
    EXPECT_EQ(layout.progressBar, (Rect { 67, 229, 505, 21 }));
    EXPECT_EQ(layout.inputLine.left + layout.inputLine.width + 8, layout.secondButton.left);
}

TEST(MessagePanel, ExactHalvingRoundsToEven)
{
    const auto whole = layOutMessagePanel({ 0, 0, 200, 50 }, {}, Halving::Whole);
    const auto exact = layOutMessagePanel({ 0, 0, 200, 50 }, {}, Halving::Exact);
    EXPECT_EQ(whole.firstButton.top, 14); // 29 / 2
    EXPECT_EQ(exact.firstButton.top, 14); // 14.5 to even
    // Only this height tells the modes apart: whole halving of 31 would give 15.
    EXPECT_EQ(layOutMessagePanel({ 0, 0, 200, 52 }, {}, Halving::Exact).firstButton.top, 16); // 15.5
}

}
