#pragma once

// GRILLE (grids on the sheet) and FGRILLE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeGRILLE = 57;
constexpr int opcodeFGRILLE = 169;

void execGrid(StatementIo& io, StatementHost& window, Layer layer);

}
