#pragma once

// LIGNE (lines on the sheet) and FLIGNE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeLIGNE = 64;
constexpr int opcodeFLIGNE = 173;

void execLine(StatementIo& io, StatementHost& window, Layer layer);

}
