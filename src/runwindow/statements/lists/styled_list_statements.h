#pragma once

// LISTE2 (styled owner-drawn lists on the sheet) and FLISTE2 (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execStyledList(StatementIo& io, StatementHost& host, Layer layer);

}
