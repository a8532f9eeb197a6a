#include "base/plain_letters.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainLetters, WritesEachAccentedOrJoinedLetterPlain)
{
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        { "\xC9T\xC9", "ETE" },                            // ÉTÉ
        { "\xC9t\xE9 No\xEBl.mp3", "Ete Noel.mp3" },       // Été Noël.mp3
        { "\x8C" "uvre \x9C" "uf", "OEuvre oeuf" },        // Œuvre œuf
        { "\xC6sop \xE6 Stra\xDF" "e", "AEsop ae Strasse" }, // Æsop æ Straße
        { "\xC0\xC1\xC2\xC3\xC4\xC5 \xE0\xE1\xE2\xE3\xE4\xE5", "AAAAAA aaaaaa" },
        { "\xC7\xE7 \xD1\xF1 \xD8\xF8 \xDD\xFD\xFF\x9F", "Cc Nn Oo YyyY" },
        { "\xCC\xCD\xCE\xCF \xD2\xD3\xD4\xD5\xD6 \xD9\xDA\xDB\xDC", "IIII OOOOO UUUU" },
        { "\x8A\x9A \x8E\x9E \xD0\xF0 \xDE\xFE", "Ss Zz Dd THth" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::plainLetters(c.text), c.plain) << c.plain;
}

TEST(PlainLetters, LeavesEveryOtherByteAsItIs)
{
    // ASCII, the euro sign, the multiplication and division signs, the guillemets, the degree
    // sign and the undefined codes are no letters.
    const std::string others = "a-Z_0 9.(x)\x80\xD7\xF7\xAB\xBB\xB0\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(base::plainLetters(others), others);
    EXPECT_EQ(base::plainLetters(""), "");
    EXPECT_EQ(base::plainLetters(std::string("\0\xE9", 2)), std::string("\0e", 2));
}

}
