#pragma once

// LSTCASE (check-box lists on the sheet) and FLSTCASE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeLSTCASE = 70;
constexpr int opcodeFLSTCASE = 229;

void execCheckList(StatementIo& io, StatementHost& window, Layer layer);

}
