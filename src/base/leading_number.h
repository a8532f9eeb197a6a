#pragma once

// The number a text starts with, read by the rules each reader names.

#include "base/text_encoding.h"

namespace base {

// Which blanks are skipped, and where.
enum class Blanks {
    None,     // the number starts at the first character
    Before,   // spaces and tabs before the number
    Anywhere, // spaces, tabs and line feeds wherever they stand
};

// The letters that start an exponent; an optional sign and digits follow.
enum class Exponent {
    None,
    E,    // "E" or "e"
    EOrD, // "E", "e", "D" or "d"
};

// The numbers written with "&H" (hexadecimal) or "&O" (octal) first.
enum class Prefixed {
    None,
    // "&H" or "&O" in either case: up to four hexadecimal digits, or an octal value up to 177777,
    // as a signed 16-bit number; more as a signed 32-bit number; 0 past 32 bits.
    SignedWord,
    // "&H" in either case, an optional "-" and hexadecimal digits: the low 32 bits as a signed
    // number; 0 past 63 bits.
    Hex32,
};

struct NumberRules {
    Blanks blanks = Blanks::Before;
    bool sign = true;     // "+" or "-" first
    bool fraction = true; // "." and decimals
    Exponent exponent = Exponent::None;
    Prefixed prefixed = Prefixed::None;
    bool trueIsMinusOne = false; // "True" or "true" first reads as -1
    bool commaIsPoint = false;   // every "," read as "."
    // The rest read as the C library reads a number (any white space first, "inf", "nan",
    // "0x" hexadecimal); sign, fraction and exponent above do not apply then.
    bool cLibrarySyntax = false;
    bool finiteOnly = false; // an infinite or undefined result reads as 0
};

// The number at the start of text by the rules; 0 when it starts with none. "." is the
// decimal point whatever the user's locale; past the range of a double a decimal number is
// infinite, below it 0.
double leadingNumber(TextView text, const NumberRules& rules = {});

}
