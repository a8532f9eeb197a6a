#pragma once

// GDICOORD: the run's one point list of the GDI+ statements, and point files (the count, then
// x and y of each point, one decimal integer a line, CR LF).

namespace runwindow {

class StatementHost;
class StatementIo;

void execGdiCoord(StatementIo& io, StatementHost& host);

}
