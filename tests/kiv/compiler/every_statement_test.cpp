/*
 * Walks the opcode range and, for every statement without its own steps, compiles one generated
 * line per allowed letter. The letter's signature drives argumentsFor(), which writes the source
 * arguments and the bytes they should become side by side. Each line is then checked twice: its
 * compiled bytes against the generated ones, and its listing against the source text.
 */
#include "compiler_fixture.h"

#include "kiv/compiler/lister.h"

#include <gtest/gtest.h>

namespace {

using namespace kiv;
using namespace kiv::test;

struct Generated {
    std::string arguments; // ",1,t,v1" as written after the letter
    Bytes operands;        // what they compile to
};

// Arguments for a signature: a number for each expression, a text for each
// text argument and a new variable for each variable.
Generated argumentsFor(std::string_view signature)
{
    Generated generated;
    int number = 0;
    int variableCount = 0;
    // For example "2231" gives ",1,2,t2": two numbers, then a text named after the last number.
    // The digit after '3' is skipped.
    for (size_t p = 0; p < signature.size();) {
        const char kind = signature[p];
        if (kind == '2') {
            const int count = signature[p + 1] - '0';
            for (int i = 0; i < count; ++i) {
                ++number;
                generated.arguments += "," + std::to_string(number);
                generated.operands = generated.operands + ByteList().number(number).bytes;
            }
            p += 2;
        } else if (kind == '3') {
            generated.arguments += ",t" + std::to_string(number);
            generated.operands = generated.operands + ByteList().text("\xF6t" + std::to_string(number)).bytes + Bytes({ 0 });
            p += 2;
        } else if (kind == '4') {
            ++variableCount;
            // The trailing x keeps the name ordinary: a plain v1 would compile to AF 1 instead of
            // F0 and a table number.
            generated.arguments += ",v" + std::to_string(variableCount) + "x";
            generated.operands = generated.operands + Bytes({ 0xF0, static_cast<std::uint8_t>(variableCount) });
            p += 4;
        } else {
            break;
        }
    }
    return generated;
}

TEST(EveryStatement, CompilesEachLetterBySignatureAndListsBack)
{
    int lines = 0;
    for (int opcode = FirstStatementOpcode; opcode <= LastStatementOpcode; ++opcode) {
        const StatementSyntax& syntax = statementSyntax(opcode);
        if (syntax.ownSteps)
            continue;
        for (const char letter : syntax.allowedLetters) {
            const SignaturePair* pair = findSignaturePair(syntax.pairs, letter);
            // A letter without a pair gets "0", which ends the loop at once and leaves no
            // arguments.
            const Generated generated = argumentsFor(pair ? pair->signature : "0");
            // A new fixture per line makes variable numbers start at 1, as argumentsFor() assumes.
            CompilerFixture f;
            const std::string line = f.keywords.name(opcode) + "(" + letter + generated.arguments + ")";
            const Bytes body = f.body(line);
            const Bytes payload = Bytes({ static_cast<std::uint8_t>(letter) }) + generated.operands;
            // A lower bound, because an end byte follows only when the payload does not already
            // end in 0. It also stops a failed compile, whose body is empty, from being indexed.
            ASSERT_GE(body.size(), 4 + payload.size()) << line;
            EXPECT_EQ(body[0], 0xFF) << line;
            EXPECT_EQ(body[1], opcode) << line;
            EXPECT_EQ(body[2] | (body[3] << 8), static_cast<int>(payload.size())) << line;
            EXPECT_EQ(Bytes(body.begin() + 4, body.begin() + 4 + static_cast<std::ptrdiff_t>(payload.size())), payload) << line;
            // Reads the procedure installed under key 10, the key of block 1.
            EXPECT_EQ(listProcedure(f.memory, f.keywords, 10).text, line + "\r\n");
            ++lines;
        }
        CompilerFixture f;
        EXPECT_EQ(f.compile(f.keywords.name(opcode) + "(0)").error, 3) << opcode;
    }
    // Guards against a table so empty that the loops check next to nothing.
    EXPECT_GT(lines, 3000);
}

}
