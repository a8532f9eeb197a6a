#pragma once

// CALCULATRICE: places, colours, shows and stacks the run window's calculator panel.

namespace runwindow {

class RunWindow;
class StatementIo;

constexpr int opcodeCALCULATRICE = 235;

void execCalculator(StatementIo& io, RunWindow& window);

}
