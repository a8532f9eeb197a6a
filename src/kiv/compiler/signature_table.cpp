// The option letters and argument signatures of every statement, by opcode, from the keyword list.

#include "kiv/compiler/signature_table.h"

#include <array>

namespace kiv {

namespace {

// The pairs of each statement that has its own, under the statement's name.
#define KIV_FUNCTION(number, name)
#define KIV_STATEMENT(number, name, allowed, listed) constexpr SignaturePair pairs##name[] = { KIV_PAIRS listed };
#define KIV_TWIN(number, name, other)
#define KIV_OWN_STEPS(number, name, letters)
#define KIV_PAIRS(...) __VA_ARGS__
#include "base/keywords.def"
#undef KIV_STATEMENT
#undef KIV_PAIRS

// The letters of each statement that has its own pairs.
#define KIV_STATEMENT(number, name, allowed, listed) constexpr std::string_view letters##name = allowed;
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS

struct ListedSyntax {
    int opcode;
    StatementSyntax syntax;
};

constexpr ListedSyntax listedSyntaxes[] = {
#define KIV_FUNCTION(number, name)
#define KIV_STATEMENT(number, name, allowed, listed) { number, { allowed, pairs##name, false } },
#define KIV_TWIN(number, name, other) { number, { letters##other, pairs##other, false } },
#define KIV_OWN_STEPS(number, name, allowed) { number, { allowed, {}, true } },
#include "base/keywords.def"
#undef KIV_FUNCTION
#undef KIV_STATEMENT
#undef KIV_TWIN
#undef KIV_OWN_STEPS
};

constexpr int statementCount = LastStatementOpcode - FirstStatementOpcode + 1;

constexpr bool listedInOrder()
{
    for (int place = 0; place < static_cast<int>(std::size(listedSyntaxes)); ++place)
        if (listedSyntaxes[place].opcode != FirstStatementOpcode + place)
            return false;
    return std::size(listedSyntaxes) == statementCount;
}

static_assert(listedInOrder(), "base/keywords.def lists the statements once each, in opcode order");

}

const StatementSyntax& statementSyntax(int opcode)
{
    static const StatementSyntax none {};
    if (opcode < FirstStatementOpcode || opcode > LastStatementOpcode)
        return none;
    return listedSyntaxes[opcode - FirstStatementOpcode].syntax;
}

}
