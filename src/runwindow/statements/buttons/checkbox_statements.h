#pragma once

// CASE and FCASE (check boxes), OPTION and FOPTION (option buttons), on the sheet and on the window.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeCASE = 67;
constexpr int opcodeOPTION = 66;
constexpr int opcodeFCASE = 202;
constexpr int opcodeFOPTION = 201;

enum class ChoiceKind { CheckBox, OptionButton };

void execChoice(StatementIo& io, StatementHost& window, ChoiceKind choice, Layer layer);

}
