#pragma once

// LSTCASE (check-box lists on the sheet) and FLSTCASE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execCheckList(StatementIo& io, StatementHost& host, Layer layer);

}
