#pragma once

// SAISIE (sheet input boxes) and FSAISIE (input boxes on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execInputBox(StatementIo& io, StatementHost& host, Layer layer);

}
