#pragma once

// SOURIS: the mouse of a run. The pointer shape and the cursor's visibility, the cursor moved
// and read relative to the run window, the last mouse event, and the zones of the picture
// frames, the sheet and the window that answer a button with a procedure.

namespace runwindow {

class StatementHost;
class StatementIo;

void execSouris(StatementIo& io, StatementHost& host);

}
