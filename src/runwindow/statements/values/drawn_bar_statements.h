#pragma once

// JAUGE2 (drawn progress bars on the sheet) and FJAUGE2 (on the window): XP_ProgressBar elements
// that show a percentage, each with a range of the program's own that values are taken from.

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execDrawnBar(StatementIo& io, StatementHost& host, Layer layer);

// The percentage 0..100 that value v of the range (low, high) shows.
double percentOfRange(double v, double low, double high);

}
