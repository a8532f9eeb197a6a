#pragma once

// COMBO (combo boxes on the sheet) and FCOMBO (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeCOMBO = 47;
constexpr int opcodeFCOMBO = 88;

void execCombo(StatementIo& io, StatementHost& window, Layer layer);

}
