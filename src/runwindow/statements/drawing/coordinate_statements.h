#pragma once

// MODECOORD (a picture frame's own scale, and its inner size and edges in it) and QUADRILLAGE
// (one logical grid of equal cells per frame, converting cells and coordinates).

namespace runwindow {

class StatementHost;
class StatementIo;

void execModeCoord(StatementIo& io, StatementHost& host);
void execQuadrillage(StatementIo& io, StatementHost& host);

}
