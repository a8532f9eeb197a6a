/*
 * Checks how NumberToWords spells whole amounts in French, with the words looked up by number
 * through a callback into the fake host.
 */
#include "assembler.h"

#include "kiv/engine/french_words.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

TEST(FrenchWords, NumbersReadTheFrenchWay)
{
    const test::FakeHost host;
    // The callback holds host by reference, so host must live as long as it is used.
    const auto texts = [&](int n) { return host.languageText(n); };
    struct Case { double value; const char* words; };
    // Each word brings its own trailing space. A single thousand, million or millard drops the
    // "un", and fractions are cut, so 12.9 reads as 12. Zero, negative numbers and 1e15 give empty
    // text. Thousands of millards are spelled as a number before the word: 1500000000000 is 1500
    // millard.
    const Case cases[] = {
        { 0, "" }, { 1, "un " }, { 10, "dix " }, { 17, "dix-sept " }, { 21, "vingt un " }, { 70, "soixante dix " },
        { 77, "soixante dix-sept " }, { 80, "quatre-vingt " }, { 90, "quatre-vingt dix " }, { 91, "quatre-vingt onze " },
        { 99, "quatre-vingt dix-neuf " }, { 100, "cent " }, { 101, "cent un " }, { 180, "cent quatre-vingt " },
        { 200, "deux cent " }, { 1000, "mille " }, { 1001, "mille un " }, { 1100, "mille cent " },
        { 12000, "douze mille " }, { 21000, "vingt un mille " }, { 101000, "cent un mille " },
        { 1000000, "million " }, { 1000005, "million cinq " }, { 2000000, "deux million " },
        { 1000000000, "millard " }, { 12.9, "douze " },
        { 2000000000000, "deux mille millard " },
        { 1500000000000, "mille cinq cent millard " },
        { 123456789012345, "cent vingt trois mille quatre cent cinquante six millard sept cent quatre-vingt neuf "
                           "million douze mille trois cent quarante cinq " },
        { 1e15, "" }, { -5, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToWords(c.value, texts), c.words) << c.value;
}

} // namespace
