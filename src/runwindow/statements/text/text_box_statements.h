#pragma once

// TEXTE (multi-line text boxes on the sheet) and FTEXTE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execTextBox(StatementIo& io, StatementHost& host, Layer layer);

}
