/*
 * Checks wrapTextToWidth and justifyTextLine with measurers simple enough to work out each width
 * by hand. Wrapping splits the text at line breaks, then breaks paragraphs wider than the limit
 * between words; justifying adds spaces to the gaps until the line reaches the width.
 */
#include "gfx/text/text_wrap.h"

#include <gtest/gtest.h>

namespace {

// Every character, the space included, 10 pixels wide.
struct FixedPitch : gfx::TextMeasurer {
    // Counts bytes, which equals characters only for plain text like that used here.
    int width(base::TextView text) const override { return static_cast<int>(text.bytes().size()) * 10; }
};

using Lines = std::vector<std::string>;
const FixedPitch pitch;

// Turns the lines into plain strings, so whole lists can be compared and printed.
Lines wrapped(const gfx::TextMeasurer& measurer, base::TextView text, int limit, bool justify)
{
    Lines lines;
    for (const base::Text& line : gfx::wrapTextToWidth(measurer, text, limit, justify))
        lines.push_back(line.bytes());
    return lines;
}

TEST(TextWrap, ParagraphsThatFitComeBackWhole)
{
    // 7 characters are 70 wide and fit, so even with justify on the spaces stay untouched.
    EXPECT_EQ(wrapped(pitch, "  a  b ", 100, true), Lines { "  a  b " });
    EXPECT_EQ(wrapped(pitch, "x\r\n\r\ny", 100, false), (Lines { "x", "", "y" }));
    // A break at the end opens one more, empty line.
    EXPECT_EQ(wrapped(pitch, "x\r\n", 100, false), (Lines { "x", "" }));
    EXPECT_EQ(wrapped(pitch, "", 100, false), Lines { "" });
}

TEST(TextWrap, WordsBreakAtTheLimitAndOnlyBrokenLinesAreJustified)
{
    // "a b" is 30 wide, "a b c" 50.
    EXPECT_EQ(wrapped(pitch, "a b c", 40, false), (Lines { "a b", "c" }));
    // "a b" is 30 wide and takes one more space to reach 40; the paragraph's last line stays as it
    // is.
    EXPECT_EQ(wrapped(pitch, "a b c", 40, true), (Lines { "a  b", "c" }));
    // A word wider than the limit stands alone, with no empty line before it.
    EXPECT_EQ(wrapped(pitch, "abcdef g h", 40, false), (Lines { "abcdef", "g h" }));
    EXPECT_EQ(wrapped(pitch, "a abcdef b", 40, false), (Lines { "a", "abcdef", "b" }));
    // A negative limit: a word a line, empty paragraphs dropped.
    EXPECT_EQ(wrapped(pitch, "a b\r\n\r\nc", -1, false), (Lines { "a", "b", "c" }));
}

TEST(TextWrap, JustifyingFillsTheLeftGapsFirst)
{
    // 90 wide at first, so 11 spaces are added to the 4 present: gaps of 6, 5, 3 and 1, 20
    // characters in all.
    EXPECT_EQ(gfx::justifyTextLine(pitch, "a b c d e", 200), "a      b     c   d e");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "a b", 100), "a        b");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "  word  ", 500), "word");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "   ", 500), "");
    // Already 50 wide without its outer spaces: it is trimmed, but neither widened nor cut.
    EXPECT_EQ(gfx::justifyTextLine(pitch, " a b c ", 30), "a b c");
}

TEST(TextWrap, ASpaceOfNoWidthStillEnds)
{
    struct NoSpace : gfx::TextMeasurer {
        int width(base::TextView text) const override
        {
            int n = 0;
            for (const char c : text.bytes())
                n += c == ' ' ? 0 : 10;
            return n;
        }
    } measurer;
    // The text stays 20 wide however many spaces go in, so reaching 100 cannot be what ends the
    // filling; it stops after one added space.
    EXPECT_EQ(gfx::justifyTextLine(measurer, "a b", 100), "a  b");
}

TEST(TextWrap, LaidOutLinesOfPageFrames)
{
    EXPECT_EQ(wrapped(pitch, "a  b", 100, true), (Lines { "a  b" }));
    // A line exactly as wide as the limit still fits.
    EXPECT_EQ(wrapped(pitch, "a b c", 30, false), (Lines { "a b", "c" }));
    EXPECT_EQ(wrapped(pitch, "xxxxxx a b", 30, false), (Lines { "xxxxxx", "a b" }));
    EXPECT_EQ(wrapped(pitch, "a xxxxxx b", 30, false), (Lines { "a", "xxxxxx", "b" }));
    const std::string gaps = "a" + std::string(6, ' ') + "b" + std::string(5, ' ') + "c" + std::string(3, ' ') + "d e";
    EXPECT_EQ(gfx::justifyTextLine(pitch, "a b c d e", 200), base::TextView(gaps));
    EXPECT_EQ(gfx::justifyTextLine(pitch, "  mot  ", 500), "mot");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "    ", 500), "");
    EXPECT_EQ(gfx::justifyTextLine(pitch, "a b", 100).bytes(), "a" + std::string(8, ' ') + "b");
    EXPECT_EQ(gfx::justifyTextLine(pitch, " a b ", 20), "a b");
}

}
