#pragma once

// Numbers typed in the editor's prompts and boxes: the decimal number at the
// start of the text (blanks skipped, also between digits; 0 when there is
// none), rounded to the nearest integer with halves to the even neighbour.

#include "base/text_encoding.h"

#include <optional>

namespace imageeditor {

// As a 32-bit value; a number beyond that range counts as 0.
int typedNumber(base::TextView text);
// As a 16-bit value; nullopt when the number is beyond -32768..32767.
std::optional<int> typedShort(base::TextView text);

// A typed 16-bit number clamped to low..high; beyond 16 bits the previous value is clamped instead.
int typedShortWithin(base::TextView text, int previous, int low, int high);
// A typed 32-bit number clamped to low..high.
int typedNumberWithin(base::TextView text, int low, int high);

}
