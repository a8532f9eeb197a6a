#pragma once

// SCRIPT (code editors on the sheet) and FSCRIPT (code editors on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execCodeEditor(StatementIo& io, StatementHost& host, Layer layer);

}
