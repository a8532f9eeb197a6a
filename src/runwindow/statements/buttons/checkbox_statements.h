#pragma once

// CASE and FCASE (check boxes), OPTION and FOPTION (option buttons), on the sheet and on the window.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

enum class ChoiceKind { CheckBox, OptionButton };

void execChoice(StatementIo& io, StatementHost& host, ChoiceKind choice, Layer layer);

}
