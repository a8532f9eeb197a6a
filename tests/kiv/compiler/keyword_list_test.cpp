#include "base/keyword_table.h"
#include "base/opcodes.h"
#include "kiv/compiler/signature_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace kiv;

// A statement line of the keyword list, read again here by its own macros.
struct ListedStatement {
    int number;
    std::string name;
    int opcode;           // kiv::opcode::NAME
    std::string letters;  // empty for a twin
    std::string twinOf;   // the statement whose letters and pairs a twin takes
    bool ownSteps;
};

std::vector<ListedStatement> listedStatements()
{
    return {
#define KIV_FUNCTION(number, name)
#define KIV_STATEMENT(number, name, allowed, listed) { number, #name, opcode::name, allowed, "", false },
#define KIV_TWIN(number, name, other) { number, #name, opcode::name, "", #other, false },
#define KIV_OWN_STEPS(number, name, allowed) { number, #name, opcode::name, allowed, "", true },
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS
    };
}

TEST(KeywordList, EachStatementsNameOpcodeAndSyntaxComeFromItsLine)
{
    const auto statements = listedStatements();
    ASSERT_EQ(statements.size(), static_cast<std::size_t>(LastStatementOpcode - FirstStatementOpcode + 1));
    std::map<std::string, const ListedStatement*> byName;
    for (const ListedStatement& s : statements)
        byName[s.name] = &s;
    for (const ListedStatement& s : statements) {
        EXPECT_EQ(s.opcode, s.number) << s.name;
        EXPECT_EQ(base::defaultKeywordNames()[s.number], s.name) << s.number;
        const StatementSyntax& syntax = statementSyntax(s.number);
        EXPECT_EQ(syntax.ownSteps, s.ownSteps) << s.name;
        if (s.twinOf.empty()) {
            EXPECT_EQ(syntax.allowedLetters, s.letters) << s.name;
            continue;
        }
        ASSERT_TRUE(byName.contains(s.twinOf)) << s.name << " is the twin of " << s.twinOf;
        const ListedStatement& other = *byName.at(s.twinOf);
        EXPECT_TRUE(other.twinOf.empty() && !other.ownSteps) << s.name << " is the twin of " << s.twinOf;
        const StatementSyntax& otherSyntax = statementSyntax(other.number);
        EXPECT_EQ(syntax.allowedLetters, otherSyntax.allowedLetters) << s.name;
        EXPECT_EQ(syntax.pairs.data(), otherSyntax.pairs.data()) << s.name;
    }
}

// Within a line, the letters and the pairs agree: a letter the statement allows compiles with a
// pair (its own or the one for any letter), but for the few that take no arguments and have none,
// and a pair serves a letter it allows, once.
TEST(KeywordList, EachAllowedLetterHasAPairAndEachPairAnAllowedLetter)
{
    const std::map<std::string, std::string> withoutPairs = { { "PAGEPAO", "YZ" } };
    for (const ListedStatement& s : listedStatements()) {
        if (!s.twinOf.empty() || s.ownSteps)
            continue;
        const StatementSyntax& syntax = statementSyntax(s.number);
        std::string paired;
        for (const SignaturePair& pair : syntax.pairs) {
            if (pair.letter == AnyLetter)
                continue;
            EXPECT_NE(s.letters.find(pair.letter), std::string::npos) << s.name << " has a pair for " << pair.letter << ", a letter it does not allow";
            EXPECT_EQ(paired.find(pair.letter), std::string::npos) << s.name << " has two pairs for " << pair.letter;
            paired += pair.letter;
        }
        const auto listed = withoutPairs.find(s.name);
        const std::string unpaired = listed == withoutPairs.end() ? "" : listed->second;
        for (const char letter : s.letters)
            EXPECT_EQ(findSignaturePair(syntax.pairs, letter) != nullptr, unpaired.find(letter) == std::string::npos)
                << s.name << " allows " << letter << (unpaired.find(letter) == std::string::npos ? " with no pair for it" : " with a pair");
    }
}

// A twin is the same control on the other layer (its name with or without the leading F), or one of
// the two pairs of controls that share their statements' arguments.
TEST(KeywordList, ATwinIsItsControlOnTheOtherLayerOrASharedControl)
{
    const std::map<std::string, std::string> shared = {
        { "CASE", "OPTION" }, { "FCASE", "OPTION" }, { "SCROLLV", "SCROLLH" }, { "FSCROLLV", "SCROLLH" },
    };
    for (const ListedStatement& s : listedStatements()) {
        if (s.twinOf.empty())
            continue;
        const bool otherLayer = s.name == "F" + s.twinOf || s.twinOf == "F" + s.name;
        const auto listed = shared.find(s.name);
        EXPECT_TRUE(otherLayer || (listed != shared.end() && listed->second == s.twinOf))
            << s.name << " takes the arguments of " << s.twinOf;
    }
}

TEST(KeywordList, TheFunctionsComeFirstInTheNames)
{
    std::vector<std::string> functions;
#define KIV_FUNCTION(number, name) functions.push_back(#name);
#define KIV_STATEMENT(number, name, allowed, listed)
#define KIV_TWIN(number, name, other)
#define KIV_OWN_STEPS(number, name, allowed)
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS
    ASSERT_EQ(functions.size(), static_cast<std::size_t>(base::LastFunctionKeyword + 1));
    for (std::size_t number = 0; number < functions.size(); ++number)
        EXPECT_EQ(base::defaultKeywordNames()[number], functions[number]) << number;
    EXPECT_EQ(opcode::LABEL, 44);
}

TEST(KeywordList, TheCountsEndWithTheListsLastLine)
{
    const auto statements = listedStatements();
    EXPECT_EQ(statements.front().number, FirstStatementOpcode);
    EXPECT_EQ(statements.back().number, LastStatementOpcode);
    EXPECT_EQ(base::LastStatementKeyword, LastStatementOpcode);
    EXPECT_EQ(base::KeywordCount, LastStatementOpcode + 1);
    EXPECT_EQ(static_cast<int>(base::defaultKeywordNames().size()), base::KeywordCount);
}

}
