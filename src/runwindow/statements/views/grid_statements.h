#pragma once

// GRILLE (grids on the sheet) and FGRILLE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class RunWindow;
class StatementIo;

constexpr int opcodeGRILLE = 57;
constexpr int opcodeFGRILLE = 169;

void execGrid(StatementIo& io, RunWindow& window, Layer layer);

}
