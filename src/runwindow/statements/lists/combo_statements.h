#pragma once

// COMBO (combo boxes on the sheet) and FCOMBO (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execCombo(StatementIo& io, StatementHost& host, Layer layer);

}
