#pragma once

// CADRE (shapes on the sheet) and FCADRE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execShape(StatementIo& io, StatementHost& host, Layer layer);

}
