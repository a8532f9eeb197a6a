#pragma once

// LABEL (sheet labels) and FLABEL (labels on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execLabel(StatementIo& io, StatementHost& host, Layer layer);

}
