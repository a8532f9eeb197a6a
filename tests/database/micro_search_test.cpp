#include "database/micro_search.h"

#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using database::findMicroText;
using database::TextMatch;

// Element 0 is never a record; texts are Windows-1252, written here in UTF-8.
TEST(MicroSearch, FindsTheFirstMatchFromTheStartWithoutRegardToCase)
{
    std::vector<std::string> records;
    for (const char* record : { "Été", "Théâtre Été", "photo", "ŒUVRE Été", "", "PHOTO Été.JPG", "théâtre été" })
        records.push_back(base::fromUtf8(record).bytes());
    struct Case {
        std::int64_t start;
        TextMatch match;
        std::string text;
        std::int64_t found;
    };
    for (const Case& c : {
             Case { 1, TextMatch::Equals, "THÉÂTRE ÉTÉ", 1 },
             Case { 2, TextMatch::Equals, "THÉÂTRE ÉTÉ", 6 },
             Case { 1, TextMatch::Equals, "œuvre été", 3 },
             Case { 1, TextMatch::Equals, "", 4 },
             Case { 1, TextMatch::Equals, "Été", 0 }, // element 0 is not searched
             Case { 1, TextMatch::Equals, "photo ", 0 },
             Case { 1, TextMatch::Holds, "été.jpg", 5 },
             Case { 1, TextMatch::Holds, "ÉTÉ", 1 },
             Case { 2, TextMatch::Holds, "ÉTÉ", 3 },
             Case { 1, TextMatch::Holds, "PHOTO", 2 },
             Case { 1, TextMatch::Holds, "", 1 },
             Case { 5, TextMatch::Holds, "jpgx", 0 },
             Case { 7, TextMatch::Holds, "", 0 }, // past the last record
             Case { 1, TextMatch::Differs, "théâtre ÉTÉ", 2 },
             Case { 6, TextMatch::Differs, "THÉÂTRE été", 0 },
         })
        EXPECT_EQ(findMicroText(records, c.start, c.match, base::fromUtf8(c.text)), c.found)
            << static_cast<int>(c.match) << " " << c.text << " from " << c.start;
    EXPECT_EQ(findMicroText({}, 1, TextMatch::Holds, ""), 0);
}
