#pragma once

// IMAGEL (image combo boxes on the sheet) and FIMAGEL (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execImageCombo(StatementIo& io, StatementHost& host, Layer layer);

}
