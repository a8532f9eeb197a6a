#pragma once

// GRILLE (grids on the sheet) and FGRILLE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execGrid(StatementIo& io, StatementHost& host, Layer layer);

}
