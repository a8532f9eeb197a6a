#include "gfx/text/text_wrap.h"

#include <gtest/gtest.h>

namespace {

// Every character, the space included, 10 pixels wide.
struct FixedPitch : gfx::TextMeasurer {
    int width(std::string_view text) const override { return static_cast<int>(text.size()) * 10; }
};

using Lines = std::vector<std::string>;
const FixedPitch pitch;

TEST(TextWrap, ParagraphsThatFitComeBackWhole)
{
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "  a  b ", 100, true), Lines { "  a  b " });
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "x\r\n\r\ny", 100, false), (Lines { "x", "", "y" }));
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "x\r\n", 100, false), (Lines { "x", "" }));
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "", 100, false), Lines { "" });
}

TEST(TextWrap, WordsBreakAtTheLimitAndOnlyBrokenLinesAreJustified)
{
    // "a b" is 30 wide, "a b c" 50.
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "a b c", 40, false), (Lines { "a b", "c" }));
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "a b c", 40, true), (Lines { "a  b", "c" }));
    // A word wider than the limit stands alone, with no empty line before it.
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "abcdef g h", 40, false), (Lines { "abcdef", "g h" }));
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "a abcdef b", 40, false), (Lines { "a", "abcdef", "b" }));
    // A negative limit: a word a line, empty paragraphs dropped.
    EXPECT_EQ(gfx::wrapTextToWidth(pitch, "a b\r\n\r\nc", -1, false), (Lines { "a", "b", "c" }));
}

TEST(TextWrap, JustifyingFillsTheLeftGapsFirst)
{
    EXPECT_EQ(gfx::justifyTextLine(pitch, "a b c d e", 200), "a      b     c   d e");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "a b", 100), "a        b");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "  word  ", 500), "word");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "   ", 500), "");
    EXPECT_EQ(gfx::justifyTextLine(pitch, " a b c ", 30), "a b c");
}

TEST(TextWrap, ASpaceOfNoWidthStillEnds)
{
    struct NoSpace : gfx::TextMeasurer {
        int width(std::string_view text) const override
        {
            int n = 0;
            for (const char c : text)
                n += c == ' ' ? 0 : 10;
            return n;
        }
    } measurer;
    EXPECT_EQ(gfx::justifyTextLine(measurer, "a b", 100), "a  b");
}

}
