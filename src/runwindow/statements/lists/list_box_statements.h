#pragma once

// LISTE (list boxes on the sheet) and FLISTE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execListBox(StatementIo& io, StatementHost& host, Layer layer);

}
