#include "base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TrimsBlanksAtBothEnds)
{
    EXPECT_EQ(base::trimBlanks("  a b \t"), "a b");
    EXPECT_EQ(base::trimBlanks(" \t "), "");
    EXPECT_EQ(base::trimBlanks("x"), "x");
}

TEST(Text, ChangesTheCaseOfWindows1252Letters)
{
    EXPECT_EQ(base::upperCase("\xE9t\xE9 \x9C\xFF\xDF\xF7 1a"), "\xC9T\xC9 \x8C\x9F\xDF\xF7 1A");
    EXPECT_EQ(base::lowerCase("\xC9T\xC9 \x8C\x9F\xD7 Z"), "\xE9t\xE9 \x9C\xFF\xD7 z");
    EXPECT_TRUE(base::equalsIgnoringCase("Fran\xE7" "ais", "FRAN\xC7" "AIS"));
    EXPECT_FALSE(base::equalsIgnoringCase("abc", "abd"));
    EXPECT_FALSE(base::equalsIgnoringCase("abc", "ab"));
}

TEST(Text, SplitsLinesEndedEitherWay)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(base::splitLines(""), Lines {});
    EXPECT_EQ(base::splitLines("a\r\nb\nc"), (Lines { "a", "b", "c" }));
    EXPECT_EQ(base::splitLines("a\r\n\r\n"), (Lines { "a", "" }));
    EXPECT_EQ(base::splitLines("\r\rx\r"), (Lines { "\r\rx" }));
}

}
