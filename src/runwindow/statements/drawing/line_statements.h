#pragma once

// LIGNE (lines on the sheet) and FLIGNE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execLine(StatementIo& io, StatementHost& host, Layer layer);

}
