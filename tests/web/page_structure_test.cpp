// The page structure tree built from a document and its frames, and the
// cache folder rule of the cache finder.

#include "web/cache_list.h"
#include "web/page_structure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Makes a document that could be read, its address and source derived from the title so that a
// text found in the tree shows which document it came from. The frames are taken by value and
// moved in.
web::PageDocument document(const std::string& title, std::vector<web::PageDocument> frames = {})
{
    return { true, base::Text(title), base::Text("http://serveur/" + title), base::Text("<html>" + title + "</html>"), std::move(frames) };
}

web::PageStructure build(const web::PageDocument& page)
{
    return web::buildPageStructure(page, "Page principale", "Titre", "Frame", "Adresse");
}

// Collects the children of one node in the order the tree lists them, so the tests check order as
// well as presence. An empty parent gives the roots.
std::vector<base::Text> keysUnder(const web::PageStructure& structure, base::TextView parent)
{
    std::vector<base::Text> keys;
    for (const auto& node : structure.nodes)
        if (node.parent == parent)
            keys.push_back(node.key);
    return keys;
}

std::vector<base::Text> keyList(std::initializer_list<const char*> keys)
{
    return std::vector<base::Text>(keys.begin(), keys.end());
}

TEST(PageStructure, APageWithoutFramesHasOneRootWithThreeTexts)
{
    const auto structure = build(document("seule"));
    EXPECT_EQ(keysUnder(structure, ""), keyList({ "PP" }));
    // A child's key is its parent's key with a letter added: T for the title, U for the address, H
    // for the source.
    EXPECT_EQ(keysUnder(structure, "PP"), keyList({ "PPT", "PPU", "PPH" }));
    EXPECT_EQ(structure.texts.at(base::Text("PPT")), "seule");
    EXPECT_EQ(structure.texts.at(base::Text("PPU")), "http://serveur/seule");
    EXPECT_EQ(structure.texts.at(base::Text("PPH")), "<html>seule</html>");
    // The root groups its children and has no text of its own.
    EXPECT_FALSE(structure.texts.contains(base::Text("PP")));
    EXPECT_TRUE(structure.nodes[0].expanded);
}

TEST(PageStructure, FramesNestDepthFirstAndASecondKeyIsDropped)
{
    // Frame 1 holds frames 0 to 12, frame 11 frames 0 to 2: frame 2 of frame 11
    // would be F112 again, already taken by frame 12 of frame 1, met first.
    std::vector<web::PageDocument> ofOne;
    for (int i = 0; i <= 12; ++i)
        ofOne.push_back(document("un-" + std::to_string(i)));
    web::PageDocument other; // another site: nothing can be read
    other.frames = { document("hors") };
    // Frame 0 is the unreadable one and frame 1 the one with thirteen frames. Frames 2 to 11
    // follow, so a position in the vector equals the frame's number.
    std::vector<web::PageDocument> frames { other, document("un", ofOne) };
    for (int i = 2; i <= 11; ++i)
        frames.push_back(document("page-" + std::to_string(i)));
    frames[11].frames = { document("a"), document("b"), document("c") };
    const auto structure = build(document("page", frames));

    EXPECT_EQ(keysUnder(structure, ""), keyList({ "PP", "FP" }));
    // Frames 10 and 11 of the page are F10 and F11 again, taken by frames 0 and 1 of frame 1.
    EXPECT_EQ(keysUnder(structure, "FP").size(), 10u);
    EXPECT_EQ(keysUnder(structure, "F0"), keyList({ "F0T", "F0U", "F0H" })) << "an unread frame keeps its nodes";
    EXPECT_FALSE(structure.texts.contains(base::Text("F0T")));
    EXPECT_TRUE(keysUnder(structure, "F00").empty()) << "and its frames are not walked";
    const auto underOne = keysUnder(structure, "F1");
    // The three texts come first, then the thirteen frames, so position 3 is the first frame.
    ASSERT_EQ(underOne.size(), 3u + 13u);
    EXPECT_EQ(underOne[3], "F10");
    EXPECT_EQ(structure.texts.at(base::Text("F112T")), "un-12");
    // F11 belongs to frame 1 of frame 1. Frame 11 of the page lost that key, and its own frames
    // must not turn up here either.
    EXPECT_EQ(keysUnder(structure, "F11"), keyList({ "F11T", "F11U", "F11H" }));
    EXPECT_EQ(structure.texts.at(base::Text("F11T")), "un-1");
    EXPECT_EQ(keysUnder(structure, "F112"), keyList({ "F112T", "F112U", "F112H" }));
    // F110 is frame 10 of frame 1: the parent's key F1 followed by the number.
    const auto deep = std::find_if(structure.nodes.begin(), structure.nodes.end(), [](const auto& n) { return n.key == "F110"; });
    ASSERT_NE(deep, structure.nodes.end());
    EXPECT_EQ(deep->text, "FRAME(110)");
}

TEST(CacheFolders, TheMarkerEndsThePathOrTheCharacterBeforeIt)
{
    // One character may follow the marker, whatever it is: "cache/" and "cookiesx" are taken,
    // while "cookiesxy" has two and is not. An empty path is not taken.
    const struct {
        const char* path;
        bool taken;
    } cases[] = {
        { "cache", true }, { "code cache", true }, { "cache/", true }, { "cache/cache_data", false },
        { "cookies", true }, { "cookiesx", true }, { "cookiesxy", false }, { "cache/cookies", false },
        { "local storage", false }, { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(web::isCacheFolderPath(base::Text(c.path)), c.taken) << c.path;
}

}
