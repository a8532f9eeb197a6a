#pragma once

// POLYGONE: the run's numbered list of polygons of integer points, and the winding fill of one
// of them, scaled and moved, on a picture frame.

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodePOLYGONE = 205;

void execPolygone(StatementIo& io, StatementHost& window);

}
