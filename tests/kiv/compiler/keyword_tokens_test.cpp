/*
 * Exercises the two passes that swap statement keywords for their stored numbers and back, such as
 * `PAGE(` and `#43#(`. Both passes edit a string in place, so the two helpers take the text by
 * value and return the edited copy.
 */
#include "kiv/compiler/keyword_tokens.h"

#include "base/keyword_table.h"

#include <gtest/gtest.h>

namespace {

std::string toNumbers(std::string text, const base::KeywordTable& keywords = {})
{
    kiv::keywordNamesToNumbers(text, keywords);
    return text;
}

std::string toNames(std::string text, const base::KeywordTable& keywords = {})
{
    kiv::keywordNumbersToNames(text, keywords);
    return text;
}

TEST(KeywordTokens, NamesBecomeNumbersAfterABoundary)
{
    // The swap needs the exact upper-case name directly before its parenthesis, so `page(` and
    // `PAGE (` stay. The name must also follow the start of the text, a line end, a tab or a
    // space: `un PAGE(x)` changes even inside a message, `,PAGE(` does not.
    const std::pair<const char*, const char*> cases[] = {
        { "\tPAGE(A,1152,700)\r\n", "\t#43#(A,1152,700)\r\n" },
        { "!\r\nPAGE(A)\r\n FLABEL(B)\r\n", "!\r\n#43#(A)\r\n #86#(B)\r\n" },
        { "PAGE(A)\r\n", "#43#(A)\r\n" },
        { "x$(A,PAGE(A))\r\n", "x$(A,PAGE(A))\r\n" },
        { "\tpage(A)\r\n", "\tpage(A)\r\n" },
        { "MESSAGE(A,un PAGE(x))\r\n", "#41#(A,un #43#(x))\r\n" },
        { "\tPAGE (A)\r\n", "\tPAGE (A)\r\n" },
        { "\tSIN(x)\r\n", "\tSIN(x)\r\n" },
    };
    for (const auto& [source, stored] : cases)
        EXPECT_EQ(toNumbers(source), stored) << source;
}

TEST(KeywordTokens, NumbersBecomeNamesWherever)
{
    const std::string pastTheList = "#" + std::to_string(base::LastStatementKeyword + 1) + "#(";
    // No boundary is needed on the way back: `ab#43#(` gives `abPAGE(`. A number past the
    // statement keywords, a leading zero or a missing parenthesis leaves the text alone.
    const std::pair<std::string, std::string> cases[] = {
        { "\t#43#(A,1)\r\n", "\tPAGE(A,1)\r\n" },
        { "x$(A,ab#43#()\r\n", "x$(A,abPAGE()\r\n" },
        { "#31#(1)#235#(A)", "BLOC(1)CALCULATRICE(A)" },
        { "#5#( " + pastTheList + " #043#( #43#", "#5#( " + pastTheList + " #043#( #43#" },
    };
    for (const auto& [stored, source] : cases)
        EXPECT_EQ(toNames(stored), source) << stored;
}

TEST(KeywordTokens, RenamedKeywordsFollowTheStoredProgram)
{
    const std::string source = "!\tKIV\r\n\tPAGE(A,1)\r\nREPETE(I,3)\r\n";
    const std::string stored = toNumbers(source);
    EXPECT_EQ(toNames(stored), source);

    base::KeywordTable renamed;
    renamed.setName(43, "SEITE");
    EXPECT_EQ(toNames(stored, renamed), "!\tKIV\r\n\tSEITE(A,1)\r\nREPETE(I,3)\r\n");
}

TEST(KeywordTokens, ADuplicatedNameIsStoredUnderTheLowerNumber)
{
    base::KeywordTable keywords;
    // Number 43 keeps its name PAGE, so two numbers now share it.
    keywords.setName(200, "PAGE");
    EXPECT_EQ(toNumbers("\tPAGE(A)\r\n", keywords), "\t#43#(A)\r\n");
}

}
