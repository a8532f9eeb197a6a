#pragma once

// LABEL (sheet labels) and FLABEL (labels on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeLABEL = 44;
constexpr int opcodeFLABEL = 86;

void execLabel(StatementIo& io, StatementHost& window, Layer layer);

}
