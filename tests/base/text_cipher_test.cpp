#include "base/text_cipher.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using base::CipherAlphabet;

TEST(TextCipher, TheAlphabetHolds76DistinctCharactersSafeInDataFiles)
{
    EXPECT_EQ(CipherAlphabet.size(), 76u);
    EXPECT_EQ(std::set<char>(CipherAlphabet.begin(), CipherAlphabet.end()).size(), 76u);
    EXPECT_EQ(CipherAlphabet.find_first_of(" \t,\"\r\n"), std::string_view::npos);
    for (const char c : std::string_view("0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        EXPECT_NE(CipherAlphabet.find(c), std::string_view::npos) << c;
}

TEST(TextCipher, SubstitutesByTheClosedForm)
{
    base::TextCipher cipher;
    cipher.setKey(std::string(1, CipherAlphabet[0]));
    EXPECT_EQ(cipher.encrypt(std::string(1, CipherAlphabet[0])), std::string(1, CipherAlphabet[0]));
    EXPECT_EQ(cipher.encrypt(std::string(1, CipherAlphabet[1])), std::string(1, CipherAlphabet[75]));
    cipher.setKey(std::string(1, CipherAlphabet[10]));
    EXPECT_EQ(cipher.encrypt(std::string(1, CipherAlphabet[3])), std::string(1, CipherAlphabet[7]));
    EXPECT_EQ(cipher.encrypt(std::string(1, CipherAlphabet[12])), std::string(1, CipherAlphabet[74]));
    EXPECT_EQ(cipher.encrypt(""), "");
}

TEST(TextCipher, EncipheringTwiceGivesTheTextBack)
{
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        { "BRODIK", "MotDePasse2024" },
        { "TRUMAL", "x" },
        { "5061724839", "un texte plus long que la cl\xE9, avec \"guillemets\"" },
        { "-123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ" },
        { "cl\xE9 avec blancs", "a b c d e f" },
        { "", "sans cl\xE9" },
    };
    for (const auto& c : cases) {
        base::TextCipher cipher;
        cipher.setKey(c.key);
        const auto enciphered = cipher.encrypt(c.text);
        EXPECT_EQ(enciphered.size(), std::string_view(c.text).size()) << c.key;
        EXPECT_EQ(cipher.encrypt(enciphered), c.text) << c.key;
    }
    base::TextCipher cipher;
    cipher.setKey("BRODIK");
    EXPECT_NE(cipher.encrypt("MotDePasse2024"), "MotDePasse2024");
}

TEST(TextCipher, CharactersOutsideTheAlphabetPassUnchanged)
{
    base::TextCipher cipher;
    cipher.setKey("KEY");
    const auto enciphered = cipher.encrypt("a\xE9 b");
    EXPECT_EQ(enciphered[1], '\xE9');
    EXPECT_EQ(enciphered[2], ' ');
    cipher.setKey("");
    EXPECT_EQ(cipher.encrypt("Texte"), "Texte");
}

TEST(TextCipher, AKeyLongerThanTheTextUsesItsStart)
{
    base::TextCipher longKey;
    longKey.setKey("ABCDEFGHIJ");
    base::TextCipher shortKey;
    shortKey.setKey("ABC");
    EXPECT_EQ(longKey.encrypt("xyz"), shortKey.encrypt("xyz"));
}

}
