#pragma once

// The argument grammar of every Kiv statement as data. A signature is a text
// of hexadecimal digits read as tokens: "1abc" a expressions, b texts and c
// variables; "2k" k expressions; "3k" a text argument in mode k; "4kab" one
// variable (k: skip blanks after it, a: must exist, b: kind); "0", any other
// digit or the end of the text ends it.

#include "base/opcodes.h"

#include <span>
#include <string_view>

namespace kiv {

inline constexpr int FirstStatementOpcode = opcode::First;
inline constexpr int LastStatementOpcode = opcode::Last;

// The letter code of a pair that serves every allowed letter not listed before it.
inline constexpr char AnyLetter = 1;

struct SignaturePair {
    char letter;
    std::string_view signature;
};

struct StatementSyntax {
    // The option letters the statement accepts; empty for a statement that
    // takes no letter.
    std::string_view allowedLetters;
    // The pairs in search order; empty for a statement compiled by its own steps.
    std::span<const SignaturePair> pairs;
    bool ownSteps = false;
};

// The syntax of a statement by opcode; an empty syntax outside FirstStatementOpcode to LastStatementOpcode.
const StatementSyntax& statementSyntax(int opcode);

// The first pair whose letter equals letter or is AnyLetter; null for none.
const SignaturePair* findSignaturePair(std::span<const SignaturePair> pairs, char letter);

// The operation letters of string assignments (every letter A to Z is allowed).
std::span<const SignaturePair> stringAssignSignature();

// The characters that end a name, in their fixed order.
inline constexpr std::string_view SeparatorChars = ",=<>)*+/|([]";

// The characters of the operator bytes 0xE0 to 0xEF. The lister writes "<"
// before the entries of 0xE0 and 0xEB and ">" before that of 0xEC.
inline constexpr std::string_view OperatorChars = ">()+-*/=|<>==[],";

}
