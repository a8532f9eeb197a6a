/*
 * Checks the wrapping and justifying functions that take plain strings and a width function as
 * their last argument; at ten pixels a character, every expected line can be counted by hand.
 */
#include "gfx/text_wrapping.h"

#include <gtest/gtest.h>

namespace {

// Every character, the space included, 10 pixels wide.
int tenEach(std::string_view text)
{
    return static_cast<int>(text.size()) * 10;
}

using Lines = std::vector<std::string>;

TEST(TextWrapping, ParagraphsAndWordsWrapToTheLimit)
{
    EXPECT_EQ(gfx::wrapTextToWidth("a  b", 100, true, tenEach), (Lines { "a  b" }));
    EXPECT_EQ(gfx::wrapTextToWidth("a b c", 30, false, tenEach), (Lines { "a b", "c" }));
    // "a b" is 30 wide, so one added space fills the 40; the last line is not justified.
    EXPECT_EQ(gfx::wrapTextToWidth("a b c", 40, true, tenEach), (Lines { "a  b", "c" }));
    EXPECT_EQ(gfx::wrapTextToWidth("xxxxxx a b", 30, false, tenEach), (Lines { "xxxxxx", "a b" }));
    EXPECT_EQ(gfx::wrapTextToWidth("a xxxxxx b", 30, false, tenEach), (Lines { "a", "xxxxxx", "b" }));
    EXPECT_EQ(gfx::wrapTextToWidth("x\r\n\r\ny", 1000, false, tenEach), (Lines { "x", "", "y" }));
    EXPECT_EQ(gfx::wrapTextToWidth("x\r\n", 1000, false, tenEach), (Lines { "x", "" }));
    // With a negative limit no word fits beside another, and the empty paragraph vanishes, while
    // the wide limit above keeps it.
    EXPECT_EQ(gfx::wrapTextToWidth("a b\r\n\r\nc", -1, false, tenEach), (Lines { "a", "b", "c" }));
    EXPECT_EQ(gfx::wrapTextToWidth("", 10, false, tenEach), (Lines { "" }));
}

TEST(TextWrapping, JustifyingWidensTheLeftGapsFirst)
{
    // 6 + 5 + 3 + 1 spaces and 5 letters make 20 characters, exactly 200 wide.
    const std::string gaps = "a" + std::string(6, ' ') + "b" + std::string(5, ' ') + "c" + std::string(3, ' ') + "d e";
    EXPECT_EQ(gfx::justifyTextLine("a b c d e", 200, tenEach), gaps);
    EXPECT_EQ(gfx::justifyTextLine("  mot  ", 500, tenEach), "mot");
    EXPECT_EQ(gfx::justifyTextLine("    ", 500, tenEach), "");
    EXPECT_EQ(gfx::justifyTextLine("a b", 100, tenEach), "a" + std::string(8, ' ') + "b");
    // The trimmed text is 30 wide, over the 20 asked for, and comes back uncut.
    EXPECT_EQ(gfx::justifyTextLine(" a b ", 20, tenEach), "a b");
}

}
