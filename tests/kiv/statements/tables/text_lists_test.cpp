#include "kiv/statements/tables/text_lists.h"

#include <gtest/gtest.h>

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

}
