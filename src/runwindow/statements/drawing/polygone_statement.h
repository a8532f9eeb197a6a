#pragma once

// POLYGONE: the run's numbered list of polygons of integer points, and the winding fill of one
// of them, scaled and moved, on a picture frame.

namespace runwindow {

class StatementHost;
class StatementIo;

void execPolygone(StatementIo& io, StatementHost& host);

}
