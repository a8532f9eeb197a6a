#pragma once

// A control's HandlerTag: a procedure key and an argument joined by ":", as in "20:3".

#include "base/text_encoding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace runwindow {

// A tag number: the decimal number the text starts with (blanks skipped, an optional sign,
// digits, an optional point and fraction, an optional exponent "E" with sign and digits), as a
// signed 16-bit integer: rounded halves to even; outside -32768..32767 gives 0.
std::int16_t tagNumber16(base::TextView text);

struct TagNumbers {
    double key = 0;
    double argument = 0;
};

// The raw numbers of a tag (blanks around it removed) split at its first ":". Without ":" the
// key is 0 and the argument is the number of the whole text.
TagNumbers readTagNumbers(base::TextView tag);

struct HandlerTag {
    std::int16_t key = 0;
    std::int16_t argument = 0;
};

// The tag as the run window's event procedures read it: both numbers as 16-bit values.
HandlerTag parseHandlerTag(base::TextView tag);

// The tag text of a key and an argument: both truncated toward zero, written in decimal
// digits and joined by ":".
base::Text formatHandlerTag(double key, double argument);

// The procedure an event key calls: rounded down to a multiple of 10 (25 gives 20, -5 gives -10).
int procedureKey(int key);

// Text with the spaces at both ends removed.
base::TextView trimSpaces(base::TextView text);
base::Text trimSpaces(const base::Text& text);

// Where the first ":" of a tag stands; its size when it has none.
std::size_t firstColon(base::TextView tag);

}
