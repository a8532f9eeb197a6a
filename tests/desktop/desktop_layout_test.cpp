/*
 * Checks where layOutDesktop puts the start bar, the wallpaper, the busy animation and the
 * editor's controls, all in twips. Its arguments act as the window's width, the window's height
 * and the wallpaper's height. The expected values are worked out for a window 19200 twips wide,
 * and nearby sizes then show how rounding and height affect them.
 */
#include "desktop/desktop_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopLayout, FullHdWindowPlacesTheStartBar)
{
    const auto layout = desktop::layOutDesktop(19200, 11520, 16200);
    const auto& icons = layout.startBar.icons;
    // Seven icons of 840 twips take 5880, so the centred row starts at (19200 - 5880) / 2 = 6660.
    const int bottomRow[] = { 6660, 7500, 8340, 9180, 10020, 10860, 11700 };
    for (int i = 4; i <= 10; ++i) {
        EXPECT_EQ(icons[i].left, bottomRow[i - 4]) << i;
        EXPECT_EQ(icons[i].top, 10060) << i;
        EXPECT_EQ(icons[i].width, 840) << i;
    }
    EXPECT_EQ(layout.startBar.bottomStrip, (desktop::TwipRect { 6560, 9910, 6120, 1080 }));
    EXPECT_EQ(icons[0].left, 18340);
    EXPECT_EQ(icons[1].left, 17620);
    EXPECT_EQ(icons[14].left, 16920);
    EXPECT_EQ(icons[12].left, 16220);
    EXPECT_EQ(layout.startBar.topStrip.left, 16200);
    EXPECT_EQ(icons[3], (desktop::TwipRect { 135, 150, 720, 720 }));
    EXPECT_EQ(layout.busyAnimation.left, 8617);
    EXPECT_EQ(layout.busyAnimation.top, 4777);
    EXPECT_EQ(layout.panel, (desktop::TwipRect { 0, 0, 19200, 11520 }));
    EXPECT_EQ(layout.wallpaper, (desktop::TwipRect { 0, 0, 19200, 16200 }));
}

TEST(DesktopLayout, RowStartRoundsHalvesToEven)
{
    // (19201 - 5880) / 2 is 6660.5 and goes down to the even 6660; 19203 gives 6661.5 and goes up
    // to 6662. Rounding halves up would make the first one 6661.
    EXPECT_EQ(desktop::layOutDesktop(19201, 11520, 11520).startBar.icons[4].left, 6660);
    EXPECT_EQ(desktop::layOutDesktop(19203, 11520, 11520).startBar.icons[4].left, 6662);
    EXPECT_EQ(desktop::roundHalfEven(-2.5), -2);
    EXPECT_EQ(desktop::roundHalfEven(3.5), 4);
}

TEST(DesktopLayout, HeightMovesOnlyTheBottomRow)
{
    const auto full = desktop::layOutDesktop(19200, 11520, 11520);
    const auto lower = desktop::layOutDesktop(19200, 10920, 11520);
    EXPECT_EQ(lower.startBar.icons[6].top, full.startBar.icons[6].top - 600);
    EXPECT_EQ(lower.startBar.icons[0], full.startBar.icons[0]);
    EXPECT_EQ(lower.startBar.icons[13], full.startBar.icons[13]);
    EXPECT_EQ(lower.wallpaper.height, 11520);
}

TEST(DesktopLayout, EditorPanelFollowsTheWindow)
{
    const auto e = desktop::layOutDesktop(19200, 11520, 11520).editor;
    EXPECT_EQ(e.text.width, 13150);
    EXPECT_EQ(e.text.height, 9350);
    EXPECT_EQ(e.rightFrame.left, 13870);
    EXPECT_EQ(e.assistant.left, 14190);
    EXPECT_EQ(e.calculator.left, 14190);
    EXPECT_EQ(e.closeButton.left, 18800);
    EXPECT_EQ(e.blockChooser.left, 12635);
    EXPECT_EQ(e.themeChooser.width, 5478);
    // The theme and program choosers share the width from 1680 on: 1680 + 5478 = 7158, and the
    // second ends at 12636. The site choosers cut the same 10956 twips into three parts of 3652.
    EXPECT_EQ(e.programChooser.left, 7158);
    EXPECT_EQ(e.programChooser.left + e.programChooser.width, 12636);
    EXPECT_EQ(e.siteChooser.width, 3652);
    EXPECT_EQ(e.webProgramChooser.left, 1680 + 2 * 3652);
    EXPECT_EQ(e.splitToggle.left, 12870);
    EXPECT_EQ(e.splitToggle.top, 10000);
    const int commands[] = { 7990, 9410, 10830, 12250 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(e.commands[i].left, commands[i]) << i;
    EXPECT_EQ(desktop::layOutDesktop(19202, 11520, 11520).editor.themeChooser.width, 5478);
}

}
