/*
 * Holds the operand signatures of string assignments by operation letter, and the search that
 * picks a signature from this or another pair table.
 */
#include "kiv/compiler/signature_table.h"

namespace kiv {

namespace {

// I, J and X are compiled by the block compiler itself and never looked up here.
constexpr SignaturePair pairsStringAssign[] = {
    {'S', "21310"}, {'Q', "210"}, {'P', "210"}, {'O', "2141000"}, {'B', "220"}, {'E', "0"},
    {'H', "31310"}, {'K', "210"}, {'G', "41000"}, {'M', "0"}, {'N', "0"}, {'A', "210"},
    {'L', "41000"}, {'V', "41000"}, {'C', "213141000"}, {'R', "21312141000"}, {'D', "21312141000"},
    {'W', "0"}, {'U', "41000"}, {'Y', "2241000"}, {'Z', "230"}, {'T', "210"}, {AnyLetter, "220"},
};

}

std::span<const SignaturePair> stringAssignSignature()
{
    return pairsStringAssign;
}

const SignaturePair* findSignaturePair(std::span<const SignaturePair> pairs, char letter)
{
    // The first match wins, so an AnyLetter pair hides whatever follows it: in the table above 'S'
    // finds "21310", while the unlisted 'F' gets "220".
    for (const SignaturePair& pair : pairs) {
        if (pair.letter == letter || pair.letter == AnyLetter)
            return &pair;
    }
    return nullptr;
}

}
