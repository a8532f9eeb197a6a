#pragma once

// The one-line text form of a frame: its 36 fields joined by "|", key first,
// the texts other than key, name and caption last. Numbers in plain decimal,
// texts as they stand (the form has no escape).

#include "layout/frame.h"

#include <vector>

namespace layout {

constexpr int lineFieldCount = 36;

base::Text formatFrameLine(const Frame& frame);

// Whether the frame's line reads back as the frame: none of its texts holds a "|".
bool fitsFrameLine(const Frame& frame);

// The fields of a line split at every "|".
std::vector<base::TextView> splitFields(base::TextView line);

// Sets the frame from the fields, taken in line order: texts as they stand,
// numbers by fieldNumber; a number outside its field's range leaves the field
// as it was, and so does a field the list lacks. Fields past 36 are ignored.
void setFromFields(Frame& frame, const std::vector<base::TextView>& fields);

// Sets the frame from a line. With wholeLine, a line of other than 36 fields
// is refused: false and the frame untouched.
bool parseFrameLine(base::TextView line, Frame& frame, bool wholeLine);

}
