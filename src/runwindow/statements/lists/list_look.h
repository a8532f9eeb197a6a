#pragma once

// The look that list statements create with.

#include "runwindow/statements/statement_io.h"

#include <optional>
#include <vector>

namespace forms {
class Control;
}

namespace runwindow {

// A font name, then count numbers (4 at least) that open with the size, the appearance, the back
// colour and the fore colour: sets them on the list in that order and returns the numbers;
// nothing after an operand error.
std::optional<std::vector<double>> readListLook(StatementIo& io, forms::Control* list, int count);

}
