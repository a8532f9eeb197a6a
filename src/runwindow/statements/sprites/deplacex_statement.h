#pragma once

// DEPLACEX: the drag switches, bounds, grid and collision mode shared by every move, the records
// of the last move and hit, and moves of the window's pictures by a step.

namespace runwindow {

class StatementHost;
class StatementIo;

void execDeplacex(StatementIo& io, StatementHost& host);

}
