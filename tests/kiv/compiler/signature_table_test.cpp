/*
 * Checks the tables that tell the compiler which letters a statement accepts and which arguments
 * follow each letter. A lookup goes from the opcode to its syntax, then from the letter to a
 * signature, a string of digit tokens. One test walks the whole opcode range and checks the form
 * of the entries, while the others compare chosen entries with exact values or with each other.
 * String assignments have a table of their own.
 */
#include "kiv/compiler/signature_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace kiv;

// A letter without a pair gives a null pointer, turned here into a text that a case can expect and
// a failure can print.
std::string signatureOf(int opcode, char letter)
{
    const SignaturePair* pair = findSignaturePair(statementSyntax(opcode).pairs, letter);
    return pair ? std::string(pair->signature) : std::string("<none>");
}

// Walks a signature the way the argument compiler does; false on a token the
// language tables never use.
bool usesKnownTokens(std::string_view signature)
{
    size_t p = 0;
    // Tokens differ in length, so the position moves by two or four characters. For example
    // `22410031310` splits into 22, 4100, 31, 31 and 0.
    while (p < signature.size()) {
        const char kind = signature[p];
        if (kind == '2') {
            if (p + 1 >= signature.size() || signature[p + 1] < '1' || signature[p + 1] > '9')
                return false;
            p += 2;
        } else if (kind == '3') {
            if (p + 1 >= signature.size() || signature[p + 1] != '1')
                return false;
            p += 2;
        } else if (kind == '4') {
            // Near the end of the signature substr returns fewer than four characters, which match
            // neither token, so a cut token is refused.
            const std::string_view token = signature.substr(p, 4);
            if (token != "4100" && token != "4200")
                return false;
            p += 4;
        } else {
            // A 0 in token position ends the walk, and characters after it are not looked at.
            // Another character here makes the signature unknown.
            return kind == '0';
        }
    }
    // Running out of characters is accepted too: `2141004100` is 21, 4100, 4100 with no closing 0.
    return true;
}

TEST(SignatureTable, EveryStatementHasItsSyntax)
{
    // These statements are flagged as having steps of their own and are left out of the signature
    // checks. The flag is compared for each opcode, so a change in the table must be made here as
    // well.
    const std::set<int> ownSteps = { 31, 33, 34, 36, 37, 111, 113, 142, 147 };
    int withSignature = 0;
    for (int opcode = FirstStatementOpcode; opcode <= LastStatementOpcode; ++opcode) {
        const StatementSyntax& syntax = statementSyntax(opcode);
        EXPECT_EQ(syntax.ownSteps, ownSteps.contains(opcode)) << opcode;
        if (syntax.ownSteps)
            continue;
        ++withSignature;
        ASSERT_FALSE(syntax.pairs.empty()) << opcode;
        for (const SignaturePair& pair : syntax.pairs) {
            EXPECT_TRUE(usesKnownTokens(pair.signature)) << opcode << " " << pair.letter << " " << pair.signature;
            // The AnyLetter pair stands for no particular letter, so it cannot be looked up among
            // the allowed ones.
            if (pair.letter != AnyLetter) {
                EXPECT_NE(syntax.allowedLetters.find(pair.letter), std::string_view::npos) << opcode << " " << pair.letter;
            }
        }
    }
    // Also catches an opcode in the set above that lies outside the range, since the loop would
    // never meet it.
    EXPECT_EQ(withSignature, LastStatementOpcode - FirstStatementOpcode + 1 - static_cast<int>(ownSteps.size()));
    // Opcodes 30 and LastStatementOpcode + 1 still return a syntax that can be read, with nothing
    // in the member checked.
    EXPECT_TRUE(statementSyntax(30).allowedLetters.empty());
    EXPECT_TRUE(statementSyntax(LastStatementOpcode + 1).pairs.empty());
}

TEST(SignatureTable, LettersAndSignatures)
{
    struct Case {
        int opcode;
        char letter;
        const char* signature;
    };
    // Being allowed does not give a letter a signature: 158 allows all letters from A to Z, yet
    // has no pair for Y.
    const Case cases[] = {
        { 32, 'A', "41000" }, { 32, 'B', "0" }, { 32, 'I', "210" }, { 32, 'M', "210" }, { 32, 'C', "210" },
        { 35, 'B', "220" }, { 47, 'B', "21310" }, { 66, 'H', "2141004100" }, { 67, 'H', "2141004100" },
        { 90, 'D', "0" }, { 90, 'M', "22314100" }, { 90, 'O', "230" }, { 114, 'Z', "31310" },
        { 120, 'D', "220" }, { 120, 'G', "21310" }, { 129, 'C', "250" }, { 130, 'C', "240" },
        { 130, 'I', "0" }, { 158, 'X', "313142000" }, { 158, 'Y', "<none>" }, { 162, 'F', "22410031310" },
        { 204, 'C', "2141004100410041000" }, { 235, 'A', "260" }, { 61, 'P', "2241000" }, { 194, 'B', "2231230" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(signatureOf(c.opcode, c.letter), c.signature) << c.opcode << " " << c.letter;
}

TEST(SignatureTable, AllowedLetters)
{
    EXPECT_EQ(statementSyntax(32).allowedLetters, "ABCIM");
    EXPECT_EQ(statementSyntax(35).allowedLetters, "AB");
    EXPECT_EQ(statementSyntax(158).allowedLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(statementSyntax(33).allowedLetters, "ABCD");
    // The order of the letters is part of the comparison, and it need not be alphabetical.
    // Statements with steps of their own can have letters too, as 33, 36 and 142 do.
    EXPECT_EQ(statementSyntax(36).allowedLetters, "TUFDSVWE");
    EXPECT_EQ(statementSyntax(31).allowedLetters, "");
    EXPECT_EQ(statementSyntax(142).allowedLetters, "ABCDEFG");
}

TEST(SignatureTable, TwinsHoldEqualPairs)
{
    // Pairs are compared position by position, so their order must match as well. Opcode 201
    // appears twice, which ties 66, 201 and 202 together.
    const std::pair<int, int> twins[] = { { 161, 162 }, { 132, 204 }, { 76, 77 }, { 66, 201 }, { 201, 202 },
        { 42, 199 }, { 151, 228 }, { 195, 196 }, { 187, 188 }, { 189, 190 }, { 226, 227 } };
    for (const auto& [first, second] : twins) {
        const auto a = statementSyntax(first).pairs;
        const auto b = statementSyntax(second).pairs;
        ASSERT_EQ(a.size(), b.size()) << first << " " << second;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].letter, b[i].letter);
            EXPECT_EQ(a[i].signature, b[i].signature);
        }
    }
}

TEST(SignatureTable, StringAssignments)
{
    const auto pairs = stringAssignSignature();
    // Reads the pair without testing for null, so it serves only letters that the table holds.
    const auto signature = [&](char letter) { return std::string(findSignaturePair(pairs, letter)->signature); };
    EXPECT_EQ(signature('S'), "21310");
    EXPECT_EQ(signature('T'), "210");
    EXPECT_EQ(signature('F'), "220");
    EXPECT_EQ(signature('E'), "0");
    EXPECT_EQ(signature('R'), "21312141000");
    EXPECT_EQ(pairs.back().letter, AnyLetter);
}

}
