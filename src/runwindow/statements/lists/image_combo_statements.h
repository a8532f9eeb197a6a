#pragma once

// IMAGEL (image combo boxes on the sheet) and FIMAGEL (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeFIMAGEL = 161;
constexpr int opcodeIMAGEL = 162;

void execImageCombo(StatementIo& io, StatementHost& window, Layer layer);

}
