/*
 * Compares htmlValue with a table of inputs and the exact text expected for each.
 */
#include "base/html_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlText, KeepsPlainValuesAndEscapesWhatEndsOrOpensMarkup)
{
    const std::pair<const char*, const char*> cases[] = {
        { "400", "400" },
        { "50%", "50%" },
        { "fond.jpg", "fond.jpg" },
        { "*", "*" },
        { "", "" },
        { "a b", "a&#32;b" },
        { "1 onclick=alert(1)", "1&#32;onclick&#61;alert(1)" },
        { "x'><script>", "x&#39;&gt;&lt;script&gt;" },
        { "\"&`", "&quot;&amp;&#96;" },
        { "\xE9t\xE9", "\xE9t\xE9" },
    };
    // The accented pair holds lone E9 bytes, which must pass through unchanged.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(base::htmlValue(text), expected) << text;
}

}
