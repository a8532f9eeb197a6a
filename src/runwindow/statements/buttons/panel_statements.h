#pragma once

// BORDURE (framed panels on the sheet) and FBORDURE (on the window): Cadres panels in one of forty
// styles and three picture sets, with an optional caption tab.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execPanel(StatementIo& io, StatementHost& host, Layer layer);

}
