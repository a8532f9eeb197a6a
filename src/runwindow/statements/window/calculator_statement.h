#pragma once

// CALCULATRICE: places, colours, shows and stacks the run window's calculator panel.

namespace runwindow {

class RunWindow;
class StatementIo;

void execCalculator(StatementIo& io, RunWindow& window);

}
