/*
 * Checks the workshop's layout as plain arithmetic, with no window open. One call takes the width
 * of the editor's text and the height of the window, both in twips, and returns the places of
 * every panel and its parts. Parts are placed relative to their panel.
 */
#include "workshop/workshop_layout.h"

#include <gtest/gtest.h>

namespace {

using workshop::Twips;

TEST(WorkshopLayout, PlacesForTheReferenceWindow)
{
    // W = 19200, H = 11520: the editor's text is 13150 wide.
    const auto l = workshop::layOutWorkshop(13150, 11520);
    // 13210 is the text width plus 60, and 10080 is the window height less 1440.
    const Twips panel { 360, 1280, 13210, 10080 };
    for (const Twips& p : { l.documentation.panel, l.resources.panel, l.models.panel, l.compiler.panel, l.icons.panel })
        EXPECT_EQ(p, panel);
    EXPECT_EQ(l.documentation.text, (Twips { 0, 600, 13210, 8660 }));
    EXPECT_EQ(l.documentation.toolbar.top, 9380);
    EXPECT_EQ(l.documentation.bottomRuleY, 9370);
    EXPECT_EQ(l.documentation.fontNames.top, 9500);
    // 3400 + 9810 = 13210: the viewer ends at the panel's right edge, as does the compiler's
    // editor with 4320 + 8890.
    EXPECT_EQ(l.resources.viewer, (Twips { 3400, 600, 9810, 9360 }));
    EXPECT_EQ(l.resources.tree.height, 10080 - 1245);
    EXPECT_EQ(l.models.tree.height, 10080 - 1240);
    EXPECT_EQ(l.models.viewer.height, 10080 - 800);
    for (const auto* tree : { &l.resources, &l.models }) {
        EXPECT_EQ(tree->buttons[0].top, 9520);
        EXPECT_EQ(tree->buttons[6].top, 9520);
        // Button 4 sits in the top row, away from the others checked here.
        EXPECT_EQ(tree->buttons[4].top, 0);
    }
    EXPECT_EQ(l.compiler.editor, (Twips { 4320, 600, 8890, 9010 }));
    EXPECT_EQ(l.compiler.credit.left, 10195);
    EXPECT_EQ(l.compiler.credit.top, 9670);
    EXPECT_EQ(l.compiler.headerFiles.left, 10480);
    EXPECT_EQ(l.compiler.headerFolders.left, 9060);
    EXPECT_EQ(l.compiler.buttons[5].left, 7640);
    EXPECT_EQ(l.compiler.sources.height, 10080 - 580);
    EXPECT_LE(l.compiler.sourceHolder.height, 10080 - 600);
    EXPECT_EQ(l.icons.view, (Twips { 0, 800, 13210, 9020 }));
    EXPECT_EQ(l.icons.buttons[8].left, 5760);
}

TEST(WorkshopLayout, ALowPanelGivesNegativeHeightsThatArePassedOver)
{
    const auto l = workshop::layOutWorkshop(3000, 2500);
    // With the reference window's margins the panel keeps 2500 - 1440 = 1060, and the text gets
    // 1060 - 1420 = -360.
    EXPECT_LT(l.documentation.text.height, 0);
    EXPECT_GT(l.documentation.panel.height, 0);
}

}
