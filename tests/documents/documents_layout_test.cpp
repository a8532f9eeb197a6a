/*
 * Checks the rectangles computed for the documents panel from a width and height in twips: exact
 * numbers at one size, relations that must hold at three sizes, and the fallback when the panel is
 * too small.
 */
#include "documents/documents_layout.h"

#include <gtest/gtest.h>

namespace documents {
namespace {

TEST(DocumentsLayout, FitsTheWorkArea)
{
    // This is 1280 by 768 pixels at 15 twips each. The tree column starts 3690 from the right
    // edge: 19200 - 3690 = 15510.
    const DocumentsPanelLayout l = layOutDocumentsPanel(19200, 11520);
    EXPECT_EQ(l.treeFrame.left, 15510);
    EXPECT_EQ(l.editorFrame.width, 15440);
    EXPECT_EQ(l.document.width, 14680);
    EXPECT_EQ(l.document.height, 9780);
    EXPECT_EQ(l.documentWrapWidth, 14680 - 480);
    EXPECT_EQ(l.formatBar.top, 10660);
    EXPECT_EQ(l.fontList.width, 9370);
    EXPECT_EQ(l.folderList.height, 10620);

    // These distances must not depend on the panel's size, so they are checked at a larger and a
    // smaller one too.
    for (const auto& [w, h] : { std::pair { 19200, 11520 }, { 30000, 16000 }, { 15000, 9000 } }) {
        const DocumentsPanelLayout r = layOutDocumentsPanel(w, h);
        EXPECT_EQ((TwipRect { 0, 0, w, h }), r.panel);
        EXPECT_EQ(r.favourites, r.panel);
        // The strip shares one line, 120 below the buttons; the font list stops 60 short of the sizes.
        EXPECT_EQ(r.fontList.top, r.formatBar.top + 120);
        EXPECT_EQ(r.sizeList.top, r.fontList.top);
        EXPECT_EQ(r.swatch.top, r.fontList.top);
        EXPECT_EQ(r.fontList.left + r.fontList.width, r.sizeList.left - 60);
        EXPECT_EQ(r.closeButton.left + r.closeButton.width, w - 40);
        EXPECT_EQ(r.tree.left, r.treeFrame.left + 300);
        EXPECT_EQ(r.favouritesTree.left, r.favouritesTreeFrame.left + 300);
        EXPECT_EQ(r.treeFrame.left, w - 3690);
        EXPECT_EQ(r.favouritesTreeFrame.left, w - 3690);
        EXPECT_EQ(r, layOutDocumentsPanel(w, h)) << "a second run changes nothing";
    }
}

TEST(DocumentsLayout, ASizeThatWouldBeNegativeKeepsTheStartingOne)
{
    // At 19200 the editor frame is 3760 narrower than the panel; by the same difference a width of
    // 3000 would give -760.
    const DocumentsPanelLayout l = layOutDocumentsPanel(3000, 1200);
    // The tree's column alone is wider than the panel: the editor frame keeps its starting width.
    EXPECT_EQ(l.editorFrame.width, 10080);
    EXPECT_EQ(l.folderFrame.width, 7080);
    // The list is derived from the frame's kept width, 7080 - 760 = 6320, so the rules must run in
    // order.
    EXPECT_EQ(l.folderList.width, 7080 - 760) << "later rules read the kept value";
    EXPECT_EQ(l.document.height, 3495);
    EXPECT_GE(l.tree.height, 0);
}

}
}
