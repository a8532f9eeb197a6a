#pragma once

// SCENE3D: opens and closes the polygon scene on a picture frame, orbits its camera,
// chooses the render mode and lighting switches, the edge colour and the capacities,
// and redraws the scene.

namespace runwindow {

class StatementHost;
class StatementIo;

void execScene3D(StatementIo& io, StatementHost& host);

}
