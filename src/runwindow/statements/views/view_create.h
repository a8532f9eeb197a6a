#pragma once

// The end that the creates of the icon, list and tree views share.

#include "runwindow/statements/statement_io.h"

namespace forms {
class Control;
}

namespace runwindow {

// Font name (set trimmed); size, key, argument: the font and the handler tag, then in front and
// shown. False after an operand error.
bool finishViewCreate(StatementIo& io, forms::Control* view);

}
