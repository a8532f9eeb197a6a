#include "base/windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EveryByteRoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(base::utf8ToWindows1252(base::windows1252ToUtf8(all)), all);
}

TEST(Windows1252, MapsTheHighControlRange)
{
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    const Case cases[] = {
        { 0x80, 0x20AC }, { 0x85, 0x2026 }, { 0x8C, 0x0152 }, { 0x92, 0x2019 },
        { 0x9C, 0x0153 }, { 0x9F, 0x0178 }, { 0x81, 0x0081 }, { 0xE9, 0x00E9 }, { 0x41, 0x41 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::windows1252ToCodePoint(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(base::codePointToWindows1252(c.codePoint)), c.byte) << int(c.byte);
    }
}

TEST(Windows1252, ConvertsFrenchText)
{
    EXPECT_EQ(base::windows1252ToUtf8("d\xE9j\xE0 \x80"), "d\u00e9j\u00e0 \u20ac");
    EXPECT_EQ(base::utf8ToWindows1252("\u0153uvre \u2014 \u00e7a"), "\x9Cuvre \x97 \xE7" "a");
}

TEST(Windows1252, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    EXPECT_EQ(base::utf8ToWindows1252("\u4e2d"), "?");
    EXPECT_EQ(base::utf8ToWindows1252("a\xC3"), "a?");
    EXPECT_EQ(base::utf8ToWindows1252("\xFF" "b"), "?b");
}

}
