#pragma once

// PAGE: opens and lays out the run window, its viewport, its sheet and the sheet's pages.

namespace runwindow {

class RunWindow;
class StatementIo;

void execPage(StatementIo& io, RunWindow& window);

}
