#pragma once

// FRAME (titled frames on the sheet) and FFRAME (on the window): decorations only, in front of or
// behind the controls laid over them.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execFrame(StatementIo& io, StatementHost& host, Layer layer);

}
