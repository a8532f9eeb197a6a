/*
 * Exercises the operations that count, renumber, copy, move and name pages and layers in a flat
 * list of frames. A frame's place is held in its key, "page:number", so most tests build a list
 * from keys, run an operation and compare the keys afterwards, list order included. Names and
 * captions are derived from the starting keys, which shows where a copied frame came from.
 */
#include "layout/frame_list.h"
#include "layout/layers.h"
#include "layout/pages.h"

#include <gtest/gtest.h>

namespace {

using layout::FrameList;

// Frames with these keys, each named by its key.
FrameList withKeys(std::initializer_list<const char*> keys)
{
    FrameList frames;
    for (const char* key : keys) {
        layout::Frame frame;
        frame.key = key;
        frame.name = base::Text(key);
        // The caption keeps the starting key behind a "c", so "c3:1" still tells the source after
        // a copy has been given a new key and name.
        frame.caption = base::Text(std::string("c") + key);
        frames.push_back(frame);
    }
    return frames;
}

std::vector<std::string> keysOf(const FrameList& frames)
{
    std::vector<std::string> keys;
    for (const auto& frame : frames)
        keys.push_back(frame.key);
    return keys;
}

using Keys = std::vector<std::string>;

TEST(Pages, CensusAndRenumbering)
{
    // Pages 1, 3 and 7 hold frames: three pages, the highest 7. Renumbering closes the gaps, 3 to
    // 2 and 7 to 3, and leaves the frame numbers alone, so "7:4" becomes "3:4". A second run
    // changes nothing.
    FrameList frames = withKeys({ "1:1", "1:2", "3:1", "7:4" });
    EXPECT_EQ(layout::pageCensus(frames).count, 3);
    EXPECT_EQ(layout::pageCensus(frames).highest, 7);
    EXPECT_EQ(layout::frameCensus(frames, 1).count, 2);
    EXPECT_EQ(layout::frameCensus(frames, 7).highest, 4);
    EXPECT_EQ(layout::frameCensus(frames, 2).count, 0);
    EXPECT_EQ(layout::renumberPages(frames), 3);
    EXPECT_EQ(keysOf(frames), (Keys { "1:1", "1:2", "2:1", "3:4" }));
    EXPECT_EQ(layout::renumberPages(frames), 3);
    EXPECT_EQ(keysOf(frames), (Keys { "1:1", "1:2", "2:1", "3:4" }));

    // Frame numbers are replaced by their rank, 2, 4, 9 giving 1, 2, 3, while the frames keep
    // their places in the list; hence the order 1, 3, 2.
    FrameList page5 = withKeys({ "5:2", "5:9", "5:4" });
    EXPECT_EQ(layout::renumberFrames(page5, 5), 3);
    EXPECT_EQ(keysOf(page5), (Keys { "5:1", "5:3", "5:2" }));
    EXPECT_EQ(layout::pageCensus({}).highest, 0);
}

TEST(Pages, AFrameWithoutKeyEndsMostWalks)
{
    // The empty key stands between pages 1 and 2, so a walk that stops there never reaches page 2.
    FrameList frames = withKeys({ "1:1", "", "2:1" });
    EXPECT_EQ(layout::pageCensus(frames).count, 1);
    EXPECT_FALSE(layout::hasPage(frames, 2));
    EXPECT_FALSE(layout::removePage(frames, 2));
    EXPECT_EQ(layout::pageName(frames, 2), "2:1"); // the name lookup passes over it
}

TEST(Pages, RemovingPagesAndFrames)
{
    FrameList frames = withKeys({ "1:1", "2:1", "1:2", "2:2" });
    EXPECT_TRUE(layout::removePage(frames, 1));
    EXPECT_EQ(keysOf(frames), (Keys { "2:1", "2:2" }));
    EXPECT_FALSE(layout::removePage(frames, 4));
    EXPECT_FALSE(layout::removeFrameByKey(frames, 2, 9));
    EXPECT_TRUE(layout::removeFrameByKey(frames, 2, 1));
    EXPECT_TRUE(layout::removePage(frames, 2));
    EXPECT_TRUE(frames.empty());
}

TEST(Pages, CopyInsertAndSwap)
{
    FrameList frames = withKeys({ "1:1", "2:1", "2:3", "4:1" });
    // The copy takes the number after the highest page, 4 + 1 = 5, and is appended; its frames
    // keep their numbers 1 and 3 and their captions but take the new name.
    EXPECT_EQ(layout::copyPage(frames, 2, layout::cloneName(2)), 5);
    EXPECT_EQ(keysOf(frames), (Keys { "1:1", "2:1", "2:3", "4:1", "5:1", "5:3" }));
    EXPECT_EQ(frames[4].name, "Clone : 2");
    EXPECT_EQ(frames[4].caption, "c2:1");
    // Page 3 has no frames: the next number, 6, is still returned, yet the list stays at six
    // frames.
    EXPECT_EQ(layout::copyPage(frames, 3, "x"), 6);
    EXPECT_EQ(frames.size(), 6u);

    FrameList three = withKeys({ "1:1", "2:1", "3:1" });
    // A copy of page 3 is wanted as page 2. Pages from 2 on first move up, 2 to 3 and 3 to 4, then
    // the copy is appended as "2:1". Its caption "c3:1" proves that it came from the old page 3
    // and not from the page that has that number after the shift.
    EXPECT_TRUE(layout::insertPageCopy(three, 3, 2, "copie"));
    EXPECT_EQ(keysOf(three), (Keys { "1:1", "3:1", "4:1", "2:1" }));
    EXPECT_EQ(three[3].caption, "c3:1");
    EXPECT_FALSE(layout::insertPageCopy(three, 1, 9, "x"));
    EXPECT_FALSE(layout::insertPageCopy(three, 1, 1, "x"));

    // Just the page part of the keys is exchanged; frame numbers and list order stay. A page
    // without frames and a page swapped with itself are refused.
    FrameList swap = withKeys({ "1:1", "4:2", "1:3" });
    EXPECT_TRUE(layout::swapPages(swap, 1, 4));
    EXPECT_EQ(keysOf(swap), (Keys { "4:1", "1:2", "4:3" }));
    EXPECT_FALSE(layout::swapPages(swap, 1, 5));
    EXPECT_FALSE(layout::swapPages(swap, 1, 1));
}

TEST(Pages, PagesPastTheTableStayInBounds)
{
    // Page 255 is still counted, 256 and above and negative pages are not: the copy gets 256
    // although page 300 exists. The shift then moves 255 to 256, 300 to 301 and the copy to 257,
    // leaves -2 alone, and no counted page remains.
    FrameList frames = withKeys({ "255:1", "300:1", "-2:1" });
    EXPECT_EQ(layout::copyPage(frames, 255, "x"), 256);
    layout::shiftPagesUp(frames, 255);
    EXPECT_EQ(layout::pageCensus(frames).highest, 0);
    EXPECT_EQ(keysOf(frames), (Keys { "256:1", "301:1", "-2:1", "257:1" }));
    EXPECT_EQ(layout::renumberPages(frames), 0);
}

TEST(Pages, NamesAndCaptions)
{
    FrameList frames = withKeys({ "1:1", "1:2", "3:1", "3:2", "2:5" });
    // The two frames of page 3 differ in name on purpose: reading gives the first one's, setting
    // must reach the second as well.
    frames[2].name = base::Text("a");
    frames[3].name = base::Text("b");
    frames[4].caption = base::Text("Titre");
    EXPECT_EQ(layout::pageName(frames, 3), "a");
    EXPECT_TRUE(layout::setPageName(frames, 3, "plan"));
    EXPECT_EQ(frames[3].name, "plan");
    EXPECT_FALSE(layout::setPageName(frames, 3, ""));
    EXPECT_EQ(layout::findPageByName(frames, "PLAN"), 3);
    // The result is the frame number from the key "2:5", not an index, and the search stays within
    // the page asked for; 0 means not found.
    EXPECT_EQ(layout::findFrameByCaption(frames, 2, "TITRE"), 5);
    EXPECT_EQ(layout::findFrameByCaption(frames, 1, "TITRE"), 0);
    EXPECT_EQ(layout::frameCaption(frames, 9, 9), "");
    EXPECT_FALSE(layout::setFrameCaption(frames, 9, 9, "x"));
    // A frame without a name ends the name search: page 3 is still called "plan" but lies behind
    // the cleared frame.
    frames[0].name.clear();
    EXPECT_EQ(layout::findPageByName(frames, "plan"), 0);

    // With a key held twice, the caption must reach past the first match.
    FrameList twins = withKeys({ "4:1", "4:1" });
    EXPECT_TRUE(layout::setFrameCaption(twins, 4, 1, "z"));
    EXPECT_EQ(twins[1].caption, "z");
}

TEST(Layers, GapsSummariesRemovalAndCopies)
{
    // Page 11 begins with the same digit as page 1, so its layer 9 would change if pages were
    // matched by the start of the key. On page 1 the layers 0, 3, 5 close up to 0, 1, 2.
    FrameList frames = withKeys({ "1:1", "1:2", "1:3", "11:1" });
    frames[0].layer = 0;
    frames[1].layer = 3;
    frames[2].layer = 5;
    frames[3].layer = 9;
    layout::closeLayerGaps(frames, 1);
    EXPECT_EQ(frames[1].layer, 1);
    EXPECT_EQ(frames[2].layer, 2);
    EXPECT_EQ(frames[3].layer, 9);
    const layout::LayerSummary summary = layout::describeLayers(frames, 1);
    EXPECT_EQ(summary.count, 3);
    EXPECT_EQ(summary.lowest, 0);
    EXPECT_EQ(summary.highest, 2);
    EXPECT_EQ(layout::describeLayers(frames, 2).count, 0);
    EXPECT_EQ(layout::countLayerFrames(frames, 1, 0), 1);

    FrameList copies = withKeys({ "2:1", "2:2", "2:4", "1:1", "1:2" });
    copies[3].layer = 6;
    copies[4].layer = 6;
    copies[4].text = base::Text("texte");
    // The two frames of layer 6 on page 1 go to layer 8 of page 2 and take the lowest free numbers
    // there: 3 fills the gap between 2 and 4, then 5 follows.
    layout::copyLayer(copies, 1, 6, 2, 8, " nom ");
    EXPECT_EQ(keysOf(copies), (Keys { "2:1", "2:2", "2:4", "1:1", "1:2", "2:3", "2:5" }));
    EXPECT_EQ(copies[6].layer, 8);
    EXPECT_EQ(copies[6].text, "texte");
    EXPECT_EQ(copies[6].caption, "c1:2");
    layout::removeLayer(copies, 2, 8);
    EXPECT_EQ(copies.size(), 5u);
    layout::removeLayer(copies, 1, 6);
    EXPECT_EQ(keysOf(copies), (Keys { "2:1", "2:2", "2:4" }));
}

}
