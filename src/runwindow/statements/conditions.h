#pragma once

// The conditions on which the control statements run a bound procedure or answer yes.

#include "base/text_encoding.h"

namespace runwindow {

// Both texts in lower case: mode 0 equal, 1 different, 2 `b` occurs in `a` (an empty `b` occurs
// in every text but the empty one).
bool textConditionHolds(int mode, const base::Text& a, const base::Text& b);

// A value against a threshold by mode: 0 differs, 1 equals, 2 greater, 3 less, 4 greater or
// equal, 5 less or equal.
bool valueConditionHolds(int mode, double value, double threshold);

}
