#include "kiv/statements/tables/text_lists.h"

#include "base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

using kiv::TextList;

TEST(TextLists, EntriesSortByTheirLowerCaseFormsAndEqualFormsKeepTheirOrder)
{
    struct Case {
        TextList list;
        bool descending;
        TextList sorted;
    };
    const Case cases[] = {
        { { "b", "a", "C", "10", "9", "100", "fin" }, false, { "10", "100", "9", "a", "b", "C", "fin" } },
        { { "b", "a", "C", "10", "9", "100", "fin" }, true, { "C", "b", "a", "9", "100", "10", "fin" } },
        // Forms that are equal stay as they came, either way.
        { { "Lyon", "paris", "LYON", "Paris", "lyon", "" }, false, { "Lyon", "LYON", "lyon", "paris", "Paris", "" } },
        { { "Lyon", "paris", "LYON", "Paris", "lyon", "" }, true, { "paris", "Paris", "Lyon", "LYON", "lyon", "" } },
        // Letters with accents in Windows-1252 sort after the plain ones.
        { { "\xC9t\xE9", "ete", "\xE9T\xC9", "" }, false, { "ete", "\xC9t\xE9", "\xE9T\xC9", "" } },
        { { "seul", "" }, false, { "seul", "" } },
        { {}, false, {} },
    };
    for (const Case& c : cases) {
        TextList list = c.list;
        kiv::sortEntries(list, c.descending);
        EXPECT_EQ(list, c.sorted);
    }

    // A long table: rising order throughout, the end slot left where it was.
    TextList numbers;
    for (int i = 0; i < 20000; ++i)
        numbers.push_back("n" + std::to_string((i * 7919) % 20000));
    numbers.push_back("end");
    kiv::sortEntries(numbers, false);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end() - 1));
    EXPECT_EQ(numbers.back(), "end");
}

// Texts that share long beginnings, differ in case, hold zero bytes or accented
// letters, or run just short of or past a dozen bytes sort as the rule orders them:
// by their lower-case forms byte by byte, equal forms in the order they came.
TEST(TextLists, AnyTextsSortAsTheirLowerCaseFormsCompare)
{
    const std::string pieces[] = { "a", "B", "b", std::string(1, '\0'), "\xC9", "\xE9", "client ", "CLIENT 1", "z" };
    std::srand(11);
    for (int round = 0; round < 200; ++round) {
        TextList list;
        for (int k = 0; k < 40; ++k) {
            std::string text;
            while (std::rand() % 5 != 0)
                text += pieces[static_cast<std::size_t>(std::rand()) % std::size(pieces)];
            list.push_back(text);
        }
        list.push_back("end slot");
        for (const bool descending : { false, true }) {
            TextList expected = list;
            std::stable_sort(expected.begin(), expected.end() - 1, [&](const std::string& a, const std::string& b) {
                return descending ? base::lowerCase(b) < base::lowerCase(a) : base::lowerCase(a) < base::lowerCase(b);
            });
            TextList sorted = list;
            kiv::sortEntries(sorted, descending);
            ASSERT_EQ(sorted, expected) << "round " << round << (descending ? ", falling" : ", rising");
        }
    }
}

}
