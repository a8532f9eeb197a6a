#pragma once

// JAUGE (progress bars on the sheet) and FJAUGE (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

void execGauge(StatementIo& io, StatementHost& host, Layer layer);

// The whole percentage a bar shows: value / (max / 100), rounded down.
double gaugePercent(double value, double max);

}
