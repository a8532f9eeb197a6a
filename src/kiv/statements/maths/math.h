#pragma once

// MATH: the number of decimals a number keeps as text, the angle unit, and
// constants, rounding, number tests, numbers in words, distances, bit
// operations and hexadecimal texts.

#include "base/text_encoding.h"

namespace kiv {

class Engine;

// Whether a trimmed text reads as a number: a sign, digits with one decimal
// separator, an exponent, or "&H" and hexadecimal digits.
bool readsAsNumber(base::TextView text);

void registerMathStatements(Engine& engine);

}
