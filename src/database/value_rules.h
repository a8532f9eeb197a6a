#pragma once
// How values go into number slots and out of them as texts.

#include "base/text_encoding.h"

#include <string>
#include <vector>

namespace database {

// The value a number field or column of type 2, 3 or 4 stores for v, by its
// upper and lower limits (limited only when both are nonzero): clamped to
// the rounded limits, truncated for whole numbers, or made a percentage of
// the range (0 without limits or with an empty range).
double storedNumber(int type, double v, double upper, double lower);

// A number as record and row texts give it: rounded to 15 decimal places,
// up to 15 significant digits ("0.5", "3", "1E+15").
std::string valueText(double value);

// Values joined by "|" in order; an empty value gives an empty piece, and
// "*#*" anywhere in a value is removed.
base::Text joinValues(const std::vector<base::Text>& values);
// A text cut at every "|" (empty pieces kept); the empty text holds none.
std::vector<base::Text> splitValues(const base::Text& text);

}
