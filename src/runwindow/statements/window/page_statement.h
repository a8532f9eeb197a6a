#pragma once

// PAGE: opens and lays out the run window, its viewport, its sheet and the sheet's pages.

namespace runwindow {

class RunWindow;
class StatementIo;

constexpr int opcodePAGE = 43;

void execPage(StatementIo& io, RunWindow& window);

}
